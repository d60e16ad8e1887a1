/*
 * Prints messages and quoted answers behind a fixed lead that leaves 73 columns for text; a note
 * too wide to stand beside its pointer goes through the same line breaking as a plain message.
 */
#include "dialogue/added_line.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "dialogue/answers.h"

namespace talax {

void say_added(std::ostream& screen, std::string_view text) {
  const std::size_t room = kAddedWidth - kAddedLead.size();
  // The loop below runs at least once, so an empty text still prints one line with the lead alone.
  do {
    std::size_t k = text.size();
    if (k > room) {
      // The search includes index 73, so a blank right after a full piece leaves all 73 characters
      // on the line. A blank at index 0 would give an empty piece, so the cut is then made at full
      // width.
      const auto blank = text.rfind(' ', room);
      k = blank == std::string_view::npos || blank == 0 ? room : blank;
    }
    std::string piece(text.substr(0, k));
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    // A tab of an answer quoted in the text shows as one blank, so that
    // the line keeps its width.
    std::replace(piece.begin(), piece.end(), '\t', ' ');
    say(screen, {kAddedLead, piece, "\n"});
    text.remove_prefix(k);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  } while (!text.empty());
}

void say_pointed(std::ostream& screen, std::string_view answer, std::size_t column, std::string_view note) {
  const std::size_t room = kAddedWidth - kAddedLead.size();
  const std::size_t at = column > 0 ? column - 1 : 0;
  const std::size_t end = answer.find_last_not_of(' ') + 1;  // 0 for a blank answer
  // For column 100 of a long answer, at is 99 and from is 63, so the pointer stands after 36
  // blanks.
  const std::size_t from = std::max(end, at + 1) > room && at > room / 2 ? at - room / 2 : 0;
  // substr throws when its start lies past the end, which a column far beyond the answer could
  // cause.
  std::string shown(answer.substr(std::min(from, answer.size()), room));
  shown.erase(shown.find_last_not_of(' ') + 1);
  std::replace(shown.begin(), shown.end(), '\t', ' ');
  say(screen, {kAddedLead, shown, "\n"});
  std::string pointer(at - from, ' ');
  pointer += '^';
  if (pointer.size() + 1 + note.size() <= room) {
    say(screen, {kAddedLead, pointer, " ", note, "\n"});
  } else {
    say(screen, {kAddedLead, pointer, "\n"});
    say_added(screen, note);
  }
}

}  // namespace talax
