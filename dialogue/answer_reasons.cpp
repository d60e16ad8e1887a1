/*
 * Builds the text that explains a refused or oddly read answer, and leaves printing it and asking
 * again to the caller. The integer functions take the value already parsed and parse the line once
 * more without its blanks, to tell whether the blanks changed it. An empty optional means there is
 * nothing to object to or to remark on; the functions that return a plain string expect an answer
 * already found wrong.
 */
#include "dialogue/answer_reasons.h"

#include <algorithm>

#include "dialogue/answers.h"

namespace talax {

namespace {

std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  // An all-blank line must leave here, since substr throws for a start of npos.
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Only digits, blanks and a leading sign: an integer by its form, refused
// only for its size.
bool integer_form(std::string_view line) {
  const std::string_view t = trimmed(line);
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    if ((c >= '0' && c <= '9') || c == ' ' || (k == 0 && (c == '+' || c == '-'))) continue;
    return false;
  }
  return true;
}

// Whether the blanks inside the answer change its value.
bool blanks_count(std::string_view line, int value) {
  std::string squeezed;
  for (char c : line) {
    if (c != ' ') squeezed += c;
  }
  // For "1 5" the squeezed text gives 15 against a value of 105, so the blank counts; "- 5" gives
  // -5 both ways and does not.
  return parse_integer(squeezed) != value;
}

}  // namespace

std::string value_subject(std::string_view line, int value) {
  if (blanks_count(line, value)) return std::string(trimmed(line)) + " is read as " + std::to_string(value) + ", which is ";
  return std::to_string(value) + " is ";
}

// The order of the tests matters: a blank line and a missing value are dealt with first, so that
// the later tests can read *value.
std::optional<std::string> integer_refusal(std::string_view line, std::optional<int> value, int lo, int hi) {
  const std::string_view typed = trimmed(line);
  if (typed.empty()) return "a blank line is not an integer";
  if (!value) {
    if (integer_form(line)) return std::string(typed) + " does not fit an integer: at most 2147483647 either way";
    return std::string(typed) + " is not an integer: digits only, a sign in front if need be";
  }
  // -1000000000 is a valid integer but takes 11 columns with its sign, so it is refused even at a
  // prompt without bounds.
  if (ifmt(*value, 10).front() == '*') {
    return value_subject(line, *value) + "too long: the program writes an integer in 10 columns";
  }
  // The cut-offs -9999 and 9999 are those of range_phrase, which words the prompt; both places
  // must agree, or a bound would be enforced without being shown.
  if (lo >= -9999 && *value < lo) return value_subject(line, *value) + "less than " + std::to_string(lo) + ", the least accepted";
  if (hi <= 9999 && *value > hi) return value_subject(line, *value) + "more than " + std::to_string(hi) + ", the largest accepted";
  return std::nullopt;
}

std::optional<std::string> integer_note(std::string_view line, int value) {
  if (!blanks_count(line, value)) return std::nullopt;
  return "note: " + std::string(trimmed(line)) + " is read as " + std::to_string(value) +
         " (a blank between digits counts as a 0)";
}

std::string yes_no_refusal(std::string_view typed) {
  // An empty answer leaves here too, which makes front() on the next line valid.
  if (trimmed(typed).empty()) return "a blank line is neither yes nor no";
  if (typed.front() == ' ') return "the answer begins with a blank: y or n goes in column 1";
  return std::string(typed.substr(0, typed.find_last_not_of(' ') + 1)) +
         " is neither yes nor no: the answer begins with y or n";
}

std::string blank_title_refusal(std::string_view name) {
  return "a blank line leaves " + std::string(trimmed(name)) + " without a value: type 1 to 40 characters";
}

std::string long_title_refusal(std::string_view answer, std::size_t room) {
  if (answer.size() > 40) {
    // The columns of the program are bytes: a letter outside ASCII takes two
    // or more of them.
    const bool ascii = std::all_of(answer.begin(), answer.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    // The cast above matters where char is signed: bytes from 128 up would be negative there and
    // pass for ASCII.
    if (!ascii) {
      return "the answer takes " + std::to_string(answer.size()) +
             " columns, as a letter outside ASCII (such as an accent) takes 2 or more; at most 40 fit";
    }
    return "the answer has " + std::to_string(answer.size()) + " characters; at most 40 fit";
  }
  std::size_t quotes = 0;
  for (char c : answer) quotes += c == '\'';
  // Trailing blanks are left out and the two enclosing quotes added: "it's" takes 4 + 1 + 2 = 7
  // columns.
  return "its " + std::to_string(quotes) + " apostrophes doubled, the quoted title takes " +
         std::to_string(answer.find_last_not_of(' ') + 1 + quotes + 2) + " columns; " + std::to_string(room) +
         " fit on its line";
}

// The limit comes from the caller, but the 19 in the message is fixed text and has to be changed
// along with it.
std::string long_expression_refusal(std::size_t columns, int longest) {
  return "the answer has " + std::to_string(columns) + " columns; at most " + std::to_string(longest) +
         " fit in the 19 continuation lines of a statement";
}

}  // namespace talax
