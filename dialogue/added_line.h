// Lines the dialogue prints beyond its fixed screen: the reason after a
// refusal, a note on an accepted answer, the name of a picture. Each begins
// with a bar and five blanks, so that a reader, a front end and a test can
// tell them from the fixed text, and stays within 79 columns.
#pragma once

#include <iosfwd>
#include <string_view>

namespace talax {

// The lead of every added line.
inline constexpr std::string_view kAddedLead = "|     ";
// The widest added line, lead included.
inline constexpr std::size_t kAddedWidth = 79;

// Writes `text` as one or more added lines: broken at blanks (or, in a word
// longer than a line, anywhere) so that no line passes column 79.
void say_added(std::ostream& screen, std::string_view text);

// Writes an answer as an added line and under it a pointer "^" at its
// `column` (1 for its first character, one past its end when the answer
// stops short) followed by `note`. An answer wider than a line shows the
// columns around the pointer; a tab shows as a blank, as it is one column
// of the answer.
void say_pointed(std::ostream& screen, std::string_view answer, std::size_t column, std::string_view note);

}  // namespace talax
