// Names an expression answer uses in a way the program cannot take, for
// what the dialogue knows of them where the expression stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talax {

struct Output;
struct Session;

// A name written with parentheses, as a function or an array, though it is
// a number there: an unknown (U(X,Y)), a name an unknown brings (Ux(1)), a
// global parameter, or the coordinate, parameter or time of the routine
// (X(1), T(0)). The compiler refuses the first ones, and takes X(1) for a
// call of a function X that nothing defines. Why, or nothing.
std::optional<std::string> called_number(const Session& s, std::string_view answer);

// Whether the name (upper case) is such a number where the expression
// stands: its type is then the one its first letter gives, as the user's
// blocks cannot declare one.
bool number_here(const Session& s, std::string_view name);

// The kind of a constant named by a name that no line of the program unit
// has (1.0_dp): the compiler knows only the kinds a PARAMETER defines.
// Why, or nothing.
std::optional<std::string> undefined_kind(const Output& out, std::string_view answer);

// A complex constant with a part named by a name that is certainly no
// named constant where the expression stands ((X,Y)): a number of the
// dialogue's, a name in COMMON, or one that no line of the program unit
// has, where only a PARAMETER would make it a constant. Why, or nothing.
std::optional<std::string> complex_of_variables(const Session& s, std::string_view answer);

}  // namespace talax
