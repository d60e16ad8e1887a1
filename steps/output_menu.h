// The output menu every class ends its main program with: a table of
// entries, each the section it writes and the statement labels its loops
// take, run by one step that asks for a section until the answer 0.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>

#include "dialogue/answers.h"
#include "dialogue/messages.h"
#include "dialogue/session.h"
#include "steps/output_limits.h"

namespace talax {

// One section of a menu. `Run` is what the class's sections work on.
template <class Run>
struct MenuEntry {
  void (*write)(Run&);
  // Statement labels the section's loops take: a section whose labels
  // would pass the last one there is is refused at the menu.
  int labels = 0;
  // A further condition for offering it again, nullptr for none, and the
  // reason that refuses it when the condition fails.
  bool (*allowed)(const Run&) = nullptr;
  const char* not_allowed = "";
};

// Shows the menu and reads the answer, 0 to `highest`; an answer that
// `fits` gives a reason for is refused and asked again.
int menu_answer(Session& s, MessageId menu, int highest, const IntegerCheck& fits);

// Sections until the answer 0; the first `offered` entries are offered.
template <class Run>
void output_menu(Session& s, Run& r, MessageId menu, std::type_identity_t<std::span<const MenuEntry<Run>>> entries,
                 std::size_t offered) {
  const auto fits = [&](int answer) -> std::optional<std::string> {
    if (answer == 0) return std::nullopt;
    const MenuEntry<Run>& e = entries[static_cast<std::size_t>(answer) - 1];
    if (auto refused = labels_refusal(s.out, e.labels)) return refused;
    return unless(!e.allowed || e.allowed(r), e.not_allowed);
  };
  for (;;) {
    const int answer = menu_answer(s, menu, static_cast<int>(offered), fits);
    if (answer == 0) return;
    entries[static_cast<std::size_t>(answer) - 1].write(r);
  }
}

}  // namespace talax
