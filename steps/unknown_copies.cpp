/*
 * Writes one Fortran assignment for each unknown and row, so that expressions can use the
 * unknown's name, with x or xx for its derivatives, in place of uu8z elements.
 */
#include "steps/unknown_copies.h"

#include <string>
#include <string_view>

#include "dialogue/answers.h"
#include "dialogue/names.h"
#include "dialogue/session.h"
#include "output/output.h"
#include "output/printer.h"
#include "output/short_text.h"
#include "output/writer.h"

namespace talax {

void unknown_block(Session& s, int rows) {
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) unknown_lines(s, j, rows);
}

void unknown_lines(Session& s, std::size_t j, int rows) {
  // "U  = ", "Ux = ", "Uxx= ": the suffix takes the first two of three columns.
  static constexpr std::string_view kSuffix[] = {"  ", "x ", "xx"};
  // `rows` must not pass 3, the number of suffixes; j is 0-based here but written as j + 1.
  for (int row = 1; row <= rows; ++row) {
    line(s.out, "      $n$$suffix$= uu8z($row$,$j$)",
         {{"n", s.names.unknowns[j]},
          {"suffix", std::string(kSuffix[row - 1])},
          {"row", std::to_string(row)},
          {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
  }
}

}  // namespace talax
