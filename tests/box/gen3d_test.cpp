// The three-dimensional class where the golden files do not look: what the
// screen says and refuses, and properties of the program that hold for
// every answer of a kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/box_script.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

using Answers = BoxScript::Answers;

TEST(Gen3dFaces, PeriodicFacesAndFacesOfOneGridLineSayWhyNothingIsAsked) {
  BoxScript d = gen3d_script();
  d.grids = {"2", "0", "1", "1", "0", "2", "0", "1"};  // one P2-grid line
  d.periodicity = {"1"};
  d.boundary = {"", "", "", "", "u-1", "u"};  // pauses on faces 1 to 4
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "\n\n   IPERDC = 1, so periodic boundary conditions set automatically\n"), 2);
  EXPECT_EQ(count_of(o.screen, "\n\n   No boundary conditions required on this face\n"), 2);
  EXPECT_EQ(count_of(o.mainf, "C        PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)"), 2);
  EXPECT_EQ(count_of(o.mainf, "C        NO BOUNDARY CONDITIONS REQUIRED ON THIS FACE"), 2);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

TEST(Gen3dOutputGrid, WithoutASecondCountOnlyTablesAndNoThirdCount) {
  BoxScript d = gen3d_script();
  // NP3 must be 0 then (1 is refused); the menu refuses 2.
  d.output_grid = {"3", "0", "1", "0", "      p1out8z(0,0,0) = 0", ""};
  d.output = {"2", "1", "1", "", "0"};
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_NE(o.screen.find("|---- Enter an integer value in the range 0 to 0"), std::string::npos);
  EXPECT_NE(o.screen.find("|---- Enter an integer value in the range 0 to 1"), std::string::npos);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 0 to "), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"      npts8z = np1+1"}));
  EXPECT_EQ(o.mainf.find("call dqsvx3("), std::string::npos);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

TEST(Gen3dOutputGrid, TheLinePlotsOfASteadyProblemHaveNoTimeChoice) {
  BoxScript d = gen3d_script();
  d.output = {"6", "1", "4", "3", "1", "0.5", "1", "0.5", "", "", "", "0"};  // 4 refused
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 3"), 1);
  EXPECT_TRUE(has_lines(o.mainf, {"C        P3 IS VARIABLE", "      ics8z = 3"}));
}

TEST(Gen3dFiniteDifferences, AskedOnlyForANonlinearProblemWithoutTransformation) {
  struct Case {
    const char* itrans;
    bool asked;
  };
  for (const Case c : {Case{"0", true}, Case{"1", false}, Case{"-3", false}}) {
    BoxScript d = gen3d_script();
    d.itrans = {c.itrans};
    if (std::string(c.itrans) == "-3") d.itrans = {"-3", "p1", "p2", "p3"};
    d.problem = {"1", "n", ""};
    if (c.asked) d.fdiff = {"y"};
    d.initial = {"", "n"};
    const Outcome o = run(d.terminal());
    ASSERT_EQ(o.status, 0) << c.itrans << o.diag;
    EXPECT_EQ(o.screen.find("   MESSAGE 27 ") != std::string::npos, c.asked) << c.itrans;
    EXPECT_TRUE(has_lines(o.mainf, {"      FDIFF = .TRUE."})) << c.itrans;
    EXPECT_EQ(o.mainf.find(".and.j8z.eq."), std::string::npos) << "no partial derivatives";
  }
}

TEST(Gen3dPrecision, SingleGivesTheSameSolverCallWithABlankForItsD) {
  BoxScript d = gen3d_script();
  const Outcome twice = run(d.terminal());
  d.precision = {"n"};
  const Outcome single = run(d.terminal());
  ASSERT_EQ(single.status, 0) << single.diag;
  const std::string dbl = statement(twice.mainf, "      call dqsv3x(");
  const std::string sgl = statement(single.mainf, "      call  qsv3x(");
  EXPECT_EQ(dbl.size(), 271u);
  EXPECT_EQ(sgl.size(), 271u);
  EXPECT_EQ(sgl.substr(6), dbl.substr(6));
  EXPECT_EQ(single.mainf.find("dqsv"), std::string::npos) << "every library name in single precision";
  EXPECT_EQ(fortran_problems(single.mainf), "");
}

TEST(Gen3dTableFunctions, ANameOfIntegerTypeABlankOrTheProgramsOwnIsRefused) {
  BoxScript d = gen3d_script();
  d.table_functions = {"y", "KAPPA", "", "u8z", "TAB", "17", "tab.dat", "", "1", "n"};
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(prescribed(o.screen), "|---- Illegal function name, re-enter in columns 1-6\n Function name =\n"), 3);
  EXPECT_TRUE(has_lines(o.mainf, {"      function TAB   (p1,p2,p3)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      TAB    = dqsvex(fname,iset,work,nwork,kdeg,p1,p2,p3)"}));
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

TEST(Gen3dTransformation, OnlyThreeAndMinusThreeAskForTheMapping) {
  for (const char* itrans : {"0", "1", "2", "-1", "-2"}) {
    BoxScript d = gen3d_script();
    d.itrans = {itrans};
    const Outcome o = run(d.terminal());
    ASSERT_EQ(o.status, 0) << itrans << o.diag;
    const auto lines = trimmed_lines(o.mainf);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "      subroutine tran8z(itrans,p1,p2,p3)") ++at;
    ASSERT_LT(at + 9, lines.size());
    // Heading, implicit statement, /dqsv41/ (3 lines), parm8z, the box of
    // message 342 (3 lines), the assignment, return, end.
    EXPECT_EQ(lines[at + 9], "      ITRANS = " + std::string(10 - std::string(itrans).size(), ' ') + itrans);
    EXPECT_EQ(lines[at + 10], "      return");
    EXPECT_EQ(lines[at + 11], "      end");
  }
}

// The output array uout(0:np1,0:np2,0:np3,4,neqn,0:nsave) sits in a COMMON
// block of the main program: a count that would make it larger than the
// compiler declares is refused at its prompt, and the largest accepted one
// compiles.
TEST(Gen3dOutputGrid, CountsWhoseOutputArraysCouldNotBeDeclaredAreRefused) {
  const Answers bounds{"", "", "", "", "", ""};
  struct Case {
    const char* what;
    bool single;
    bool transient;
    Answers counts;  // NP1, NP2, NP3 (the refused one, then the accepted one)
    Answers nsave;
    std::vector<std::string> parameters;
  };
  const Case cases[] = {
      {"NP3, double precision", false, false, {"2000000", "2000000", "18014", "18013"}, {},
       {"      PARAMETER (NP3 = 18013)"}},
      {"NP3, single precision", true, false, {"2000000", "2000000", "36028", "36027"}, {},
       {"      PARAMETER (NP3 = 36027)"}},
      {"NP2 before NP3 is asked", false, false, {"2147483647", "2147483647", "1000", "1"}, {},
       {"      PARAMETER (NP2 = 1000)", "      PARAMETER (NP3 = 1)"}},
      {"NSAVE", false, true, {"10000", "10000", "10000"}, {"144071", "144070"},
       {"      PARAMETER (NSAVE = 144070)"}},
  };
  for (const Case& c : cases) {
    BoxScript d = gen3d_script();
    if (c.single) d.precision = {"n"};
    if (c.transient) {
      d.problem = {"2", "", "1", "y", "y", "", "10", "n"};
      d.equations = {"n", "1", "uxx+uyy+uzz"};
      d.initial = {"", "n", "n"};
    }
    d.output_grid = c.counts;
    d.output_grid.insert(d.output_grid.end(), bounds.begin(), bounds.end());
    d.saved = c.nsave;
    const Outcome o = run(d.terminal());
    ASSERT_EQ(o.status, 0) << c.what << o.diag;
    EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 1) << c.what;
    for (const std::string& l : c.parameters) EXPECT_TRUE(has_lines(o.mainf, {l})) << c.what << ": " << l;
    EXPECT_EQ(fortran_problems(o.mainf), "") << c.what;
  }
}

// Statement labels are written in 5 columns and run from 78755 to 99999; the
// number of a cross-section contour or vector plot in 4 columns. An option
// that would need more is refused, the others stay open. (Not compiled here:
// gfortran takes minutes over these programs of 300000 lines and more.)
TEST(Gen3dOutputMenu, AnOptionWhoseLabelsOrPlotNumberNoLongerFitIsRefused) {
  struct Case {
    const char* what;
    Answers plot;  // repeated `times`
    int times;
    Answers then;  // two refused options among them
    std::string last;
    std::string overflow;
  };
  const Case cases[] = {
      // 7081 one-dimensional plots take three labels each, 21243 of the 21244
      // after the problem loop's; then a line plot is refused, a table takes
      // the last label, and a second table is refused.
      {"labels", {"6", "1", "1", "1", "0.5", "1", "0.5", "", "", ""}, 7081, {"6", "1", "1", "", "1", "0"},
       "99999 continue", "***** continue"},
      // 9999 cross-section contour plots; then contour and vector plots are
      // refused, a table is still written.
      {"plot numbers", {"4", "1", "1", "1", "0.5", "0", "n", "", "", "n", ""}, 9999, {"4", "5", "1", "1", "", "0"},
       "      ical8z = 9999", "ical8z = ****"},
  };
  for (const Case& c : cases) {
    BoxScript d = gen3d_script();
    d.output = {};
    for (int k = 0; k < c.times; ++k) d.output.insert(d.output.end(), c.plot.begin(), c.plot.end());
    d.output.insert(d.output.end(), c.then.begin(), c.then.end());
    const Outcome o = run(d.terminal());
    ASSERT_EQ(o.status, 0) << c.what << o.diag;
    EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2) << c.what;
    EXPECT_TRUE(has_lines(o.mainf, {c.last})) << c.what;
    EXPECT_EQ(o.mainf.find(c.overflow), std::string::npos) << c.what;
    EXPECT_TRUE(has_lines(o.mainf, {"C        *******TABULAR OUTPUT"})) << c.what;
  }
}

}  // namespace
}  // namespace talax::testing
