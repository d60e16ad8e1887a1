/*
 * Splits fixed-form and tab-form FORTRAN lines into their statement text and picks the names out
 * of such text. statement_field turns away comment lines and cuts off the label columns;
 * fortran_code strips a trailing comment and, on request, blanks and character constants;
 * for_each_name steps over constants, dotted words and numbers, so that only names reach its
 * callback. No quote state is carried from one call to the next.
 */
#include "output/fortran_names.h"
#include "output/fortran_characters.h"

namespace talax {

namespace {

bool quote(char c) { return c == '\'' || c == '"'; }

// The length of the character constant that opens at `k`, its closing quote
// included (a doubled quote inside it is one character of it); one that is
// not closed runs to the end.
std::size_t string_length(std::string_view t, std::size_t k) {
  const auto end = t.find(t[k], k + 1);
  return end == std::string_view::npos ? t.size() - k : end + 1 - k;
}

}  // namespace

std::optional<StatementField> statement_field(std::string_view line) {
  const char c = line.empty() ? ' ' : line[0];
  if (c == 'C' || c == 'c' || c == '*' || c == '!') return std::nullopt;
  std::size_t k = 0;
  // Stops at a tab or before column 6, so a ! in column 6 is not taken for a comment but counts
  // below as a continuation mark.
  for (; k < 5 && k < line.size() && line[k] != '\t'; ++k) {
    if (line[k] == '!' && line.find_first_not_of(' ') == k) return std::nullopt;
  }
  StatementField f;
  if (k < line.size() && line[k] == '\t') {
    std::size_t from = k + 1;
    // After a tab, a digit 1 to 9 marks a continuation: a tab and 1X=2 continue with the text X=2,
    // while a 0 would stay in the text.
    if (from < line.size() && line[from] >= '1' && line[from] <= '9') {
      f.continues = true;
      ++from;
    }
    f.text = line.substr(from);
    return f;
  }
  const char mark = line.size() > 5 ? line[5] : ' ';
  f.continues = mark != ' ' && mark != '0' && mark != '\t';
  f.text = line.size() > 6 ? line.substr(6) : std::string_view{};
  return f;
}

std::size_t comment_start(std::string_view code) {
  char open = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (open) {
      if (c == open) open = 0;  // a doubled quote closes and opens again
    } else if (c == '!') {
      return i;
    } else if (quote(c)) {
      open = c;
    }
  }
  return std::string_view::npos;
}

std::string fortran_code(std::string_view code, Blanks blanks, Strings strings) {
  std::string out;
  char open = 0;
  for (char c : code.substr(0, comment_start(code))) {
    if (open) {
      if (c == open) open = 0;
      if (strings == Strings::kept) out += c;
      continue;
    }
    if (quote(c)) {
      open = c;
      if (strings == Strings::kept) out += c;
      continue;
    }
    if (blanks == Blanks::part_words || (c != ' ' && c != '\t')) out += c;
  }
  return out;
}

std::vector<std::string> fortran_names_in(std::string_view code, Blanks blanks) {
  std::vector<std::string> names;
  // The views point into a temporary string that ends with this statement, so each name is copied.
  for_each_name(fortran_code(code, blanks), [&](std::string_view n) { names.emplace_back(n); });
  return names;
}

void for_each_name(std::string_view t, const std::function<void(std::string_view)>& f) {
  for (std::size_t k = 0; k < t.size();) {
    const char c = t[k];
    if (quote(c)) {
      // A constant with a doubled quote goes by in two steps: 'it''s' as 4 characters, then 3.
      k += string_length(t, k);
    } else if (const std::size_t d = dotted_word_length(t, k)) {
      k += d;
    } else if (fortran_digit(c) || (c == '.' && k + 1 < t.size() && fortran_digit(t[k + 1]))) {
      k += number_length(t, k);
    } else if (fortran_letter(c)) {
      std::size_t e = k;
      while (e < t.size() && fortran_name_char(t[e])) ++e;
      f(t.substr(k, e - k));
      k = e;
    } else {
      ++k;
    }
  }
}

std::size_t dotted_word_length(std::string_view t, std::size_t k) {
  if (k >= t.size() || t[k] != '.') return 0;
  std::size_t e = k + 1;
  while (e < t.size() && fortran_letter(t[e])) ++e;
  return e > k + 1 && e < t.size() && t[e] == '.' ? e + 1 - k : 0;
}

std::size_t number_length(std::string_view t, std::size_t k) {
  std::size_t e = k;
  while (e < t.size() && fortran_digit(t[e])) ++e;
  // The point in 1.EQ.N belongs to .EQ., so the number is 1 alone; in 1.E5 no point follows the
  // letter, and all four characters are the number.
  if (e < t.size() && t[e] == '.' && dotted_word_length(t, e) == 0) {
    ++e;
    while (e < t.size() && fortran_digit(t[e])) ++e;
  }
  if (e < t.size() && std::string_view("eEdDqQ").find(t[e]) != std::string_view::npos) {
    std::size_t x = e + 1;
    if (x < t.size() && (t[x] == '+' || t[x] == '-')) ++x;
    // An exponent letter counts only with digits after it: 1E5 has length 3, 2E has length 1.
    if (x < t.size() && fortran_digit(t[x])) {
      e = x;
      while (e < t.size() && fortran_digit(t[e])) ++e;
    }
  }
  if (e < t.size() && t[e] == '_') {  // a kind: 1.0_8, 2_dp
    ++e;
    while (e < t.size() && fortran_name_char(t[e])) ++e;
  }
  return e - k;
}

std::string upper_name(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace talax
