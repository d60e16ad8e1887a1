#include "dialogue/prompts.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "dialogue/added_line.h"
#include "dialogue/answer_reasons.h"
#include "dialogue/answers.h"
#include "dialogue/misused_names.h"
#include "dialogue/fortran_expression.h"
#include "dialogue/known_constants.h"
#include "dialogue/names.h"
#include "dialogue/session.h"
#include "dialogue/undefined_names.h"
#include "dialogue/value_checks.h"
#include "output/fortran_names.h"
#include "output/writer.h"

namespace talax {

namespace {

// Why the compiler would refuse the answer, or misread it, for what the
// dialogue knows of its names: a kind nothing defines (1.0_dp), a number
// written as a function or an array (U(X,Y)), or a part made of constants alone that the compiler computes
// and refuses (SQRT(2), 1/0, 1E38*10). Only calls and operations can be
// wrong so.
std::optional<std::string> refused_by_the_compiler(const Session& s, std::string_view line) {
  if (auto why = undefined_kind(s.out, line)) return why;
  if (line.find_first_of("(/*+-") == std::string_view::npos) return std::nullopt;
  if (auto why = called_number(s, line)) return why;
  return evaluate_here(s, line).refused;
}

}  // namespace

Expression readex(Session& s, Blank flag, Asked asked) {
  if (asked == Asked::no) say(s.screen, {kEnterExpression});
  for (;;) {
    Answer a = readln(s, 65, true);
    if (flag == Blank::refused && a.blank) {
      s.screen << "|----Illegal blank line. Enter constant or FORTRAN expression---|\n";
      say_added(s.screen, kBlankExpressionRefusal);
      continue;
    }
    if (a.line.size() > static_cast<std::size_t>(kLongestExpression)) {
      s.screen << "|----Too long: at most 1253 columns. Re-enter-------------------|\n";
      say_added(s.screen, long_expression_refusal(a.line.size(), kLongestExpression));
      continue;
    }
    if (!a.blank) {
      // A comment runs to the end of the answer: put_expression writes it
      // off the statement.
      const auto hidden = [&](std::string_view name) { return s.constants.hides(name); };
      if (const auto fault = fortran_expression_fault(a.line, 0, 0, hidden)) {
        s.screen << "|----Not a FORTRAN expression. Re-enter-------------------------|\n";
        say_pointed(s.screen, a.line, static_cast<std::size_t>(fault->column), fault->expected);
        continue;
      }
      if (const auto why = refused_by_the_compiler(s, a.line)) {
        s.screen << "|---- Illegal input\n";
        say_added(s.screen, *why);
        continue;
      }
    }
    return Expression{std::move(a.line), a.blank};
  }
}

void put_expression(Output& out, const Expression& e) {
  std::string_view line = e.line, comment;
  // A comment ends at the end of its line of the program: one that would
  // reach a continuation line would be read there as code, so it stands on
  // comment lines after the statement.
  if (line.size() > 65) {
    if (const std::size_t at = comment_start(line); at != std::string_view::npos) {
      comment = line.substr(at);
      line = line.substr(0, at);
      line = line.substr(0, line.find_last_not_of(' ') + 1);
    }
  }
  // A further continuation line holds 66 columns of the answer, blanks past
  // its end.
  static constexpr std::string_view kBlanks = "                                                                  ";
  const std::string_view first = line.substr(0, 65);
  out.streams.put({"     & ", first, kBlanks.substr(0, 65 - first.size())});
  for (std::size_t at = 65; at < line.size(); at += 66) {
    const std::string_view more = line.substr(at, 66);
    out.streams.put({"     &", more, kBlanks.substr(0, 66 - more.size())});
  }
  for (std::size_t at = 0; at < comment.size(); at += 66) out.streams.put({"C     ", comment.substr(at, 66)});
}

namespace {

void name_prompt(Session& s, std::string_view name, Blank flag) {
  s.screen << "  " << name << " =";
  if (flag == Blank::keeps_default) s.screen << "             (Press [RETURN] to default)";
  s.screen << '\n';
}

}  // namespace

Expression invar(Session& s, std::string_view name, Blank flag) {
  Expression e;
  do {
    name_prompt(s, name, flag);
    e = readex(s, flag);
    if (e.blank) return e;
  } while (!value_accepted(s, name, e.line));
  note_undefined_names(s, e.line);
  s.out.put_own("      " + std::string(name) + " =");
  put_expression(s.out, e);
  return e;
}

namespace {

// A title as a quoted FORTRAN string in `room` columns: its 40 columns with
// every apostrophe doubled, as FORTRAN reads a quote inside a quoted string.
// Trailing blanks give way where the doubling needs the room: the variable
// is padded with blanks anyway. Nothing when it does not fit.
std::optional<std::string> quoted(const std::string& answer, std::size_t room) {
  std::string text;
  for (char c : answer) {
    text += c;
    if (c == '\'') text += c;
  }
  while (text.size() + 2 > room && !text.empty() && text.back() == ' ') text.pop_back();
  if (text.size() + 2 > room) return std::nullopt;
  return "'" + text + "'";
}

}  // namespace

void instr(Session& s, std::string_view name, Blank flag) {
  name_prompt(s, name, flag);
  s.screen << "|----Enter title or name" << std::string(15, '-') << "|\n";
  for (;;) {
    const Answer a = readln(s, 40, true);
    if (flag == Blank::refused && a.blank) {
      s.screen << "|----Illegal blank line. Re-enter------|\n";
      say_added(s.screen, blank_title_refusal(name));
      continue;
    }
    if (a.blank) return;
    const std::string head = "      " + std::string(name) + " = ";
    const auto text = a.line.size() > 40 || head.size() >= 72 ? std::nullopt : quoted(a.line, 72 - head.size());
    if (!text) {
      s.screen << "|----Too long. Re-enter in 40 columns--|\n";
      say_added(s.screen, long_title_refusal(a.line, 72 - std::min<std::size_t>(head.size(), 72)));
      continue;
    }
    s.out.put_own(head + *text);
    return;
  }
}

int inparm(Session& s, std::string_view name, int lo, int hi) {
  return inparm_where(s, name, lo, hi, [](int) { return std::nullopt; });
}

int inparm_where(Session& s, std::string_view name, int lo, int hi, const IntegerCheck& check) {
  int value = 0;
  for (;;) {
    s.screen << "  " << name << " =\n";
    value = iread(s, " ", lo, hi);
    const auto refused = check(value);
    if (!refused) break;
    s.screen << "|---- Illegal input\n";
    say_added(s.screen, *refused);
  }
  s.constants.set_main({fortran_name(name), {}}, Value::of_integer(value));
  std::string head(name.substr(0, 7));
  head.insert(0, 7 - head.size(), ' ');
  s.out.put_own("      PARAMETER " + delblk("(" + head + "$=$" + ifmt(value, 10) + ")"));
  return value;
}

std::vector<std::string> iadd(Session& s, int mode, std::string_view what, BlockPlace place) {
  std::vector<std::string> written;
  if (mode != 0) {
    if (mode > s.choices.block_level) return written;
    s.screen << "\n  Do you want to write a FORTRAN block to define some parameters to be\n"
             << "   used in the definition of " << what << "?\n";
    if (!ifyes(s)) return written;
  }
  s.screen << " Remember to begin FORTRAN statements in column 7\n"
           << "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|\n";
  BlockLines lines(place, &s.out.unit_names, s.out.streams.current());
  for (;;) {
    const Answer a = readln(s, 72, true);
    if (a.blank) {
      const auto open = lines.unclosed();
      if (!open) return written;
      say_added(s.screen, *open);
      continue;
    }
    if (const auto refusal = lines.refusal(a.line)) {
      s.screen << refusal->line << '\n';
      say_added(s.screen, refusal->reason);
      continue;
    }
    lines.taken(a.line);
    s.out.put_own(a.line);
    s.constants.user_line(a.line);
    written.push_back(a.line);
  }
}

void spacer(Session& s) {
  s.screen << "\n\n";
  com(s.out, Style::plain, " ");
}

}  // namespace talax
