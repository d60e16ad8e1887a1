// Typed prompts: expressions, strings, PARAMETER integers and blocks of the
// user's FORTRAN; the screen lines and what each writes into the program.
#include <gtest/gtest.h>

#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";
const std::string kBlankExpression = "|----Illegal blank line. Enter constant or FORTRAN expression---|";
const std::string kTitle = "|----Enter title or name---------------|";
const std::string kBlankTitle = "|----Illegal blank line. Re-enter------|";
const std::string kDefault = "             (Press [RETURN] to default)";

TEST(PromptLines, Widths) {
  EXPECT_EQ(kExpression.size(), 65u);
  EXPECT_EQ(kBlankExpression.size(), 65u);
  EXPECT_EQ(kTitle.size(), 40u);
  EXPECT_EQ(kBlankTitle.size(), 40u);
}

TEST(Readex, BlankRefusedOrReturned) {
  Rig refused("\n   \n a+b\n");
  const Expression e = readex(refused.s, Blank::refused);
  EXPECT_EQ(e.line, pad(" a+b", 65));
  EXPECT_FALSE(e.blank);
  EXPECT_EQ(refused.screen_lines(), (std::vector<std::string>{kExpression, kBlankExpression, kBlankExpression}));

  Rig allowed("\n");
  const Expression b = readex(allowed.s, Blank::keeps_default);
  EXPECT_TRUE(b.blank);
  EXPECT_EQ(b.line, std::string(65, ' '));
  EXPECT_EQ(allowed.screen_lines(), (std::vector<std::string>{kExpression}));
}

struct PromptCase {
  const char* what;
  std::string name;
  Blank flag;
  std::string typed;
  std::vector<std::string> screen;
  std::vector<std::string> written;
};

class InvarTable : public ::testing::TestWithParam<PromptCase> {};

TEST_P(InvarTable, ScreenAndWrittenLines) {
  const PromptCase& c = GetParam();
  Rig r(c.typed);
  r.s.streams.select(Stream::body);
  invar(r.s, c.name, c.flag);
  EXPECT_EQ(r.screen_lines(), c.screen);
  EXPECT_EQ(r.body(), c.written);
  EXPECT_EQ(r.unread(), "");
}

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
        PromptCase{"a long expression is written in its full 65 columns", "F", Blank::refused,
                   std::string(64, 'a') + "bcdef\n", {"  F =", kExpression},
                   {"      F =", "     & " + std::string(64, 'a') + "b"}}));

class InstrTable : public ::testing::TestWithParam<PromptCase> {};

TEST_P(InstrTable, ScreenAndWrittenLines) {
  const PromptCase& c = GetParam();
  Rig r(c.typed);
  r.s.streams.select(Stream::body);
  instr(r.s, c.name, c.flag);
  EXPECT_EQ(r.screen_lines(), c.screen);
  EXPECT_EQ(r.body(), c.written);
  EXPECT_EQ(r.unread(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Instr, InstrTable,
    ::testing::Values(
        PromptCase{"blank keeps the default", "TITLE", Blank::keeps_default, "\n",
                   {"  TITLE =" + kDefault, kTitle}, {}},
        PromptCase{"an answer is quoted in 40 columns", "TITLE", Blank::keeps_default, "Heat flow\n",
                   {"  TITLE =" + kDefault, kTitle}, {"      TITLE = '" + pad("Heat flow", 40) + "'"}},
        PromptCase{"a required title re-asks blanks", "FNAME", Blank::refused, "\n\ndata.txt\n",
                   {"  FNAME =", kTitle, kBlankTitle, kBlankTitle}, {"      FNAME = '" + pad("data.txt", 40) + "'"}},
        PromptCase{"a longer answer is cut at 40", "T", Blank::refused, std::string(39, 'x') + "yz\n",
                   {"  T =", kTitle}, {"      T = '" + std::string(39, 'x') + "y'"}}));

struct InparmCase {
  std::string name;
  int lo, hi;
  std::string typed;
  int value;
  std::string range;  // the range phrase, unpadded
  int rejections;
  std::string statement;  // after "      PARAMETER ", unpadded
};

TEST(Inparm, Table) {
  const InparmCase cases[] = {
      {"NEQN", 1, 99, "4\n", 4, "in the range 1 to 99", 0, "(NEQN = 4)"},
      {"NXGRIDS", 2, 10000, "1\n120\n", 120, "in the range 2 to +INFINITY", 1, "(NXGRIDS = 120)"},
      {"LONGNAME", -10000, 10000, "-5\n", -5, "", 0, "(LONGNAM = -5)"},
      {"NSAVE", 0, 9, "10\nx\n0\n", 0, "in the range 0 to 9", 2, "(NSAVE = 0)"},
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.streams.select(Stream::body);
    EXPECT_EQ(inparm(r.s, c.name, c.lo, c.hi), c.value) << c.name;
    std::vector<std::string> screen = {"  " + c.name + " =",
                                       "|---- Enter an integer value " + pad(c.range, 37)};
    for (int k = 0; k < c.rejections; ++k) {
      screen.push_back("|---- Illegal input.  Re-enter integer " + pad(c.range, 37));
    }
    EXPECT_EQ(r.screen_lines(), screen) << c.name;
    // Only the PARAMETER statement: iread is called with a blank name. The
    // statement has trailing blanks up to column 38.
    EXPECT_EQ(r.body(), (std::vector<std::string>{"      PARAMETER " + pad(c.statement, 22)})) << c.name;
  }
}

TEST(Inparm, WhereTheCallerRefusesAValueTheWholePromptComesAgain) {
  Rig r("20000\n300\n");
  EXPECT_EQ(inparm_where(r.s, "NSAVE", 1, 10000, [](int n) { return n <= 1000; }), 300);
  const std::string range = pad("in the range 1 to +INFINITY", 37);
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{"  NSAVE =", "|---- Enter an integer value " + range,
                                                        "|---- Illegal input", "  NSAVE =",
                                                        "|---- Enter an integer value " + range}));
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{"      PARAMETER " + pad("(NSAVE = 300)", 22)}));
}

const std::string kQuestion1 = "  Do you want to write a FORTRAN block to define some parameters to be";
const std::string kRemember = " Remember to begin FORTRAN statements in column 7";
const std::string kRuler = "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|";

struct IaddCase {
  const char* what;
  int mode, level;
  std::string typed;
  std::vector<std::string> screen;
  std::vector<std::string> written;
  std::string unread;
};

TEST(Iadd, Table) {
  const std::string used = "   used in the definition of the initial values?";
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
      {"mode 0 asks nothing", 0, 2, "      x = 2\n" + std::string(72, 'y') + "cut\n\n", {kRemember, kRuler},
       {pad("      x = 2", 72), std::string(72, 'y')}, ""},
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    r.s.choices.block_level = c.level;
    r.s.streams.select(Stream::routines);
    iadd(r.s, c.mode, "the initial values");
    EXPECT_EQ(r.screen_lines(), c.screen) << c.what;
    EXPECT_EQ(r.routines(), c.written) << c.what;
    EXPECT_EQ(r.unread(), c.unread) << c.what;
  }
}

}  // namespace
}  // namespace talax::testing
