// Names of the unknowns and of the global parameters, checked against the
// tables each class supplies, and the parm8z COMMON statement that makes the
// global parameters visible in every generated routine.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/intrinsic_functions.h"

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

// A name as FORTRAN reads it: blanks dropped, upper case.
std::string fortran_name(std::string_view typed);

// Whether a name the user typed is one of a table of names (any case).
bool among_names(std::span<const std::string_view> table, std::string_view typed);

// Several tables of names as one.
std::vector<std::string_view> joined(std::initializer_list<std::span<const std::string_view>> tables);

// What an unknown's name must not clash with, besides the earlier names of
// the run and the intrinsic functions: the names the routines that copy the
// unknowns use themselves, and the names the class derives from each unknown
// (its derivatives: suffixes "x", "xx" ...; the name itself is always
// checked, and so an unknown MA, whose derivative MAx is MAX, is refused).
struct UnknownRules {
  std::span<const std::string_view> reserved;
  std::vector<std::string> extra;  // reserved only in this run (rho, a10 ...)
  std::span<const std::string_view> suffixes;
};

// Asks the names of unknowns 1 to neqn into the session.
void varnam(Session& s, const NameTables& t, NameCounts c, int neqn, const UnknownRules& rules = {});

// Asks global parameters until a blank answer, writes their values into the
// body stream and adds them to the session's list. Returns their number.
// A name in `reserved`, which the program uses itself where the parameters
// are visible, an intrinsic function or a name given earlier, is refused.
int globp(Session& s, const NameTables& t, NameCounts c, std::span<const std::string_view> reserved = {});

// The lines of the parm8z COMMON statement.
std::vector<std::string> parm8z_lines(const std::vector<std::string>& globals);
void parm8z(Session& s);

}  // namespace talax
