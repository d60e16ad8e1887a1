// libFuzzer target of the expression check (talax_expression_fuzz): the
// bytes are an expression answer. The check must end on every answer without
// a fault of its own, and a fault it finds must point at a column of the
// answer or one past its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue/fortran_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  for (const int first : {65, 0}) {
    const auto fault = talax::fortran_expression_fault(answer, first, first == 0 ? 0 : 66);
    if (fault && (fault->column < 1 || fault->column > static_cast<int>(size) + 1 || fault->expected.empty())) {
      __builtin_trap();
    }
  }
  return 0;
}
