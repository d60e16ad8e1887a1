// The constants the dialogue knows at the point of the generated program it
// is writing: the global parameters given constant values (and pi), which
// every routine sees through COMMON /parm8z/, and the values the main
// program itself holds (PARAMETER counts such as NXGRID and NV0, grid
// lines, vertices). Prompts fill it as their answers are accepted; a name
// that a line of the user's own FORTRAN mentions is no longer known from
// there on, since the line may set it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/constant_value.h"

namespace talax {

// Where an expression stands: in the main program (its statements and its
// PARAMETER statements), or in a generated routine, which sees only the
// COMMON names.
enum class Scope { main_program, routine };

// A variable or array element an answer assigns: its name in upper case and
// its subscripts.
struct Target {
  std::string name;
  std::vector<std::int32_t> subscripts;
  auto operator<=>(const Target&) const = default;
};

class KnownConstants {
 public:
  // A global parameter or pi: known in every routine from now on.
  void set_common(Target t, const Value& v);
  // A value of the main program from now on.
  void set_main(Target t, const Value& v);
  // The name (every element of it) is no longer known.
  void forget(std::string_view name);

  // A line of the user's own FORTRAN: every known name that its statement
  // text holds (blanks do not count, so DO 10 K = 1, N holds K) is no longer
  // known, and a CALL may change any COMMON name.
  void user_line(std::string_view line);

  // The value of a name where an expression stands, or nothing.
  std::optional<Value> value(const Reference& r, Scope where) const;
  // The value of an expression there: `first` is asked before the known
  // constants (the caller's own bindings, such as P and Q of a mapping).
  Evaluation evaluate(std::string_view expression, Scope where, const Lookup& first = {}) const;

  // The variable or element a prompt's name stands for ("XGRID(NXGRID)" is
  // XGRID(11) when NXGRID is 11), or nothing when a subscript is unknown.
  std::optional<Target> target(std::string_view prompt_name, Scope where) const;

 private:
  std::map<Target, Value> common_, main_;
  std::set<std::string, std::less<>> hidden_;
};

struct Session;

// Where the dialogue writes now: a generated routine when its lines go to
// the routines stream, the main program otherwise.
Scope scope_here(const Session& s);
// The value of an expression answered at the present prompt.
Evaluation evaluate_here(const Session& s, std::string_view expression, const Lookup& first = {});

// An answer the program assigns to `name` where the dialogue writes now:
// from here on its value is known in the main program, or in every routine
// as well for a COMMON name, or is no longer known when it cannot be. What
// a routine assigns to its own variables is not kept.
enum class Reach { main_program, common };
void remember_answer(Session& s, std::string_view name, std::string_view expression,
                     Reach reach = Reach::main_program);
// A PARAMETER the main program sets to a whole number.
void remember_parameter(Session& s, std::string_view name, int value);
// The program's pi, 4.0*atan(1.d0) in the precision of the program, which
// the main program sets and every routine sees through COMMON.
void remember_pi(Session& s);

}  // namespace talax
