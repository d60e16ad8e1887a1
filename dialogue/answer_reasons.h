// Why an answer other than a name is refused: an integer, a yes or no, a
// title, an expression; and the note on an integer answer that is read
// otherwise than it looks: an embedded blank counts as a zero digit, so
// that "1 5" is read as 105.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talax {

// Why the answer `line`, read as `value` (nothing when it is no integer),
// is refused at a prompt with the bounds lo and hi (a bound outside
// -9999..9999 does not count); nothing when it is accepted. A value is
// written in 10 columns: one that needs more is refused too.
std::optional<std::string> integer_refusal(std::string_view line, std::optional<int> value, int lo, int hi);

// The note on an accepted answer whose blanks between digits change its
// value, or nothing.
std::optional<std::string> integer_note(std::string_view line, int value);

// "<answer> is read as <value>, which is " when the blanks change the
// value, else "<value> is ": the start of a reason about the value read.
std::string value_subject(std::string_view line, int value);

// Why an answer, in the columns read, is neither yes nor no.
std::string yes_no_refusal(std::string_view typed);

// Why a blank answer is refused where a title or name of at most 40
// columns must be given, and why an answer is too long for it: longer than
// 40 columns, or, its apostrophes doubled, longer than the `room` its line
// leaves.
std::string blank_title_refusal(std::string_view name);
std::string long_title_refusal(std::string_view answer, std::size_t room);

// Why a blank answer is refused where an expression must be given, and why
// an answer of `columns` columns is too long for a statement.
inline constexpr std::string_view kBlankExpressionRefusal = "a blank line gives no value, and this one has no default";
std::string long_expression_refusal(std::size_t columns, int longest);

}  // namespace talax
