// Names of the unknowns and of the global parameters, checked against the
// tables each class supplies, and the parm8z COMMON statement that makes the
// global parameters visible in every generated routine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talax {

struct Session;

// One class's name tables, each used up to a count of leading entries.
struct NameTables {
  std::string_view let1;  // letters that may form a one-character name
  std::string_view let2;  // letters that may begin a longer name
  std::string_view forb;  // forbidden names, 3 columns each
};
struct NameCounts {
  int c1, c2, c3;
};

// Asks the names of unknowns 1 to neqn into the session.
void varnam(Session& s, const NameTables& t, NameCounts c, int neqn);

// Asks global parameters until a blank answer, writes their values into the
// body stream and adds them to the session's list. Returns their number.
int globp(Session& s, const NameTables& t, NameCounts c);

// The lines of the parm8z COMMON statement.
std::vector<std::string> parm8z_lines(const std::vector<std::string>& globals);
void parm8z(Session& s);

}  // namespace talax
