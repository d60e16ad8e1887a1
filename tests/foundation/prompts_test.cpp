// Typed prompts: expressions, strings, PARAMETER integers and blocks of the
// user's FORTRAN; the screen lines and what each writes into the program.
#include <gtest/gtest.h>

#include <optional>

#include "dialogue/coefficients.h"
#include "dialogue/name_refusals.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// The prompt lines are as wide as the answer field under them: 65 columns for an expression, 40
// for a title. The tests compare whole lines, so a changed word must be made up in dashes or the
// width test fails.
const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";
const std::string kBlankExpression = "|----Illegal blank line. Enter constant or FORTRAN expression---|";
const std::string kTitle = "|----Enter title or name---------------|";
const std::string kBlankTitle = "|----Illegal blank line. Re-enter------|";
// Follows "  NAME =" where a blank answer keeps the default; where blanks are refused the line
// ends at the equals sign.
const std::string kDefault = "             (Press [RETURN] to default)";

// The widths match the padding of the answers: an accepted short expression comes back in 65
// columns and a title is quoted in 40.
TEST(PromptLines, Widths) {
  EXPECT_EQ(kExpression.size(), 65u);
  EXPECT_EQ(kBlankExpression.size(), 65u);
  EXPECT_EQ(kTitle.size(), 40u);
  EXPECT_EQ(kBlankTitle.size(), 40u);
}

// The script holds an empty line, a line of three blanks and then an answer. Both blank forms are
// refused alike, so one first prompt and two re-enter lines are expected.
TEST(Readex, BlankRefusedOrReturned) {
  Rig refused("\n   \n a+b\n");
  const Expression e = readex(refused.s, Blank::refused);
  // The leading blank stays: the answer is padded on the right, not trimmed on the left.
  EXPECT_EQ(e.line, pad(" a+b", 65));
  EXPECT_FALSE(e.blank);
  EXPECT_EQ(refused.prescribed_lines(), (std::vector<std::string>{kExpression, kBlankExpression, kBlankExpression}));

  // A permitted blank is not returned as an empty string: the line still has its 65 columns, all
  // blank, and the blank flag is what tells it from an answer.
  Rig allowed("\n");
  const Expression b = readex(allowed.s, Blank::keeps_default);
  EXPECT_TRUE(b.blank);
  EXPECT_EQ(b.line, std::string(65, ' '));
  EXPECT_EQ(allowed.screen_lines(), (std::vector<std::string>{kExpression}));
}

// One row for both invar and instr, which take the same arguments: the typed script goes in, and
// the prompt lines and the lines of the body stream come out.
struct PromptCase {
  const char* what;
  std::string name;
  Blank flag;
  std::string typed;
  std::vector<std::string> screen;
  // Empty where the default stands: a blank answer must leave no assignment in the program.
  std::vector<std::string> written;
};

// Holds no state. The fixture's name is the suite's name in GoogleTest, so invar and instr need a
// class of their own to run on different rows.
class InvarTable : public ::testing::TestWithParam<PromptCase> {};

TEST_P(InvarTable, ScreenAndWrittenLines) {
  const PromptCase& c = GetParam();
  Rig r(c.typed);
  // The stream is chosen before the prompt runs, because the written lines go to the selected
  // stream and body() reads that one back.
  r.s.out.streams.select(Stream::body);
  invar(r.s, c.name, c.flag);
  EXPECT_EQ(r.prescribed_lines(), c.screen);
  EXPECT_EQ(r.body(), c.written);
  // Nothing left over shows that the refused blanks and the answer were consumed, and that the
  // rows hold no input beyond what the prompt needed.
  EXPECT_EQ(r.unread(), "");
}

// The statement is split after the equals sign, and the value stands on a continuation line: 7
// columns of "     & " and 65 of answer make 72, the last column fixed-form FORTRAN reads. The
// last row fills that field exactly, 2 + 62 + 1 = 65, and ends in a different letter, so a cut of
// one column would show.
INSTANTIATE_TEST_SUITE_P(
    Invar, InvarTable,
    ::testing::Values(
        PromptCase{"blank keeps the default and writes nothing", "NPROB", Blank::keeps_default, "\n",
                   {"  NPROB =" + kDefault, kExpression}, {}},
        PromptCase{"an answer overrides the default", "NPROB", Blank::keeps_default, "3\n",
                   {"  NPROB =" + kDefault, kExpression}, {"      NPROB =", "     & " + pad("3", 65)}},
        PromptCase{"a required answer re-asks blanks", "A", Blank::refused, "\n\n2*x\n",
                   {"  A =", kExpression, kBlankExpression, kBlankExpression},
                   {"      A =", "     & " + pad("2*x", 65)}},
        PromptCase{"the name keeps its trailing blanks", "X     ", Blank::refused, "1.5\n",
                   {"  X      =", kExpression}, {"      X      =", "     & " + pad("1.5", 65)}},
        PromptCase{"an expression of 65 columns is written in its full 65 columns", "F", Blank::refused,
                   "a+" + std::string(62, 'b') + "c\n", {"  F =", kExpression},
                   {"      F =", "     & a+" + std::string(62, 'b') + "c"}}));

class InstrTable : public ::testing::TestWithParam<PromptCase> {};

// Same check as for invar, but the value is expected inside quotes on the line of the name, with
// no continuation line.
TEST_P(InstrTable, ScreenAndWrittenLines) {
  const PromptCase& c = GetParam();
  Rig r(c.typed);
  r.s.out.streams.select(Stream::body);
  instr(r.s, c.name, c.flag);
  EXPECT_EQ(r.prescribed_lines(), c.screen);
  EXPECT_EQ(r.body(), c.written);
  EXPECT_EQ(r.unread(), "");
}

// The quoted text has its full 40 columns whatever was typed, so "Heat flow" is followed by 31
// blanks before the closing quote. The last row ends in y after 39 x, to show that column 40
// survives.
INSTANTIATE_TEST_SUITE_P(
    Instr, InstrTable,
    ::testing::Values(
        PromptCase{"blank keeps the default", "TITLE", Blank::keeps_default, "\n",
                   {"  TITLE =" + kDefault, kTitle}, {}},
        PromptCase{"an answer is quoted in 40 columns", "TITLE", Blank::keeps_default, "Heat flow\n",
                   {"  TITLE =" + kDefault, kTitle}, {"      TITLE = '" + pad("Heat flow", 40) + "'"}},
        PromptCase{"a required title re-asks blanks", "FNAME", Blank::refused, "\n\ndata.txt\n",
                   {"  FNAME =", kTitle, kBlankTitle, kBlankTitle}, {"      FNAME = '" + pad("data.txt", 40) + "'"}},
        PromptCase{"an answer of 40 columns fills them", "T", Blank::refused, std::string(39, 'x') + "y\n",
                   {"  T =", kTitle}, {"      T = '" + std::string(39, 'x') + "y'"}}));

struct InparmCase {
  std::string name;
  // The bound 10000 stands for no upper limit and is shown as +INFINITY. With -10000 as the lower
  // bound too, the prompt gives no range phrase, just the blanks of its field.
  int lo, hi;
  std::string typed;
  int value;
  std::string range;  // the range phrase, unpadded
  // Counts the refused answers in the script before the good one; the expected screen gets one
  // re-enter line for each.
  int rejections;
  // Not derived from the name, since the two can differ: LONGNAME is asked for in full, but its
  // PARAMETER statement holds LONGNAM, the first seven characters.
  std::string statement;  // after "      PARAMETER ", unpadded
};

TEST(Inparm, Table) {
  // In the NSAVE row 10 lies above the bound 9 and x is no integer, so two answers are refused
  // before 0, the lower bound itself, is taken. In the NXGRIDS row 1 lies just below the bound 2.
  const InparmCase cases[] = {
      {"NEQN", 1, 99, "4\n", 4, "in the range 1 to 99", 0, "(NEQN = 4)"},
      {"NXGRIDS", 2, 10000, "1\n120\n", 120, "in the range 2 to +INFINITY", 1, "(NXGRIDS = 120)"},
      {"LONGNAME", -10000, 10000, "-5\n", -5, "", 0, "(LONGNAM = -5)"},
      {"NSAVE", 0, 9, "10\nx\n0\n", 0, "in the range 0 to 9", 2, "(NSAVE = 0)"},
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.out.streams.select(Stream::body);
    EXPECT_EQ(inparm(r.s, c.name, c.lo, c.hi), c.value) << c.name;
    // The question has 29 columns before the range phrase and 37 for it, 66 in all. The phrase is
    // padded even when it is empty, so the row without a range still expects the blanks.
    std::vector<std::string> screen = {"  " + c.name + " =",
                                       "|---- Enter an integer value " + pad(c.range, 37)};
    for (int k = 0; k < c.rejections; ++k) {
      screen.push_back("|---- Illegal input.  Re-enter integer " + pad(c.range, 37));
    }
    EXPECT_EQ(r.prescribed_lines(), screen) << c.name;
    // Only the PARAMETER statement: iread is called with a blank name. The
    // statement has trailing blanks up to column 38.
    EXPECT_EQ(r.body(), (std::vector<std::string>{"      PARAMETER " + pad(c.statement, 22)})) << c.name;
  }
}

TEST(Inparm, WhereTheCallerRefusesAValueTheWholePromptComesAgain) {
  Rig r("20000\n300\n");
  // The upper bound 10000 means no limit here, so 20000 passes the range check and is refused by
  // the caller's condition alone. The lambda gives the reason "too many" because 20000 <= 1000 is
  // false; 300 meets it and is returned.
  EXPECT_EQ(inparm_where(r.s, "NSAVE", 1, 10000, [](int n) { return unless(n <= 1000, "too many"); }), 300);
  const std::string range = pad("in the range 1 to +INFINITY", 37);
  // Unlike an answer out of range, which gets a one-line re-enter prompt, a value the caller
  // refuses brings the reason and then the name and the question again.
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{"  NSAVE =", "|---- Enter an integer value " + range,
                                                        "|---- Illegal input", "|     too many", "  NSAVE =",
                                                        "|---- Enter an integer value " + range}));
  // No stream was selected in this test, so the statement is looked for among the head lines. One
  // statement, for 300, shows that the refused 20000 wrote nothing.
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{"      PARAMETER " + pad("(NSAVE = 300)", 22)}));
}

const std::string kQuestion1 = "  Do you want to write a FORTRAN block to define some parameters to be";
const std::string kRemember = " Remember to begin FORTRAN statements in column 7";
// The ruler lies over the typed line: it is 72 columns wide and its digit 7 stands in column 7,
// where statements begin.
const std::string kRuler = "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|";

// One call of iadd. Whether the yes/no question comes depends on mode and level together: mode 3
// is skipped at level 2 and offered at level 3, while mode 0 goes straight to the ruler.
struct IaddCase {
  const char* what;
  int mode, level;
  std::string typed;
  std::vector<std::string> screen;
  std::vector<std::string> written;
  // What iadd must leave on the terminal for the next prompt. A skipped block leaves the whole
  // script, a "no" leaves what follows it, and an accepted block stops right after its blank line.
  std::string unread;
};

TEST(Iadd, Table) {
  // The third argument of iadd is set into this line: "the initial values" gives "used in the
  // definition of the initial values?".
  const std::string used = "   used in the definition of the initial values?";
  // The line that ends a block may be empty or hold blanks, as in the row with "C note", and it is
  // not written to the program. The last row has a line of 6 + 66 = 72 columns, which must come
  // through whole.
  const IaddCase cases[] = {
      {"mode 3 at block level 2 shows and writes nothing", 3, 2, "y\n      a = 1\n\n", {}, {},
       "y\n      a = 1\n\n"},
      {"mode 2 is offered at block level 2; no ends it", 2, 2, "n\nrest\n",
       {"", kQuestion1, used, "|---- Enter yes or no"}, {}, "rest\n"},
      {"yes: the lines as typed, 72 columns, until a blank line", 2, 2,
       "y\n      a = 1\n10    b = a\n     &  + 2\n\nrest\n",
       {"", kQuestion1, used, "|---- Enter yes or no", kRemember, kRuler},
       {pad("      a = 1", 72), pad("10    b = a", 72), pad("     &  + 2", 72)}, "rest\n"},
      {"mode 3 at block level 3 is offered", 3, 3, "Y\nC note\n   \n",
       {"", kQuestion1, used, "|---- Enter yes or no", kRemember, kRuler}, {pad("C note", 72)}, ""},
      {"mode 0 asks nothing", 0, 2, "      x = 2\n      " + std::string(66, 'y') + "\n\n", {kRemember, kRuler},
       {pad("      x = 2", 72), "      " + std::string(66, 'y')}, ""},
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    // Set before the call, since iadd decides by it whether to ask at all.
    r.s.choices.block_level = c.level;
    r.s.out.streams.select(Stream::routines);
    iadd(r.s, c.mode, "the initial values");
    EXPECT_EQ(r.screen_lines(), c.screen) << c.what;
    EXPECT_EQ(r.routines(), c.written) << c.what;
    EXPECT_EQ(r.unread(), c.unread) << c.what;
  }
}

}  // namespace
}  // namespace talax::testing

namespace talax::testing {
namespace {

using namespace unit;

// The limit is what 19 continuation lines hold, the most that standard FORTRAN 77 allows: 65
// columns on the first and 66 on the other 18, so 65 + 18 * 66 = 1253.
const std::string kTooLongExpression = "|----Too long: at most 1253 columns. Re-enter-------------------|";
const std::string kNotExpression = "|----Not a FORTRAN expression. Re-enter-------------------------|";
const std::string kTooLongTitle = "|----Too long. Re-enter in 40 columns--|";
const std::string kPastColumn72 = "|----Columns 73 on are ignored by FORTRAN. Continue in column 6--------|";
const std::string kLabelColumns = "|----Statements begin in column 7; columns 1-5 hold a label------------|";
// Same texts as the prompts expected by the tests above; a change of wording has to be made in
// both places.
const std::string kAskExpression = "|----Enter constant or FORTRAN expression-----------------------|";
const std::string kAskTitle = "|----Enter title or name---------------|";

// A refusal takes the place of the prompt line above the next answer, so it has that line's width:
// 65 for expressions, 40 for titles, and 72 for block lines, like the ruler.
TEST(AnswerLimits, RefusalLineWidths) {
  EXPECT_EQ(kTooLongExpression.size(), 65u);
  EXPECT_EQ(kNotExpression.size(), 65u);
  EXPECT_EQ(kTooLongTitle.size(), 40u);
  EXPECT_EQ(kPastColumn72.size(), 72u);
  EXPECT_EQ(kLabelColumns.size(), 72u);
}

// A valid expression of exactly n columns: 1+1+...
std::string sum_of_ones(std::size_t n) {
  // Needs n of at least 1, as the shortest result is "1".
  std::string e = "1";
  while (e.size() + 2 <= n) e += "+1";
  // Adding "+1" keeps the length odd, so an even n is one short here. The last term then becomes
  // 10: for 66 the loop stops at 65 columns and the added 0 makes the sum end in "+10", still a
  // valid expression.
  if (e.size() < n) e += "0";
  return e;
}

// The continuation lines an answer must become: 65 columns, then 66 a line.
std::vector<std::string> continued(const std::string& answer) {
  // The first line has a blank after the continuation mark and so one column less for the answer;
  // the later lines use it. Both come to 72: 7 + 65 and 6 + 66.
  std::vector<std::string> out{"     & " + pad(answer.substr(0, 65), 65)};
  // An answer of 131 columns takes one turn, from 65 to the end, and 132 columns take a second
  // turn for the last one. The loop condition also keeps substr within the answer.
  for (std::size_t at = 65; at < answer.size(); at += 66) out.push_back("     &" + pad(answer.substr(at, 66), 66));
  return out;
}

struct LongCase {
  const char* what;
  std::string typed;          // the terminal script
  // Differs from the typed text where trailing blanks are dropped or a first answer is refused.
  std::string answer;         // the answer accepted, as written
  std::vector<std::string> refusals;  // the screen lines after the prompt
  // Given as a number and not counted from continued(), so that a mistake in that helper cannot
  // hide a wrong count.
  std::size_t lines;          // continuation lines written
};

TEST(ReadexLong, ExpressionsAreNeverCut) {
  const std::string e1253 = sum_of_ones(1253);
  // The rows stand on both sides of each limit: 65 and 66 for the first line, 131 and 132 for the
  // second, 1253 and 1254 for the whole. In the row of 60 columns and 20 blanks the typed line is
  // 80 long, yet it fits one line because the blanks do not count.
  const LongCase cases[] = {
      {"65 columns: one line as before", sum_of_ones(65) + "\n", sum_of_ones(65), {}, 1},
      {"blanks after column 65 count for nothing", sum_of_ones(60) + std::string(20, ' ') + "\n", sum_of_ones(60),
       {}, 1},
      {"66 columns: a second line of one column", sum_of_ones(66) + "\n", sum_of_ones(66), {}, 2},
      {"131 columns fill two lines exactly", sum_of_ones(131) + "\n", sum_of_ones(131), {}, 2},
      {"132 columns need a third", sum_of_ones(132) + "\n", sum_of_ones(132), {}, 3},
      {"1253 columns: 19 continuation lines", e1253 + "\n", e1253, {}, 19},
      {"1254 columns are refused and read again", sum_of_ones(1254) + "\n" + "2.0\n", "2.0", {kTooLongExpression}, 1},
      {"trailing blanks of a long answer are dropped", sum_of_ones(70) + "      \n", sum_of_ones(70), {}, 2},
  };
  std::string program = "      subroutine t8z(f)\n";  // every statement written
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.out.streams.select(Stream::body);
    invar(r.s, "F", Blank::refused);
    // The lines of all rows gather in one subroutine, which is checked once after the loop, so a
    // row that writes bad FORTRAN fails there and not under its own name.
    for (const auto& l : r.body()) program += l + "\n";
    std::vector<std::string> screen{"  F =", kAskExpression};
    screen.insert(screen.end(), c.refusals.begin(), c.refusals.end());
    EXPECT_EQ(r.prescribed_lines(), screen) << c.what;
    std::vector<std::string> written{"      F ="};
    for (const auto& l : continued(c.answer)) written.push_back(l);
    EXPECT_EQ(r.body(), written) << c.what;
    // One more than the continuation lines, for the line "      F =" that begins the statement.
    EXPECT_EQ(r.body().size(), c.lines + 1) << c.what;
    for (const auto& l : r.body()) EXPECT_LE(l.size(), 72u) << c.what;
    EXPECT_EQ(r.unread(), "") << c.what;
  }
  EXPECT_EQ(fortran_problems(program + "      end\n"), "");
}

// A comment ends at the end of its line of the program: one that would
// reach a continuation line stands on comment lines after the statement,
// which holds the expression alone.
TEST(ReadexLong, ACommentIsNeverWrittenAsCode) {
  // The note is 24 columns long. After 11 columns of expression and 45 blanks it would end at
  // column 80, past the 65 of the first line, so it moves to a comment line. With 60 dots added it
  // has 84 columns and fills one comment line of 66 and 18 columns of the next. In the LEN row the
  // exclamation mark is inside a character constant and begins no comment, so the text is simply
  // continued.
  const std::string note = "! see the notes of 1 May";
  const struct {
    std::string typed;
    std::vector<std::string> written;
  } cases[] = {
      {"Uxx+Uyy+Uzz" + std::string(45, ' ') + note,
       {"      F =", "     & Uxx+Uyy+Uzz", "C     " + note}},
      {sum_of_ones(99) + " " + note + std::string(60, '.'),
       {"      F =", "     & " + sum_of_ones(99).substr(0, 65), "     &" + sum_of_ones(99).substr(65),
        "C     " + (note + std::string(60, '.')).substr(0, 66), "C     " + std::string(18, '.')}},
      {"LEN('a!b'//S" + std::string(60, ' ') + "//'c')", {"      F =", "     & LEN('a!b'//S", "     &       //'c')"}},
      {"Uxx+Uyy ! a short note", {"      F =", "     & Uxx+Uyy ! a short note"}},  // on its own line: kept there
  };
  // The names used in the rows are arguments here, and s is declared as character because one row
  // joins it to a string inside LEN.
  std::string program = "      subroutine t8z(f, uxx, uyy, uzz, s)\n      character*8 s\n";
  for (const auto& c : cases) {
    Rig r(c.typed + "\n");
    r.s.out.streams.select(Stream::body);
    invar(r.s, "F", Blank::refused);
    std::vector<std::string> body = r.body();
    // Trailing blanks are cut to keep the expected lines readable. On a line of blanks the search
    // gives npos, and npos + 1 wraps to 0, so the line becomes empty.
    for (auto& l : body) l.erase(l.find_last_not_of(' ') + 1);
    EXPECT_EQ(body, c.written) << c.typed;
    // Reads the stream afresh, since the copy above has lost its trailing blanks and would not
    // show a line padded past column 72.
    for (const auto& l : r.body()) {
      EXPECT_LE(l.size(), 72u) << c.typed;
      program += l + "\n";
    }
  }
  EXPECT_EQ(fortran_problems(program + "      end\n"), "");
}

// An answer longer than 65 columns is logged whole and, replayed, echoed
// whole; a shorter one is logged and echoed in its 65 columns, as always.
TEST(ReadexLong, LoggedAndEchoedWhole) {
  const std::string long_answer = sum_of_ones(100);
  Rig typed(long_answer + "   \n" + "1.5\n");
  readex(typed.s, Blank::refused);
  readex(typed.s, Blank::refused);
  // The three blanks typed after the long answer are not logged, while the short answer is logged
  // with blanks up to 65 columns.
  EXPECT_EQ(typed.log_lines(), (std::vector<std::string>{long_answer, pad("1.5", 65)}));

  // The second argument is the text that "#" switches to, here the log of the first session. The
  // two reads below must match the two logged answers in order.
  Rig replayed("#\n", typed.log.str());
  const Expression a = readex(replayed.s, Blank::refused);
  const Expression b = readex(replayed.s, Blank::refused);
  EXPECT_EQ(a.line, long_answer);
  EXPECT_EQ(b.line, pad("1.5", 65));
  // In a replay each answer is echoed under its prompt, since nobody types it; the "#" leaves no
  // line of its own.
  EXPECT_EQ(replayed.screen_lines(),
            (std::vector<std::string>{kAskExpression, long_answer, kAskExpression, pad("1.5", 65)}));
  // The "#" is not logged either, so the log of a replay equals the log it came from and can be
  // replayed again.
  EXPECT_EQ(replayed.log.str(), typed.log.str());
}

// The branches of a coefficient are continued in the same way.
TEST(ReadexLong, CoefficientBranchesAreContinued) {
  // 140 columns need three continuation lines: 65, 66 and the last 9.
  const std::string answer = sum_of_ones(140);
  Rig r(answer + "\n");
  r.s.out.streams.select(Stream::routines);
  vecfun(r.s, "F", 1, 1, 1, "yd8z", Kind::required, "i8z");
  // The branch for index 1 starts with its condition, the index in a field of five columns, and
  // breaks after the equals sign. That leaves the continuation lines the same as those invar
  // writes.
  std::vector<std::string> written{"C" + std::string(50, ' ') + "F DEFINED", "      if (i8z.eq.    1) yd8z ="};
  for (const auto& l : continued(answer)) written.push_back(l);
  EXPECT_EQ(r.routines(), written);
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

struct NotExpressionCase {
  std::string typed;
  std::vector<std::string> reason;  // the lines under the refusal: the answer, the pointer
};

TEST(ReadexCheck, NotAnExpressionIsRefusedWithAPointer) {
  // The answer is shown from column 7 of the screen, so the pointer stands 6 columns right of the
  // place it marks. "X+" lacks something in its column 3, and the pointer is in column 9. A tab is
  // shown as one blank, which keeps the two lines aligned. Of the answer with 101 columns the
  // first 64 are left out and the 37 up to the stray parenthesis are shown.
  const NotExpressionCase cases[] = {
      {"X+", {"|     X+", "|       ^ expected a constant, a name or ("}},
      {"(A+B", {"|     (A+B", "|         ^ expected an operator or )"}},
      {"A = 2", {"|     A = 2", "|       ^ expected an operator or the end: type the value alone, not NAME ="}},
      {"sin(x", {"|     sin(x", "|          ^ expected , or )"}},
      {"'HEAT", {"|     'HEAT", "|          ^ expected ' to close the character constant"}},
      {"  U.EQ 1", {"|       U.EQ 1", "|            ^ expected . to close the operator"}},
      {"\tX+", {"|      X+", "|        ^ expected a constant, a name or ("}},
      {"'HEAT'", {"|     'HEAT'", "|     ^ expected a number, not a character string"}},
      // a long answer shows the columns around the pointer, and a note
      // that the line cannot hold stands on its own
      {repeated("X+", 50) + ")", {"|     " + repeated("X+", 18) + ")", "|" + std::string(41, ' ') + "^ expected a constant, a name or ("}},
      {std::string(60, ' ') + "'A'", {"|     " + std::string(60, ' ') + "'A'", "|" + std::string(65, ' ') + "^",
                                       "|     expected a number, not a character string"}},
  };
  for (const auto& c : cases) {
    // The valid 1.0 follows because a refused answer is read again without a new prompt; without
    // it the script would run out.
    Rig r(c.typed + "\n" + "1.0\n");
    r.s.out.streams.select(Stream::body);
    invar(r.s, "A", Blank::refused);
    std::vector<std::string> screen{"  A =", kAskExpression, kNotExpression};
    screen.insert(screen.end(), c.reason.begin(), c.reason.end());
    EXPECT_EQ(r.screen_lines(), screen) << c.typed;
    // A reason has to fit a line of 79 columns. In the last row the pointer is in column 67 and
    // the note with its blank needs 42 more, so the note goes to a line of its own.
    for (const auto& l : c.reason) EXPECT_LE(l.size(), 79u) << l;
    EXPECT_EQ(r.body(), (std::vector<std::string>{"      A =", "     & " + pad("1.0", 65)})) << c.typed;
    // The refused answer is logged too, so that a replay refuses it again.
    EXPECT_EQ(r.log_lines(), (std::vector<std::string>{pad(c.typed, std::max<std::size_t>(65, c.typed.size())),
                                                       pad("1.0", 65)}))
        << c.typed;
  }
}

// Every expression the dialogue took before and the compiler reads is taken
// and written as before: a comment after it, blanks, lower case, a blank
// answer where the default stands.
TEST(ReadexCheck, ValidAnswersAreWrittenAsBefore) {
  // A string is accepted inside len(), where the value is a number, though 'HEAT' alone is
  // refused. The power operator typed as "* *" passes because blanks carry no meaning in
  // fixed-form FORTRAN.
  for (const std::string typed : {"2.0*U ! twice U", "  sin( x ) * * 2", "u1*u2", "1.0d0", "len('text'//'s')",
                                   "merge(a, b, .not.l.and.x.lt.1)", "merge(1, 2, x == 1)"}) {
    Rig r(typed + "\n");
    r.s.out.streams.select(Stream::body);
    invar(r.s, "A", Blank::keeps_default);
    EXPECT_EQ(r.body(), (std::vector<std::string>{"      A =", "     & " + pad(typed, 65)})) << typed;
  }
}

// The written member is the whole line of the program, quotes and padding included; refusals holds
// the screen lines that come after the prompt.
struct TitleCase {
  const char* what;
  std::string name;
  std::string typed;
  std::vector<std::string> refusals;
  std::string written;
};

TEST(InstrLimits, TitlesAreQuotedSoundlyAndNeverCut) {
  const std::string forty(40, 'x');
  // Both titles are 40 columns as typed; what differs is the length once apostrophes are doubled.
  // With 16 of them the text grows to 56, and 15 columns up to the opening quote, 56 and the
  // closing quote make exactly 72. With 17 the line would have 73, so the title is refused.
  const std::string apostrophes16 = std::string(16, '\'') + std::string(24, 'a');
  const std::string apostrophes17 = std::string(17, '\'') + std::string(23, 'a');
  // Padding goes by the typed length, not the doubled one: HEAT EQUATION'S SOLUTION has 24 columns
  // and gets 16 blanks, though 41 characters then stand between the quotes.
  const TitleCase cases[] = {
      {"an apostrophe is doubled", "TITLE", "HEAT EQUATION'S SOLUTION\n", {},
       "      TITLE = 'HEAT EQUATION''S SOLUTION" + std::string(16, ' ') + "'"},
      {"40 columns fit", "TITLE", forty + "\n", {}, "      TITLE = '" + forty + "'"},
      {"41 columns are refused and read again", "TITLE", forty + "y\nshort\n", {kTooLongTitle},
       "      TITLE = '" + pad("short", 40) + "'"},
      {"blanks after column 40 count for nothing", "TITLE", "T1" + std::string(50, ' ') + "\n", {},
       "      TITLE = '" + pad("T1", 40) + "'"},
      {"doubled apostrophes may reach column 72", "TITLE", apostrophes16 + "\n", {},
       "      TITLE = '" + std::string(32, '\'') + std::string(24, 'a') + "'"},
      {"past column 72 is too long", "TITLE", apostrophes17 + "\nok\n", {kTooLongTitle},
       "      TITLE = '" + pad("ok", 40) + "'"},
  };
  std::string program = "      subroutine t8z(title)\n      character*40 title\n";  // every title written
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.out.streams.select(Stream::body);
    instr(r.s, c.name, Blank::refused);
    for (const auto& l : r.body()) program += l + "\n";
    // The name appears once even after a refusal, because the title is read again under the
    // refusal line alone.
    std::vector<std::string> screen{"  " + c.name + " =", kAskTitle};
    screen.insert(screen.end(), c.refusals.begin(), c.refusals.end());
    EXPECT_EQ(r.prescribed_lines(), screen) << c.what;
    EXPECT_EQ(r.body(), (std::vector<std::string>{c.written})) << c.what;
    EXPECT_LE(r.body().front().size(), 72u) << c.what;
    EXPECT_EQ(r.unread(), "") << c.what;
  }
  EXPECT_EQ(fortran_problems(program + "      end\n"), "");
}

// A title of more than 40 columns is logged whole, so that a replay of the
// log refuses it again.
TEST(InstrLimits, ARefusedTitleIsLoggedWhole) {
  const std::string long_title = std::string(45, 'z');
  Rig r(long_title + "\nok\n");
  r.s.out.streams.select(Stream::body);
  instr(r.s, "TITLE", Blank::refused);
  // A log cut to 40 columns would pass as a title in a replay, and the "ok" after it would then
  // answer the next prompt.
  EXPECT_EQ(r.log_lines(), (std::vector<std::string>{long_title, pad("ok", 40)}));
}

struct BlockLineCase {
  std::string typed;
  std::optional<std::string> refusal;  // nothing: written as typed, 72 columns
  // May hold several lines parted by newlines; the test splits it and expects each as a screen
  // line.
  std::string reason = "";             // the added lines after a refusal
};

const std::string kNoLabel = ": a label has digits only";
const std::string kPastReason = "; FORTRAN reads a line to column 72";

TEST(IaddLimits, BlockLinesThatWouldNotCompileAreRefused) {
  // The limits are met from both sides: 6 blanks, the 7 columns of "q8zq = " and 59 of sum make
  // 72, and one more is refused, for comment lines too. A tab counts as a move to column 7, also
  // after a label, so the tab rows have the same limit. Blanks past column 72 do not count. The
  // reason quotes columns 1-5 without outer blanks: "  q8zq" is reported as "q8z".
  const BlockLineCase cases[] = {
      {"      q8zq = 2.0", std::nullopt},
      {"10    q8zq = 2.0", std::nullopt},
      {"  10  q8zq = 2.0", std::nullopt},
      {"C a comment", std::nullopt},
      {"c a comment", std::nullopt},
      {"* a comment", std::nullopt},
      {"! a comment", std::nullopt},
      {"   ! a comment after blanks", std::nullopt},
      {"\tq8zq = 2.0", std::nullopt},
      {"10\tq8zq = 2.0", std::nullopt},
      {"      q8zq = " + sum_of_ones(59), std::nullopt},
      {"      q8zq = 1.0" + std::string(70, ' '), std::nullopt},
      {"\tq8zq = " + sum_of_ones(59), std::nullopt},
      {"Q = 2.0", kLabelColumns, "|     columns 1-5 hold \"Q = 2\"" + kNoLabel},
      {"  q8zq = 2.0", kLabelColumns, "|     columns 1-5 hold \"q8z\"" + kNoLabel},
      {"1a    q8zq = 2.0", kLabelColumns, "|     columns 1-5 hold \"1a\"" + kNoLabel},
      {"D     q8zq = 2.0", kLabelColumns, "|     columns 1-5 hold \"D\"" + kNoLabel},
      {"-5", kLabelColumns, "|     columns 1-5 hold \"-5\"" + kNoLabel},
      // a short statement typed from column 1, with nothing after column 6
      {"X=1", kLabelColumns, "|     columns 1-5 hold \"X=1\"" + kNoLabel},
      {"A = 1", kLabelColumns, "|     columns 1-5 hold \"A = 1\"" + kNoLabel},
      {"NOUT", kLabelColumns, "|     columns 1-5 hold \"NOUT\"" + kNoLabel},
      {"1.5\tq8zq = 2.0", kLabelColumns, "|     columns 1-5 hold \"1.5\"" + kNoLabel},
      {"      q8zq = " + sum_of_ones(60), kPastColumn72, "|     the line reaches column 73" + kPastReason},
      {"C" + std::string(72, '-'), kPastColumn72, "|     the line reaches column 73" + kPastReason},
      {"\tq8zq = " + sum_of_ones(60), kPastColumn72, "|     the line reaches column 73" + kPastReason},
      {"10\tq8zq = " + sum_of_ones(59), std::nullopt},
      {"10\tq8zq = " + sum_of_ones(60), kPastColumn72, "|     the line reaches column 73" + kPastReason},
  };
  std::string program;  // each line taken, in a subroutine of its own after a statement
  for (const auto& c : cases) {
    if (!c.refusal) {
      // The size of the text so far makes the routine's name, which cannot repeat because the text
      // grows with every accepted row.
      program += "      subroutine t" + std::to_string(program.size()) + "(q8zq)\n      q8zq = 1.0\n" + c.typed +
                 "\n      end\n";
    }
    // A good line follows the tested one, to show that the block goes on after a refusal; the
    // empty line then ends it.
    Rig r(c.typed + "\n      z8zq = 1.0\n\n");
    r.s.out.streams.select(Stream::routines);
    iadd(r.s, 0, "");
    std::vector<std::string> screen{" Remember to begin FORTRAN statements in column 7",
                                    "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|"};
    std::vector<std::string> written;
    if (c.refusal) {
      screen.push_back(*c.refusal);
      std::istringstream reason(c.reason);
      for (std::string l; std::getline(reason, l);) screen.push_back(l);
    } else {
      // The tab is written as typed and counts as one character in this padding, although it moves
      // the statement to column 7. The cut at 72 drops just blanks in these rows.
      written.push_back(pad(c.typed.substr(0, 72), 72));
    }
    written.push_back(pad("      z8zq = 1.0", 72));
    EXPECT_EQ(r.screen_lines(), screen) << "[" << c.typed << "]";
    EXPECT_EQ(r.routines(), written) << "[" << c.typed << "]";
    EXPECT_EQ(r.unread(), "") << "[" << c.typed << "]";
  }
  EXPECT_EQ(fortran_problems(program), "");
}

// The lines in before are typed first and must all be accepted; typed is the line under test,
// refused with the given reason or written.
struct ChangingLineCase {
  std::vector<std::string> before;  // lines of the block taken first
  std::string typed;
  // Compared as a prefix, so the tail of a message can change without touching the table.
  const char* reason;  // the start of the reason given, or nullptr: written
  BlockPlace place = BlockPlace::in_routine;
};

// Lines that would compile into something else than what was typed, or not
// at all: a continuation of the program's own statement before the block,
// labels the compiler or the program would not take, and the end or start
// of a program unit inside one of the program's routines.
TEST(IaddLimits, BlockLinesThatWouldChangeTheProgramAreRefused) {
  const std::vector<std::string> statement = {"      q8zq = 1.0"};
  // A comment is no statement, so a continuation line after it would still attach to the program's
  // own statement before the block.
  const std::vector<std::string> comment = {"C a comment first"};
  const char* kContinues = "the first statement line of a block may not continue";
  const char* kUnit = "END, SUBROUTINE, FUNCTION, PROGRAM, BLOCK DATA and ENTRY";
  const char* kDeclaration = "a declaration (a type, DIMENSION, COMMON, PARAMETER ...) cannot stand";
  const char* kOutside = "outside a SUBROUTINE or FUNCTION of your own, a statement here would";
  // Many rows come in pairs that differ in one point: 78752 is the last label a user may take and
  // 78753 the first refused, 00010 is the same label as 10, and "E N D" ends a unit while "END =
  // 2.0" is an assignment. Labels are counted per routine, so MINE6 and MINE7 may both have a 10.
  // "DO10I = 1.5" opens no loop, as it has no comma.
  const ChangingLineCase cases[] = {
      {{}, "     &+1", kContinues},
      {{}, "\t1+1", kContinues},
      {{}, "     *5", kContinues},
      {comment, "     &+1", kContinues},
      {statement, "     &+1", nullptr},
      {statement, "\t1+1", nullptr},
      {statement, "    0&+1", "a continuation line has no label"},
      {{}, "0", "0 is not a statement label"},
      {{}, "00000 CONTINUE", "0 is not a statement label"},
      {{}, "   10", "a label needs a statement"},
      {{}, "   10 ! a comment", "a label needs a statement"},
      {{}, "78755 CONTINUE", "the labels from 78753 on"},
      {{}, "99999 CONTINUE", "the labels from 78753 on"},
      {{}, "78752 CONTINUE", nullptr},
      {{"   10 CONTINUE"}, "   10 q8zq = 1.0", "label 10 stands already in this routine"},
      {{"   10 CONTINUE"}, "00010 q8zq = 1.0", "label 10 stands already in this routine"},
      {{"   10 CONTINUE"}, "   11 q8zq = 1.0", nullptr},
      {{"      SUBROUTINE MINE6(X)", "   10 X = 1.0", "      END", "      SUBROUTINE MINE7(X)", "   10 X = 2.0"},
       "      END", nullptr, BlockPlace::after_routines},
      {{}, "      END", kUnit},
      {{}, "      E N D", kUnit},
      {{}, "      end subroutine", kUnit},
      {{}, "      SUBROUTINE MINE(X)", kUnit},
      {{}, "      FUNCTION F(X)", kUnit},
      {{}, "      DOUBLE PRECISION FUNCTION F(X)", kUnit},
      {{}, "      PROGRAM P", kUnit},
      {{}, "      BLOCK DATA", kUnit},
      {{}, "      ENTRY E", kUnit},
      {{}, "\tENTRY E(X)", kUnit},
      {{}, "      END = 2.0", nullptr},
      {{}, "      FUNCTIONX = 1.0", nullptr},
      {{}, "      REAL FUNCTIONX(10)", nullptr},
      {{}, "      ENTRYX = 2.0", nullptr},
      {{"      IF (q8zq .GT. 0.0) THEN"}, "      END IF", nullptr},
      // A block's IF ... THEN and DO loops are its own: it closes them, and
      // closes nothing of the program's.
      {{}, "      END IF", "END IF here would go on with an IF of the program's"},
      {{}, "      ELSE", "ELSE here would go on with an IF of the program's"},
      {{}, "      ELSE IF (q8zq .GT. 1.0) THEN", "ELSE IF here would go on with an IF of the program's"},
      {{}, "      END DO", "END DO here would end a DO of the program's"},
      {{"      IF (q8zq .GT. 0.0) THEN", "      q8zq = 1.0", "      ELSE", "      q8zq = 2.0"}, "      END IF", nullptr},
      {{"      DO 10 I = 1, 3", "      q8zq = q8zq + 1.0"}, "   10 CONTINUE", nullptr},
      {{"      DO I = 1, 3", "      q8zq = q8zq + 1.0"}, "      END DO", nullptr},
      {{}, "      DO10I = 1.5", nullptr},
      // A declaration only before the first executable statement.
      {{}, "      DOUBLE PRECISION QQ", nullptr},
      {{"      DIMENSION W(3)"}, "      W(1) = 1.0", nullptr},
      {statement, "      DOUBLE PRECISION QQ", kDeclaration},
      {statement, "      DIMENSION W(3)", kDeclaration},
      {statement, "      COMMON /MINE/ W", kDeclaration},
      {statement, "      PARAMETER (N8 = 3)", kDeclaration},
      {statement, "\tcharacter*8 s8", kDeclaration},
      {statement, "      REALX = 2.0", nullptr},
      {statement, "      DATA W8/1.0/", nullptr},
      {statement, "   10 FORMAT (I8)", nullptr},
      // After the program's last routine the user's own subprograms follow.
      {{}, "      SUBROUTINE MINE1(X)", nullptr, BlockPlace::after_routines},
      {{"      SUBROUTINE MINE2(X)"}, "78755 X = 1.0", nullptr, BlockPlace::after_routines},
      {{"      SUBROUTINE MINE3(X)", "      X = 1.0"}, "      END", nullptr, BlockPlace::after_routines},
      {{}, "     &+1", kContinues, BlockPlace::after_routines},
      // ... but no statement outside them, and no second main program.
      {{}, "      X = 1.0", kOutside, BlockPlace::after_routines},
      {{"C     mine"}, "   10 CONTINUE", kOutside, BlockPlace::after_routines},
      {{"      SUBROUTINE MINE4(X)", "      END"}, "      X = 1.0", kOutside, BlockPlace::after_routines},
      {{"      SUBROUTINE MINE5(X)", "      END", "      REAL FUNCTION F5(X)", "      F5 = X"}, "      END", nullptr,
       BlockPlace::after_routines},
      {{}, "      PROGRAM P2", "main.f has its main program already", BlockPlace::after_routines},
      {{"      SUBROUTINE MINE8(X)", "      X = 1.0"}, "      REAL Y8", kDeclaration, BlockPlace::after_routines},
      {{"      SUBROUTINE MINE9(X)", "      REAL Y9"}, "      Y9 = X", nullptr, BlockPlace::after_routines},
      {{}, "      PROGRAMX = 1.0", kOutside, BlockPlace::after_routines},
  };
  std::string program;  // each block taken, in a subroutine of its own, or after one
  for (const auto& c : cases) {
    const std::string shown = "[" + c.typed + "]";
    std::string typed;
    for (const auto& l : c.before) typed += l + "\n";
    // The first newline ends the tested line, and the empty line after it ends the block.
    Rig r(typed + c.typed + "\n\n");
    r.s.out.streams.select(Stream::routines);
    iadd(r.s, 0, "", c.place);
    std::vector<std::string> written;
    for (const auto& l : c.before) written.push_back(pad(l, 72));
    if (!c.reason) written.push_back(pad(c.typed, 72));
    EXPECT_EQ(r.routines(), written) << shown;
    const std::vector<std::string> screen = r.screen_lines();
    if (c.reason) {
      ASSERT_GE(screen.size(), 4u) << shown;
      EXPECT_EQ(screen[2], kLabelColumns) << shown;
      EXPECT_EQ(screen[3].rfind("|     " + std::string(c.reason), 0), 0u) << shown << " " << screen[3];
    } else {
      // An accepted block adds nothing to the reminder and the ruler.
      EXPECT_EQ(screen.size(), 2u) << shown;
      std::string block;
      for (const auto& l : written) block += l + "\n";
      const std::string name = "      subroutine t" + std::to_string(program.size()) + "(q8zq)\n";
      if (c.place == BlockPlace::in_routine) {
        program += name + block + "      end\n";
      } else {
        // The block stands after a routine that is already closed, and an end is added just when
        // the block has none. The trailing blank in the search relies on lines padded to 72
        // columns. A new row whose block has an END must therefore close all its units itself.
        program += name + "      end\n" + block + (block.find("      END ") == std::string::npos ? "      end\n" : "");
      }
    }
    EXPECT_EQ(r.unread(), "") << shown;
  }
  EXPECT_EQ(fortran_problems(program), "");
}

// After the program's last routine a subprogram of the user's own may not
// take the name of one of the program's routines, nor may a table function
// later take the name of the user's subprogram.
TEST(IaddLimits, AnOwnSubprogramTakesANameNoRoutineHas) {
  Rig r("      SUBROUTINE POSTPR(A)\n      subroutine rout(a)\n      a = 1.0\n      end\n\n");
  r.s.out.streams.select(Stream::routines);
  // The program's own routine is put before the call, so that its name is there to be found. It is
  // in lower case and the user's in capitals: the names are compared without regard to case.
  r.s.out.put_own("      subroutine postpr(tout,nsave,uout,neqn)");
  r.s.out.put_own("      end");
  iadd(r.s, 0, "", BlockPlace::after_routines);
  const std::vector<std::string> screen = r.screen_lines();
  ASSERT_GE(screen.size(), 4u);
  EXPECT_EQ(screen[2], kLabelColumns);
  EXPECT_EQ(screen[3], "|     POSTPR names a routine of main.f already: name yours otherwise");
  const std::vector<std::string> routine = r.routines();
  // The block goes on after the refused heading, and the second subprogram is written once.
  EXPECT_EQ(std::count(routine.begin(), routine.end(), pad("      subroutine rout(a)", 72)), 1);
  // The result is the reason for a refusal, or nothing when the name is granted. Should ROUT be
  // granted by mistake, value_or turns that into "taken", and the comparison fails with a readable
  // text.
  EXPECT_EQ(take_function_name(r.s, "ROUT  ", kTableFunctionKind, "ABCDEFGHOPQRSTUVWXYZ", {}).value_or("taken"),
            "ROUT names a routine of main.f already");
  EXPECT_FALSE(take_function_name(r.s, "QTAB  ", kTableFunctionKind, "ABCDEFGHOPQRSTUVWXYZ", {}));
}

// A block may not end with an IF ... THEN or a DO of its own open, which
// would take in the program's lines after it: the empty line is refused with
// the reason, and the block goes on.
TEST(IaddLimits, ABlockEndsWithItsConstructsClosed) {
  // Each script has two empty lines. The first comes while a construct is open and is refused,
  // then the closing line follows, and the second ends the block. In the DO 20 row the statement
  // with label 20 does the closing.
  const struct {
    std::string typed;
    const char* reason;
  } cases[] = {
      {"      IF (q8zq .GT. 0.0) THEN\n      q8zq = 1.0\n\n      END IF\n\n", "the block leaves an IF ... THEN open"},
      {"      DO 20 I = 1, 3\n\n   20 q8zq = q8zq + 1.0\n\n", "the block leaves its DO 20 open: type the line with label 20"},
      {"      DO WHILE (q8zq .LT. 1.0)\n\n      q8zq = 2.0*q8zq\n      END DO\n\n", "the block leaves a DO open"},
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.out.streams.select(Stream::routines);
    iadd(r.s, 0, "");
    const std::vector<std::string> screen = r.screen_lines();
    ASSERT_GE(screen.size(), 3u) << c.typed;
    // The reason comes directly after the ruler, without the line about label columns that goes
    // before other refusals, so it is looked for at 2 and not at 3.
    EXPECT_TRUE(screen[2].starts_with(std::string("|     ") + c.reason)) << c.typed << screen[2];
    EXPECT_EQ(r.unread(), "") << c.typed;
    std::string program = "      subroutine t8z(q8zq)\n";
    for (const std::string& l : r.routines()) program += l + "\n";
    EXPECT_EQ(fortran_problems(program + "      end\n"), "") << c.typed;
  }
}

// A block that stands after the routine's own executable statements takes no
// declaration; one before them (after the heading and declarations alone)
// does.
TEST(IaddLimits, ADeclarationOnlyBeforeTheRoutinesFirstStatement) {
  // The two rounds differ in one line of the routine, the assignment to y8z; the heading, the
  // IMPLICIT and the COMMON before it do not count as executable.
  for (const bool executing : {false, true}) {
    Rig r("      DOUBLE PRECISION QQ\n      QQ = 1.0\n\n");
    r.s.out.streams.select(Stream::routines);
    r.s.out.put_own("      subroutine t8z(x)");
    r.s.out.put_own("      implicit double precision (a-h,o-z)");
    r.s.out.put_own("      common/parm8z/ pi");
    if (executing) r.s.out.put_own("      y8z = 2.0*x");
    iadd(r.s, 0, "");
    const std::vector<std::string> routine = r.routines();
    EXPECT_EQ(std::count(routine.begin(), routine.end(), pad("      DOUBLE PRECISION QQ", 72)), executing ? 0 : 1);
    const std::vector<std::string> screen = r.screen_lines();
    // The size is tested first, because the round that accepts the declaration has too few screen
    // lines to index. The last check then ties the refusal to the executing round in both
    // directions.
    const bool refused = screen.size() > 3 && screen[2] == kLabelColumns &&
                         screen[3].starts_with("|     a declaration (a type, DIMENSION, COMMON, PARAMETER ...)");
    EXPECT_EQ(refused, executing);
  }
}

}  // namespace
}  // namespace talax::testing
