// Answers checked as FORTRAN, end to end through the binary: answers that
// would be cut, would not compile or would hide an intrinsic function are
// refused at their prompts or written in full; each run gives a program that
// compiles, and its echo.out replayed gives the same program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/oned_script.h"
#include "fixtures/zerod_script.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

const std::string kNotExpression = "|----Not a FORTRAN expression. Re-enter-------------------------|";
const std::string kTooLongExpression = "|----Too long: at most 1253 columns. Re-enter-------------------|";
const std::string kTooLongTitle = "|----Too long. Re-enter in 40 columns--|";
const std::string kPastColumn72 = "|----Columns 73 on are ignored by FORTRAN. Continue in column 6--------|";
const std::string kLabelColumns = "|----Statements begin in column 7; columns 1-5 hold a label------------|";
const std::string kIllegalVariable = "|---- Illegal variable name, re-enter in columns 1-3";
const std::string kIllegalParameter = "|---- Illegal parameter name, re-enter in columns 1-6";
const std::string kIllegalFunction = "|---- Illegal function name, re-enter in columns 1-6";

// A long initial value, as a user may type one: 239 columns.
std::string long_initial_value() {
  std::string e = "1.0";
  for (int k = 1; e.size() < 200; ++k) e += "+1.0*RK" + std::to_string(k % 10) + "*EXP(-PI)";
  e += "+1.0*RK1+1.";
  while (e.size() < 239) e += "0";
  return e;
}

// The statement lines of an answer: "     & " and 65 columns, then "     &"
// and 66 columns a line, trailing blanks trimmed as has_lines compares.
std::vector<std::string> continued(const std::string& answer) {
  std::vector<std::string> out{"     & " + answer.substr(0, 65)};
  for (std::size_t at = 65; at < answer.size(); at += 66) out.push_back("     &" + answer.substr(at, 66));
  for (auto& l : out) l.erase(l.find_last_not_of(' ') + 1);
  return out;
}

void expect_sound_and_replayed(const Outcome& o, int pauses) {
  ASSERT_EQ(o.status, 0) << o.diag << "\n--- screen tail:\n" << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  const Outcome again = run_binary("#\n" + std::string(pauses, '\n'), o.echo);
  ASSERT_EQ(again.status, 0) << again.diag;
  EXPECT_EQ(again.mainf, o.mainf);
  EXPECT_EQ(again.echo, o.echo);
}

bool screen_has(const Outcome& o, const std::vector<std::string>& lines) { return has_lines(o.screen, lines); }

TEST(FortranAnswers, EveryMendOfTheZeroDimensionalDialogueThroughTheBinary) {
  const std::string initial = long_initial_value();
  ASSERT_EQ(initial.size(), 239u);
  const std::string rk = "0.5*(1.0+" + std::string("2.0*PI+") + "SQ)" + std::string(50, ' ') + "+0.25";  // 74 columns
  ZeroDScript c = transient();
  c.extra_blocks = true;
  c.globals = {{"SQRT\nSQ", "X+\n2.0"},
               {"RK1", "(A+B\n" + rk},
               {"RK2", std::string(1254 / 2, '1') + "+" + std::string(1254 / 2 - 1, '2') + "\n" + "3.0"},
               {"RK3", "'abc'\nX.GT.1\n4.0"}, {"RK4", "1E38+1E38+1E38+1E38\n5.0"}, {"RK5", "6.0"}, {"RK6", "7.0"}, {"RK7", "8.0"}, {"RK8", "9.0"},
               {"RK9", "1.5"}, {"RK0", "2.5"}};
  c.names = {"EXP\nU"};
  c.coefficient_block = std::vector<std::string>{
      "Q = 2.0", "      q8zq = 2.0*RK1 + RK2 + RK3 + RK4 + RK5 + RK6 + RK7 + RK8 + RK9 + RK0 + 1.0",
      "      q8zq = 2.0*RK1", "\tq8zr = q8zq"};
  c.f = {"SQRT(U)+\n-q8zr*EXP(-U)"};
  c.initial = {initial};
  c.outputs = {table(1, std::string(41, 'H') + "\nHEAT EQUATION'S SOLUTION")};
  const Dialogue d = dialogue(c);
  const Outcome o = run_binary(d.terminal());
  expect_sound_and_replayed(o, d.pauses);

  // 4: refused with the point where each goes wrong, then read again.
  EXPECT_TRUE(screen_has(o, {kNotExpression, "|     X+", "|       ^ expected a constant, a name or ("}));
  EXPECT_TRUE(screen_has(o, {kNotExpression, "|     (A+B", "|         ^ expected an operator or )"}));
  EXPECT_TRUE(screen_has(o, {kNotExpression, "|     SQRT(U)+", "|             ^ expected a constant, a name or ("}));
  // 6: what is certainly not a number is refused: a character string, a
  // logical value.
  EXPECT_TRUE(screen_has(o, {kNotExpression, "|     'abc'", "|     ^ expected a number, not a character string"}));
  EXPECT_TRUE(screen_has(o, {kNotExpression, "|     X.GT.1", "|     ^ expected a number, not a logical value"}));
  // 7: a sum of constants past the REAL range, which the compiler refuses.
  EXPECT_TRUE(screen_has(o, {"|---- Illegal input", "|     1E38+1E38+1E38+1E38 is past the REAL range (3.4E38): the compiler refuses"}));
  // 1: never cut; 1254 columns are too long.
  EXPECT_TRUE(screen_has(o, {kTooLongExpression}));
  EXPECT_TRUE(has_lines(o.mainf, continued(rk)));
  EXPECT_TRUE(has_lines(o.mainf, continued(initial)));
  EXPECT_EQ(continued(initial).size(), 4u);
  // 2: an apostrophe doubled, a title of 41 columns refused.
  EXPECT_TRUE(screen_has(o, {kTooLongTitle}));
  EXPECT_TRUE(has_lines(o.mainf, {"      TITLE = 'HEAT EQUATION''S SOLUTION" + std::string(16, ' ') + "'"}));
  // 3: a statement from column 1 and a line past column 72 are refused and
  // not written; the next lines are.
  EXPECT_TRUE(screen_has(o, {kLabelColumns}));
  EXPECT_TRUE(screen_has(o, {kPastColumn72}));
  EXPECT_EQ(o.mainf.find("\nQ = 2.0"), std::string::npos);
  EXPECT_TRUE(has_lines(o.mainf, {"      q8zq = 2.0*RK1", "\tq8zr = q8zq"}));
  // 5: an unknown EXP and a parameter SQRT are refused, so the user's SQRT and EXP still compile.
  EXPECT_TRUE(has_lines(prescribed(o.screen), {" U1 =", kIllegalVariable, " U1 ="}));
  EXPECT_TRUE(screen_has(o, {" Parameter name = (type blank line to terminate)", kIllegalParameter}));
  EXPECT_TRUE(has_lines(o.mainf, {"     & -q8zr*EXP(-U)"}));
}

TEST(FortranAnswers, TableFunctionNamesAndCoefficientsOfTheOneDimensionalClasses) {
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    OneDScript d = method == 1 ? galerkin_script() : OneDScript{};
    const std::string longer = "-Uxx+1.0+" + std::string(70, '0') + "1.0*TAB(X)";
    if (method == 2) d.equations = {"n", "-Uxx+\n" + longer};
    d.table_functions = {"y", "EXP", "DSQRT", "alog10", "TAB", "5", "t.dat", "", "1", "n"};
    const Outcome o = run_binary(d.terminal());
    expect_sound_and_replayed(o, 0);
    EXPECT_TRUE(has_lines(prescribed(o.screen), {kIllegalFunction, " Function name =", kIllegalFunction, " Function name =",
                                     kIllegalFunction, " Function name ="}));
    if (method == 2) {
      EXPECT_TRUE(screen_has(o, {kNotExpression, "|     -Uxx+", "|          ^ expected a constant, a name or ("}));
      EXPECT_TRUE(has_lines(o.mainf, continued(longer)));
    }
  }
}

}  // namespace
}  // namespace talax::testing
