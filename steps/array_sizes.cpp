/*
 * Writes Fortran PARAMETER lines for array sizes, one for a name and value the caller gives, and a
 * fixed pair that sets both work arrays to 1.
 */
#include "steps/array_sizes.h"

#include <string>

#include "dialogue/answers.h"
#include "output/output.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

void size_parameter(Output& s, std::string_view name, int value) {
  // The template carries its own six blanks because line adds no margin.
  line(s, "      parameter ($name$=$v$)", {{"name", std::string(name)}, {"v", ifmt(value, 4)}});
}

void work_array_sizes(Output& s) {
  print(s, R"(
C        DIMENSIONS OF WORK ARRAYS
C        SET TO 1 FOR AUTOMATIC ALLOCATION
)");
  line(s, "      PARAMETER (IRWK8Z=$v$)", {{"v", ifmt(1, 12)}});
  line(s, "      PARAMETER (IIWK8Z=$v$)", {{"v", ifmt(1, 12)}});
}

}  // namespace talax
