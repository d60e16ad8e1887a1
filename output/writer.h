// The generated-line writer: statements with automatic continuation lines,
// comments in four styles, labels and the implicit statement. Everything goes
// into the current output stream.
//
// Fixed text is given as a template: library names in their double-precision
// form ("call dqsv1x(" ...), which single precision turns into " qsv" first,
// and named holes "$name$" that take values (often the user's answers) after
// that, so an answer is never read as a template. The hole $real$ takes the
// type of a real variable in the run's precision unless a value is given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace talax {

struct Output;

using Vars = std::initializer_list<std::pair<std::string_view, std::string>>;

// The template in the library form of the run, holes filled.
std::string fill(const Output& s, std::string_view tpl, Vars vars = {});

// A statement from column 7, continued on lines "     &" after 66 characters.
void text(Output& s, std::string_view tpl, Vars vars = {});
// One line written as it stands.
void line(Output& s, std::string_view tpl, Vars vars = {});
// A comment: 1 box, 2 plain ("C" + 5 blanks), 3 commented-out statement
// ("C!" + 5 blanks), 4 commented-out labelled line ("C!").
enum class Style { box = 1, plain = 2, statement = 3, labelled = 4 };
void com(Output& s, Style style, std::string_view tpl, Vars vars = {});
void com(Output& s, int style, std::string_view tpl, Vars vars = {});

// The statement layout of a text that is already final (no template).
void write_statement(Output& s, std::string_view stmt);
// The comment layout of a text that is already final.
void write_comment(Output& s, int style, std::string_view field);

// In GUI mode, the marker comment before the lines of an answer that a
// front end supplies, when the class being run marks its answers.
void gui(Output& s);

// While it lives, gui() writes nothing: the places where a class that marks
// its answers leaves one unmarked. Restores the setting it found.
class Unmarked {
 public:
  explicit Unmarked(Output& s);
  ~Unmarked();
  Unmarked(const Unmarked&) = delete;
  Unmarked& operator=(const Unmarked&) = delete;

 private:
  Output& s_;
  bool marks_;
};

// A new statement label: 78755, 78756, ... for the whole run.
int state(Output& s);
// The implicit-type statement of the chosen precision.
void prec(Output& s);

}  // namespace talax
