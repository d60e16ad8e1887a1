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
  // A value of the main program from now on; of every routine when its
  // name is in COMMON.
  void set_main(Target t, const Value& v);
  // The name is in COMMON /parm8z/: its values are known in every routine.
  void declare_common(std::string_view name);
  bool common(std::string_view name) const { return common_names_.count(name) != 0; }
  // The name (every element of it) is no longer known.
  void forget(std::string_view name);
  // The variable or element is no longer known.
  void forget_element(const Target& t);

  // A line of the user's own FORTRAN: every known name that its statement
  // text holds (blanks do not count, so DO 10 K = 1, N holds K) is no longer
  // known, and a CALL may change any COMMON name.
  void user_line(std::string_view line);

  // Whether a declaration of the user's may have taken the name of the
  // intrinsic function `name`.
  bool hides(std::string_view name) const { return hidden_.count(name) != 0; }

  // The value of a name where an expression stands, or nothing.
  std::optional<Value> value(const Reference& r, Scope where) const;
  // The value of an expression there, up to its comment: `first` is asked
  // before the known constants (the caller's own bindings, such as P and Q
  // of a mapping). `typing` gives the types of names whose values are not
  // known.
  Evaluation evaluate(std::string_view expression, Scope where, const Lookup& first = {},
                      const TypeLookup& typing = {}) const;

  // The variable or element a prompt's name stands for ("XGRID(NXGRID)" is
  // XGRID(11) when NXGRID is 11), or nothing when a subscript is unknown.
  std::optional<Target> target(std::string_view prompt_name, Scope where) const;

 private:
  std::map<Target, Value> common_, main_;
  std::set<std::string, std::less<>> hidden_, common_names_;
};

struct Output;
struct Session;

// Where the dialogue writes now: a generated routine when its lines go to
// the routines stream, the main program otherwise.
Scope scope_here(const Output& out);
// The value of an expression answered at the present prompt, with the
// types of the names that are numbers there (misused_names.h).
Evaluation evaluate_here(const Session& s, std::string_view expression, const Lookup& first = {});

}  // namespace talax
