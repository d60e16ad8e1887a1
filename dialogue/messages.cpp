/*
 * Expands the header's table again, into one array in table order that both public functions read.
 */
#include "dialogue/messages.h"

#include <algorithm>

namespace talax {

namespace {

#define TALAX_SHARED_ROW(name, ...) msg::name,
#define TALAX_CLASS_ROW(group, name, ...) msg::group::name,
constexpr Message kAll[] = {TALAX_MESSAGES(TALAX_SHARED_ROW, TALAX_CLASS_ROW)};
#undef TALAX_SHARED_ROW
#undef TALAX_CLASS_ROW

constexpr int highest() {
  int n = 0;
  // Unused places hold 0 and cannot win; the result is now 411, from kClosing.
  for (const Message& m : kAll) n = std::max(n, *std::max_element(m.numbers.begin(), m.numbers.end()));
  return n;
}

}  // namespace

std::span<const Message> all_messages() { return kAll; }

int last_message() { return highest(); }

}  // namespace talax
