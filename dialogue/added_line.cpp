#include "dialogue/added_line.h"

#include <ostream>

#include "dialogue/answers.h"

namespace talax {

void say_added(std::ostream& screen, std::string_view text) {
  const std::size_t room = kAddedWidth - kAddedLead.size();
  do {
    std::size_t k = text.size();
    if (k > room) {
      const auto blank = text.rfind(' ', room);
      k = blank == std::string_view::npos || blank == 0 ? room : blank;
    }
    std::string_view piece = text.substr(0, k);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    say(screen, {kAddedLead, piece, "\n"});
    text.remove_prefix(k);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  } while (!text.empty());
}

}  // namespace talax
