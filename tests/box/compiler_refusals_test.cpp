// Answers of the two-dimensional collocation dialogue whose constant parts
// the compiler itself would refuse: asked again with the reason, the run
// going on to a program that compiles.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/box_script.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

TEST(BoxCompilerRefusals, AConstantPartTheCompilerRefusesIsAskedAgainWithTheReason) {
  BoxScript d = gen2dc_script();
  d.grids = {"3", "0.0", "SQRT(2)", "SQRT(2.0)/2", "1.0", "3", "0.0", "", "1.0"};  // P1GRID(2) refused once
  d.equations = {"n", "Uxx+Uyy+1/0", "Uxx+Uyy+1.0"};                            // F refused once
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_TRUE(has_lines(o.screen, {"|----Enter constant or FORTRAN expression-----------------------|",
                                   "|---- Illegal input",
                                   "|     SQRT(2) does not compile: SQRT takes no INTEGER argument; write 2.0 for 2",
                                   "  P1GRID(NP1GRID) ="}));
  EXPECT_TRUE(has_lines(o.screen, {"|---- Illegal input", "|     1/0 does not compile: a division by zero"}));
  EXPECT_EQ(o.mainf.find("SQRT(2) "), std::string::npos);
  EXPECT_EQ(o.mainf.find("1/0"), std::string::npos);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  // The refused lines are in echo.out, and it replays the same program.
  EXPECT_EQ(run_replay_given(o.echo).mainf, o.mainf);
}

// A number written as a function or an array: an unknown, a name it
// brings, a global parameter, the coordinates and time of the routine. The
// compiler refuses the first ones and reads X(1) as a call of a function X
// that nothing defines. A table function named later, the FORTRAN functions
// and the arrays of the program keep their parentheses.
TEST(BoxCompilerRefusals, ANumberWrittenAsAFunctionOrAnArrayIsAskedAgain) {
  BoxScript d = gen3d_script();
  d.globals = {"AB", "2.0", ""};
  d.grids = {"2", "AB(1)", "0", "1", "2", "0", "1", "2", "0", "1"};
  d.equations = {"n",          "uxx+uyy+uzz+u(x,y,z)", "uxx(1)+uyy+uzz", "uxx+uyy+uzz+AB(2)",
                 "uxx+uyy+z(1)", "uxx+uyy+uzz+t(0)",   "uxx+uyy+uzz+p3(1)",
                 "uxx+uyy+uzz+SQRT(AB)+TAB(P1,P2,P3)"};
  d.table_functions = {"y", "TAB", "20", "tab.dat", "", "1", "n"};
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  for (const char* why : {"|     AB is no function or array: it names the global parameter AB",
                          "|     U is no function or array: it names the unknown U",
                          "|     Z is no function or array: the routine holds the coordinate Z",
                          "|     T is no function or array: the routine holds the time T",
                          "|     P3 is no function or array: the routine holds the parameter P3"}) {
    EXPECT_TRUE(has_lines(o.screen, {"|---- Illegal input", why})) << why;
  }
  EXPECT_NE(o.screen.find("|     UXX is no function or array: the unknown U already names its derivative\n|     Uxx\n"),
            std::string::npos);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 7);
  EXPECT_NE(o.mainf.find("uxx+uyy+uzz+SQRT(AB)+TAB(P1,P2,P3)"), std::string::npos);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

// A kind after a constant is a number or a name that a PARAMETER defines;
// no line of the program has DP or WP, and the user's blocks come after
// the declarations.
TEST(BoxCompilerRefusals, AKindNothingDefinesIsAskedAgain) {
  BoxScript d = gen2dc_script();
  d.grids = {"3", "0.0", "0.5_DP", "", "1.0", "3", "0.0", "", "1.0"};
  d.equations = {"n", "Uxx+Uyy+1.0_wp", "Uxx+Uyy+1.0_8"};
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  for (const char* kind : {"DP", "WP"}) {
    EXPECT_TRUE(has_lines(o.screen, {"|---- Illegal input", std::string("|     the kind ") + kind +
                                                               " of a constant is not defined where this expression stands:"}))
        << kind;
  }
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2);
  EXPECT_NE(o.mainf.find("Uxx+Uyy+1.0_8"), std::string::npos);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

// The specific FORTRAN functions take one precision: in a double
// precision program the coordinates, unknowns and global parameters are
// double precision, in a single precision one REAL.
TEST(BoxCompilerRefusals, ASpecificFunctionOfTheOtherPrecisionIsAskedAgain) {
  BoxScript dbl = gen2dc_script();
  dbl.equations = {"n", "Uxx+Uyy+ALOG(X+2.0)", "Uxx+Uyy+LOG(X+2.0)"};
  dbl.boundary = {"SIGN(1.0,U)", "SIGN(1.0D0,U)", "U", "Ux", "Uy"};
  BoxScript sgl = gen2dc_script();
  sgl.precision = {"n"};
  sgl.equations = {"n", "Uxx+Uyy+DSQRT(X+1.0)", "Uxx+Uyy+SQRT(X+1.0)"};
  const Outcome d = run(dbl.terminal()), s = run(sgl.terminal());
  ASSERT_EQ(d.status, 0) << d.diag;
  ASSERT_EQ(s.status, 0) << s.diag;
  EXPECT_TRUE(has_lines(d.screen, {"|---- Illegal input",
                                   "|     ALOG(X+2.0) does not compile: ALOG takes no DOUBLE PRECISION argument"}));
  EXPECT_TRUE(has_lines(d.screen, {"|---- Illegal input",
                                   "|     SIGN(1.0,U) does not compile: the arguments of SIGN mix REAL and DOUBLE"}));
  EXPECT_TRUE(has_lines(s.screen, {"|---- Illegal input",
                                   "|     DSQRT(X+1.0) does not compile: DSQRT takes no REAL argument"}));
  EXPECT_EQ(count_of(d.screen, "|---- Illegal input\n") + count_of(s.screen, "|---- Illegal input\n"), 3);
  EXPECT_EQ(fortran_problems(d.mainf), "");
  EXPECT_EQ(fortran_problems(s.mainf), "");
}

// A complex constant is made of constants: a coordinate, a global
// parameter or a name no line of the routine has is none, in a program of
// either precision; one of numbers is taken.
TEST(BoxCompilerRefusals, AComplexConstantOfVariablesIsAskedAgain) {
  for (const bool dbl : {true, false}) {
    BoxScript d = gen2dc_script();
    if (!dbl) d.precision = {"n"};
    d.globals = {"AB", "(NEQNMX,2)", ""};  // a PARAMETER of the main program makes a constant
    d.equations = {"n", "Uxx+Uyy+(X,Y)", "Uxx+Uyy+(-AB, 1.0)", "Uxx+Uyy+2*(1.0,QQ)", "Uxx+Uyy+(1.0,-2.0)"};
    const Outcome o = run(d.terminal());
    ASSERT_EQ(o.status, 0) << o.diag;
    for (const char* why : {"|     (X,Y) does not compile: X is no named constant here, and only constants",
                            "|     (-AB,1.0) does not compile: AB is no named constant here, and only",
                            "|     (1.0,QQ) does not compile: QQ is no named constant here, and only"}) {
      EXPECT_TRUE(has_lines(o.screen, {"|---- Illegal input", why})) << why;
    }
    EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 3);
    EXPECT_NE(o.mainf.find("Uxx+Uyy+(1.0,-2.0)"), std::string::npos);
    EXPECT_NE(o.mainf.find("(NEQNMX,2)"), std::string::npos);
    EXPECT_EQ(fortran_problems(o.mainf), "");
  }
}

}  // namespace
}  // namespace talax::testing
