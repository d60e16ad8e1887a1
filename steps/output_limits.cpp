/*
 * Checks an output section's array size and label needs against fixed limits.
 */
#include "steps/output_limits.h"

#include <string>

#include "output/output.h"
#include "output/writer.h"

namespace talax {

bool declarable(const Output& s, long double values) {
  // The product is formed in long double, so huge counts cannot overflow an integer. With 8-byte
  // reals, 2^59 values just pass.
  return values * s.real_bytes() <= 4611686018427387904.0L;
}

std::optional<std::string> labels_refusal(const Output& s, int needed) {
  const int left = s.labels_left();
  if (left >= needed) return std::nullopt;
  return "this output needs " + std::to_string(needed) + " statement label" + (needed == 1 ? "" : "s") + " and " +
         (left == 0 ? "none is" : std::to_string(left) + " is") + " left: labels end at 99999";
}

}  // namespace talax
