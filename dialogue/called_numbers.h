// A name that an expression answer writes with parentheses, as a function
// or an array, though it is a number where the expression stands: an
// unknown (U(X,Y)), a name an unknown brings (Ux(1)), a global parameter,
// or the coordinate, parameter or time of the routine (X(1), T(0)). The
// compiler refuses the first ones, and takes X(1) for a call of a function
// X that nothing defines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talax {

struct Session;

// Why the answer is refused, or nothing.
std::optional<std::string> called_number(const Session& s, std::string_view answer);

}  // namespace talax
