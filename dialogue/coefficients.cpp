/*
 * Asks the user for Fortran expressions and writes the answers into the program being generated.
 * invec and inmat go through a range of elements and write plain assignments, while vecfun and
 * matfun handle one component per call and write one IF branch. Both paths ask again until the
 * answer is accepted, then note its undefined names, then write it. A blank answer leaves no
 * active statement: an element gets no output, a component gets a commented-out branch.
 */
#include "dialogue/coefficients.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "dialogue/undefined_names.h"
#include "dialogue/value_checks.h"
#include "output/writer.h"

namespace talax {

namespace {

// Right-justifies the name in 7 columns; a longer name loses what follows its seventh character.
std::string right7(std::string_view name) {
  std::string head(name.substr(0, 7));
  head.insert(0, 7 - head.size(), ' ');
  return head;
}

// The C in column 1 makes this continuation line a comment too, like the "C     if (" line it
// follows.
const char* const kCommentedOut = "C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]";

// An element of a vector or matrix: its label ends in " =".
Expression element(Session& s, const std::string& label, Blank flag) {
  // The label without its "=", for the checks; it is a view into label, so label must outlive the
  // loop.
  const std::string_view element = std::string_view(label).substr(0, label.rfind('='));
  Expression e;
  for (;;) {
    s.screen << "  " << label;
    if (flag == Blank::keeps_default) s.screen << "   (Press [RETURN] to default)";
    s.screen << '\n';
    e = readex(s, flag);
    if (e.blank ? blank_accepted(s, element) : value_accepted(s, element, e.line)) break;
  }
  // Nothing is written for a blank answer, so the element keeps its default.
  if (e.blank) return e;
  note_undefined_names(s, e.line);
  s.out.put_own("      " + label);
  put_expression(s.out, e);
  return e;
}

// The branch "if (<condition>) LHS =" with the answer, or commented out.
void branch(Output& out, std::string_view condition, std::string_view lhs, const Expression& e) {
  // Both openings are 10 characters wide; in fixed-form Fortran the C in column 1 turns the line
  // into a comment.
  out.streams.put({e.blank ? "C     if (" : "      if (", condition, ") ", lhs, " ="});
  if (e.blank) {
    out.streams.put(kCommentedOut);
  } else {
    put_expression(out, e);
  }
}

// The "DEFINED" marker line above a branch.
void defined(Output& out, std::string_view full, std::string_view var) {
  static constexpr std::string_view kIndent = "C                                                  ";  // 50 blanks
  out.streams.put({kIndent, full, var.empty() ? "" : ".", var, " DEFINED"});
}

}  // namespace

std::string vector_label(std::string_view name, int i) {
  return delblk(right7(name) + "(" + ifmt(i, 10) + ")$=");
}

std::string matrix_label(std::string_view name, int i, int j) {
  return delblk(right7(name) + "(" + ifmt(i, 10) + "," + ifmt(j, 10) + ")$=");
}

// For label "F" and n = 12, i = 3 gives "F3" and i = 10 gives "F10"; with n = 1 it stays "F".
ShortText<40> with_suffix(std::string_view label, int i, int n) {
  ShortText<40> full;
  full << label;
  if (n >= 2) full.number(i, i <= 9 ? 1 : 2);
  return full;
}

// Blank answers are kept in the result, so entry k belongs to element i1 + k; i1 > i2 gives an
// empty result.
std::vector<Expression> invec(Session& s, std::string_view name, int i1, int i2, Blank flag) {
  std::vector<Expression> answers;
  for (int i = i1; i <= i2; ++i) answers.push_back(element(s, vector_label(name, i), flag));
  return answers;
}

// With rows 1 to 3 and columns 1 to 2, the answer for (2,2) is at index 1*3 + 1 = 4.
std::vector<Expression> inmat(Session& s, std::string_view name, int i1, int i2, int j1, int j2, Blank flag) {
  std::vector<Expression> answers;
  for (int j = j1; j <= j2; ++j) {
    if (i2 > i1) spacer(s);
    for (int i = i1; i <= i2; ++i) answers.push_back(element(s, matrix_label(name, i, j), flag));
  }
  return answers;
}

void vecfun(Session& s, std::string_view label, int i, int n, int key, std::string_view lhs, Kind kind,
            std::string_view sel) {
  const ShortText<40> full = with_suffix(label, i, n);
  // Starts out blank, so Kind::silent passes the loop once without a question and ends as a
  // commented-out branch.
  Expression e{"", true};
  do {
    switch (kind) {
      case Kind::required:
        say(s.screen, {" ", full, " =\n", kEnterExpression});
        e = readex(s, Blank::refused, Asked::yes);
        break;
      case Kind::keeps_default:
        say(s.screen, {" ", full, " =         (Press [RETURN] to default)\n", kEnterExpression});
        e = readex(s, Blank::keeps_default, Asked::yes);
        break;
      case Kind::default_zero:
        say(s.screen, {" ", full, " =         (Press [RETURN] to default to 0)\n", kEnterExpression});
        e = readex(s, Blank::keeps_default, Asked::yes);
        break;
      case Kind::silent:
        break;
    }
  } while (!e.blank && !coefficient_fits(s, full, lhs, e.line));
  if (!e.blank) note_divisions(s, e.line);
  if (!e.blank) note_undefined_names(s, e.line);
  defined(s.out, full, "");
  ShortText<40> condition;
  condition << sel << ".eq.";
  condition.number(key, 5);
  branch(s.out, condition, lhs, e);
  // Must come last, as it moves away the text that branch reads.
  give_back(s, std::move(e.line));
}

void matfun(Session& s, std::string_view label, int i, int n, std::string_view var, int ii, int jj,
            std::string_view lhs, bool skip) {
  const ShortText<40> full = with_suffix(label, i, n);
  // Stays blank when skip is set: the marker and a commented-out branch are still written.
  Expression e{"", true};
  if (!skip) {
    do {
      say(s.screen, {" ", full, ".", var, " =   (Press [RETURN] to default, if ", full, " is a linear function of ",
                     var, ")\n", kEnterExpression});
      e = readex(s, Blank::keeps_default, Asked::yes);
    } while (!e.blank && !coefficient_fits(s, std::string(full) + "." + std::string(var), lhs, e.line));
    if (!e.blank) note_divisions(s, e.line);
    if (!e.blank) note_undefined_names(s, e.line);
  }
  defined(s.out, full, var);
  // With ii and jj of at most five digits this takes 7 + 5 + 12 + 5 = 29 of the 40 characters.
  ShortText<40> condition;
  condition << "i8z.eq.";
  condition.number(ii, 5) << ".and.j8z.eq.";
  condition.number(jj, 5);
  branch(s.out, condition, lhs, e);
  give_back(s, std::move(e.line));
}

}  // namespace talax
