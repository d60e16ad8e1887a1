// How the names of FORTRAN text are found, by every reader of the program's
// lines, of the user's own lines and of the answers: the statement field of
// a fixed-form line, and the names of a statement or an expression outside
// character constants, numbers, operators and comments.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talax {

// The statement part of a fixed-form line: what follows the label field
// (a tab in columns 1 to 5 ends it, else column 6 does), and whether the
// line continues the statement before it (a mark in column 6, or a digit
// other than 0 right after such a tab).
struct StatementField {
  std::string_view text;
  bool continues = false;
};
// Nothing for a comment line: C, c or * in column 1, or a "!" as the first
// character that is not blank in columns 1 to 5.
std::optional<StatementField> statement_field(std::string_view line);

// Where the comment of a piece of FORTRAN begins: its first "!" outside
// quotes ('...' or "..."), or npos when it has none.
std::size_t comment_start(std::string_view code);

// How blanks and character constants count in a piece of FORTRAN.
enum class Blanks { part_words, ignored };
enum class Strings { kept, dropped };

// The code up to its comment. With Blanks::ignored
// the blanks outside quotes are gone, as FORTRAN reads an answer ("AL PHA"
// is ALPHA) or a statement; with Strings::dropped so are the character
// constants, quotes and all.
std::string fortran_code(std::string_view code, Blanks blanks, Strings strings = Strings::kept);

// The names of a piece of FORTRAN as they are written, in order: strings,
// constants (1.5d0, 2e-3), operators (.and., .true.) and what follows a
// "!" are no names. Blanks part the words of the program's own lines
// ("do 10 i = 1, n") unless they are ignored.
std::vector<std::string> fortran_names_in(std::string_view code, Blanks blanks);
// Each name of code that has no blanks and no "!" outside quotes, without
// copying it.
void for_each_name(std::string_view code, const std::function<void(std::string_view)>& f);

// The length of the operator or logical constant (".and.", ".true.") at
// `k` of `t`, or 0.
std::size_t dotted_word_length(std::string_view t, std::size_t k);
// The length of the number at `k` of `t` (a digit, or a "." before one),
// its exponent and kind included (1.5D-3, 2.0_8).
std::size_t number_length(std::string_view t, std::size_t k);

// A name in upper case, as FORTRAN reads it.
std::string upper_name(std::string_view name);

}  // namespace talax
