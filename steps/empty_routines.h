// The empty routines of the routines stream: the routines of other classes
// that the library may name, each with an empty body after the comment
// "   dummy routines".
#pragma once

#include <span>
#include <string_view>

namespace talax {

struct Output;

// A routine of another class that the library may name: its heading and
// the value it returns, "" for none.
struct EmptyRoutine {
  std::string_view heading;
  std::string_view value;
};
// "   dummy routines", then each routine with an empty body, in the routines
// stream.
void empty_routines(Output& s, std::span<const EmptyRoutine> routines);

}  // namespace talax
