// A scripted user for whole dialogues. It reads each prompt off the screen
// as the dialogue writes it, recognises the kind of answer wanted (yes/no,
// an integer in the printed range, a name, an expression, a title, a block
// of FORTRAN, a pause) and types a seeded random answer of that kind. Now
// and then it types an invalid answer first and checks that the dialogue
// asks again with the right line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/harness.h"

namespace talax::testing {

// The answers at the class menu: the dimension (message 4) and, for classes
// that have one, the method (messages 5 and 6); method 0 means none is asked.
struct ClassChoice {
  int dimension = 0;
  int method = 0;
};

// Names the user types. The valid ones must be accepted by the class's
// tables and distinct without regard to case; the refused ones must be
// refused by them.
struct NamePool {
  std::vector<std::string> unknowns;   // 1 to 3 characters
  std::vector<std::string> globals;    // 1 to 6 characters
  std::vector<std::string> functions;  // 1 to 6 characters
  std::vector<std::string> refused_unknowns;
  std::vector<std::string> refused_globals;
  std::vector<std::string> refused_functions;
  // Names the dialogue may take or refuse (for instance the program's own
  // names): the user tries one now and then and goes on either way.
  std::vector<std::string> risky;
};

// Names of a letter, "q" and digits ("Aq3" for unknowns, "Bq12" for global
// parameters, "Aq105" for table functions), which no generated program uses
// for its own identifiers. The letters are those the class's tables accept
// at the start of a longer name of an unknown (also used for functions) and
// of a global parameter. The refused names are refused by the tables of
// every class: a digit or a blank first, a name too long, the spellings of PI.
NamePool q_names(std::string_view unknown_letters, std::string_view global_letters);

struct UserProfile {
  ClassChoice choice;
  NamePool names;
  // Variables an expression may use in any generated routine, besides the
  // names of the unknowns and global parameters typed so far.
  std::vector<std::string> variables = {"x", "t", "pi"};
  double invalid_rate = 0.15;  // chance of an invalid answer before a valid one
  // Integers of a wide range come mostly from its lower end; this is the
  // chance of one from anywhere in it, the upper bound included. Kept low:
  // 99 equations make a program of some 30000 lines.
  double wide_integer_rate = 0.006;
  // Upper limits the user keeps to for named integers ("  NEQN =" above the
  // range), whatever range the dialogue allows.
  std::map<std::string, int> limits;
  // Chance of trying a risky name, or another spelling of a name the run has
  // taken (which must be refused), before a name of the pool.
  double risky_rate = 0.0;
  // The names a class derives from an unknown U: U + suffix ("x", "xx").
  std::vector<std::string> derived_suffixes;
  // The catalogue the dialogue reads; none: the fixture catalogue. The user
  // recognises the messages by their first line, "MESSAGE N".
  std::optional<std::string> catalogue;
};

struct Conversation {
  Outcome outcome;                  // status, screen, echo.out, main.f
  std::vector<std::string> typed;   // every line typed at the terminal, in order
  int pauses = 0;                   // how many of them answered a pause
  std::vector<bool> at_pause;       // for each typed line: whether it answered a pause
  std::vector<std::size_t> asked_at;  // for each typed line: the screen's length when it was asked for
  int invalid = 0;                  // invalid answers given (each was asked again)
  std::vector<std::string> faults;  // what went wrong, with the screen around it
  // The names the dialogue took, as typed.
  std::vector<std::string> unknowns, globals, functions;
  int risky_taken = 0;    // risky names the dialogue took
  int risky_refused = 0;  // risky names it refused
};

// One dialogue in-process with the profile's catalogue, answered by the
// scripted user seeded with `seed`.
Conversation converse(unsigned seed, const UserProfile& profile);

}  // namespace talax::testing
