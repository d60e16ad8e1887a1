// The size lines of the main program's head stream: a PARAMETER line of
// the sizes the arrays are declared with ("parameter (neqnmx=  99)") and the
// work-array sizes the library allocates itself.
#pragma once

#include <string_view>

namespace talax {

struct Output;

// "      parameter (neqnmx=  99)" (and the others of that form).
void size_parameter(Output& s, std::string_view name, int value);

// The head-stream lines of the automatically sized work arrays.
void work_array_sizes(Output& s);

}  // namespace talax
