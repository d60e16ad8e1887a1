// The 1D collocation class end to end with the fixture catalogue (message N
// is the line "MESSAGE N"): the main program and routines it writes for each
// problem type, several unknowns, periodic ends, the output grid, the output
// sections, table functions, precision, GUI mode and the replay of the log.
// Every program written here must compile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dialogue/names.h"
#include "classes/oned/oned_names.h"
#include "tests/support/harness.h"
#include "tests/support/identifiers.h"
#include "tests/support/oned_script.h"

namespace talax::testing {
namespace {

// The script's own default answers: a steady, linear problem in one unknown U. Tests start from it
// and replace the groups of answers they are about.
OneDScript collocation() { return OneDScript{}; }

// The boundary routine of one unknown U up to its endpoint branches.
std::vector<std::string> boundary_head() {
  // The periodic test compares the whole routine with this list, so order and spacing count here.
  // The last line sets gd8z to 0.0 before the branches, which is what a condition left blank
  // returns.
  return {"      subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)",
          "      implicit double precision (a-h,o-z)",
          "      parameter (neqnmx=  99)",
          "      dimension uu8z(3,neqnmx)",
          "C        un8z(1,I),un8z(2,I) hold the (rarely used) values",
          "C        of UI,UIx from the previous iteration or time step",
          "      common /dqsv4x/ un8z(3,neqnmx)",
          "      double precision none",
          "      common/parm8z/ pi",
          "      none = dqsvlx(2)",
          "      U  = uu8z(1, 1)",
          "      Ux = uu8z(2, 1)",
          "      if (j8z.eq.0) gd8z = 0.0"};
}

// Steady-state, nonlinear, with the derivatives asked (FDIFF false).
OneDScript steady_nonlinear() {
  // In the equations the first answer declines a user block, then come F and its derivatives by U,
  // Ux and Uxx. Each end of the boundary takes three answers in the same way: G and its
  // derivatives by U and Ux. A blank derivative is written as a commented-out assignment.
  OneDScript d;
  d.problem = {"1", "n", ""};
  d.fdiff = {"n"};
  d.equations = {"n", "-Uxx+U*U", "2*U", "", "-1"};
  d.initial = {"0.5", "n"};
  d.boundary = {"U", "1", "", "U-1", "", ""};
  return d;
}

// Time-dependent, linear, without adaptive steps.
OneDScript time_dependent() {
  // The blank second answer keeps the default of T0, and 1.0 is TF. The later answers switch off
  // ADAPT, switch on NOUPDT, give 10 steps and decline CRANKN. In the equations the blank is the
  // coefficient C, asked before F.
  OneDScript d;
  d.problem = {"2", "", "1.0", "y", "n", "y", "10", "n"};
  d.equations = {"n", "", "Uxx"};
  d.initial = {"sin(pi*x)", "n", "n"};
  d.saved = {"4"};
  return d;
}

// Eigenvalue problem with a real eigenvalue (message 12 pauses).
OneDScript eigenvalue() {
  // The blank after the 3 answers the pause. The n chooses a real eigenvalue; a y there brings one
  // more question, because the starting value then has two parts. In the equations F is followed
  // by RHO.
  OneDScript d;
  d.problem = {"3", "", "n", "", ""};
  d.equations = {"n", "-Uxx", "1.0"};
  d.initial = {"", "n"};
  return d;
}

// ---------------------------------------------------------------------------
// The whole program of the default dialogue is the golden file
// tests/golden/gen1dc/steady_linear, screen included.

TEST(Gen1dcProgram, HeadLinesKeepTheirLengthAndScratchLinesHave79Columns) {
  // The untrimmed lines are compared here, since trailing blanks are what this test is about.
  const Outcome o = generate(collocation());
  const auto lines = lines_of(o.mainf);
  // PARAMETER statements from a typed size fill 38 columns.
  for (const char* head :
       {"      implicit double precision (a-h,o-z)", "      PARAMETER (NXGRID = 3)          ",
        "      PARAMETER (NX =          5)", "      common/parm8z/ pi"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), head), lines.end()) << head;
  }
  // The COMMON statement is the border: what stands before it is written at its own length, and
  // what follows it has 79 columns. The loop starts one line later because the COMMON statement
  // itself is still unpadded.
  const auto start = std::find(lines.begin(), lines.end(), "      common/parm8z/ pi");
  ASSERT_NE(start, lines.end());
  for (auto it = start + 1; it != lines.end(); ++it) EXPECT_EQ(it->size(), 79u) << *it;
}

// ---------------------------------------------------------------------------
// Problem types.

struct TypeCase {
  const char* name;
  OneDScript script;
  std::vector<std::vector<std::string>> present;  // blocks of lines in main.f
  // Compared with whole lines after trimming, not searched for as a part. An entry such as "
  // NOUT =" therefore means the form whose value follows on a continuation line, and does not rule
  // out "      NOUT = NSTEPS".
  std::vector<std::string> absent;                // lines nowhere in main.f
};

// The table gives one test for each problem type, named after the case, so a failure tells which
// type is broken without reading the block.
class Gen1dcProblemType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(Gen1dcProblemType, WritesItsSettingsAndRoutines) {
  const TypeCase& c = GetParam();
  const Outcome o = generate(c.script);
  for (const auto& block : c.present)
    EXPECT_TRUE(has_lines(o.mainf, block)) << c.name << ": " << block.front();
  // Lines in the body are padded with blanks. Without the trimming no entry of the absent list
  // could equal one of them, and this half of the test would pass whatever the program holds.
  const auto lines = trimmed_lines(o.mainf);
  for (const auto& l : c.absent) {
    EXPECT_EQ(std::find(lines.begin(), lines.end(), l), lines.end()) << c.name << ": " << l;
  }
}

// The present blocks hold what a type must write, and the absent lines are settings that belong to
// another type. A blank answer can be followed through the table: F.Ux is left blank in the
// nonlinear script, so its assignment appears with a C in column 1 and kCommentedOut below it,
// while F.U shows the typed 2*U. The keys tell the entries apart: C of the time-dependent problem
// has -101 and F has 1.
INSTANTIATE_TEST_SUITE_P(
    Gen1dc, Gen1dcProblemType,
    ::testing::Values(
        TypeCase{
            "SteadyLinear",
            collocation(),
            {{"      PARAMETER (NSAVE = 1)"},
             {"C        SOLUTION SAVED EVERY NOUT ITERATIONS", "      NOUT = NSTEPS"},
             {"      deallocate (iwrk8z,rwrk8z)", "C        *******read from restart file to array ures8z"}},
            {"      FDIFF = .TRUE.", "C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED"}},
        TypeCase{"SteadyNonlinear",
                 steady_nonlinear(),
                 {{"      LINEAR = .FALSE."},
                  cat({box(24), {"      NSTEPS = 15"}, box(27), {"      FDIFF = .FALSE."}, box(28)}),
                  {"                else", defined("F.U"),
                   "      if (i8z.eq.    1.and.j8z.eq.    1) yd8z =", "     & 2*U", defined("F.Ux"),
                   "C     if (i8z.eq.    1.and.j8z.eq.    2) yd8z =", kCommentedOut, defined("F.Uxx"),
                   "      if (i8z.eq.    1.and.j8z.eq.    3) yd8z =", "     & -1", "                endif"},
                  cat({{"      u8z = 0.0"},
                       box(95),
                       {defined("U0"), "      if (i8z.eq.    1) u8z =", "     & 0.5", "      return"}}),
                  cat({box(74),
                       {"      NBINT =          0", "      lsqfit = .false."},
                       box(48),
                       {"      RESTRT = .FALSE.",
                        "C     GRIDID = .FALSE. IF FINITE ELEMENT GRID CHANGES BETWEEN DUMP, RESTART",
                        "      GRIDID = .TRUE."},
                       box(159)}),
                  {"                          else", defined("G.U"),
                   "      if (i8z.eq.    1.and.j8z.eq.    1) gd8z =", "     & 1", defined("G.Ux"),
                   "C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =", kCommentedOut,
                   "                          endif"},
                  {"      deallocate (iwrk8z,rwrk8z)",
                   "C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED",
                   "C      IF (.NOT.NCON8Z) GO TO 78755",
                   "C        *******read from restart file to array ures8z"},
                  box(150)},
                 {"      if (itype.eq.4) go to 78755", "      NOUT ="}},
        TypeCase{
            "TimeDependent",
            time_dependent(),
            {{"C        *******TIME-DEPENDENT PROBLEM", "      itype = 2"},
             cat({{"      ADAPT = .FALSE.", "      TOLER(1) = 0.01"},
                  box(20),
                  {"      NOUPDT = .TRUE."},
                  box(22),
                  {"      NSTEPS =", "     & 10", "      dt = (tf-t0)/max(nsteps,1)"},
                  box(65),
                  {"      CRANKN = .FALSE.", "      FDIFF = .FALSE."},
                  box(28),
                  {"      NINT =          0"}}),
             cat({box(154),
                  {"                if (j8z.eq.0) then", "      yd8z = 0.0", defined("C"),
                   "C     if (i8z.eq. -101) yd8z =", kCommentedOut, defined("F"),
                   "      if (i8z.eq.    1) yd8z =", "     & Uxx", "                else",
                   "                endif"}}),
             cat({box(96), {defined("U0"), "      if (i8z.eq.    1) u8z =", "     & sin(pi*x)"}}),
             cat({{"      NBINT =          0"}, box(158), {"      LSQFIT = .FALSE."}, box(48)}),
             cat({box(53), {"      PARAMETER (NSAVE = 4)", "      common/parm8z/ pi"}}),
             {"      deallocate (iwrk8z,rwrk8z)", "C        *******read from restart file to array ures8z"}},
            {"      NOUT = NSTEPS", "      lsqfit = .false.", "      FDIFF = .TRUE."}},
        TypeCase{"Eigenvalue",
                 eigenvalue(),
                 {cat({{"C        *******EIGENVALUE PROBLEM"},
                       box(12),
                       {"      ITYPE = 3", "C", "C      P8Z = 0.0", "      linear = .true."}}),
                  {"      parameter (neqnmx=  99)", "      parameter (NEQN=   1)",
                   "C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values"},
                  {defined("F"), "      if (i8z.eq.    1) yd8z =", "     & -Uxx", defined("RHO"),
                   "      RHO =", "     & 1.0", "      call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)",
                   "                else", "                endif"},
                  cat({{"      u8z = dqsvxx()"},
                       box(94),
                       {defined("U0"), "C     if (i8z.eq.    1) u8z =", kCommentedOut, "      return"}}),
                  cat({{"      NBINT =          0", "      lsqfit = .false."}, box(48)}),
                  {"      deallocate (iwrk8z,rwrk8z)", "      if (itype.eq.4) go to 78755",
                   "C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED",
                   "C      IF (.NOT.ECON8Z) GO TO 78755",
                   "C        *******read from restart file to array ures8z"},
                  {"C        SOLUTION SAVED EVERY NOUT ITERATIONS", "      NOUT = NSTEPS"},
                  box(146)},
                 {"      dimension rho(neqn,neqn)", "      FDIFF = .TRUE."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gen1dcProblemTypes, OnlyNonlinearProblemsAskForFiniteDifferences) {
  // These three scripts are linear, so the question of message 27 does not come up and FDIFF is
  // written as .FALSE. without an answer.
  for (const OneDScript& d : {collocation(), time_dependent(), eigenvalue()}) {
    const Outcome o = generate(d);
    EXPECT_EQ(count_of(o.screen, "MESSAGE 27 "), 0);
    EXPECT_TRUE(has_lines(o.mainf, {"      FDIFF = .FALSE."}));
  }
  // With FDIFF true the dialogue skips the derivatives, so their answers must leave the script as
  // well. Left in, they would be read by the prompts that come next. What remains is F, and one G
  // for each end.
  OneDScript fd = steady_nonlinear();
  fd.fdiff = {"y"};
  fd.equations = {"n", "-Uxx+U*U"};
  fd.boundary = {"U", "U-1"};
  const Outcome o = generate(fd);
  EXPECT_TRUE(has_lines(o.mainf, cat({box(27), {"      FDIFF = .TRUE."}})));
  // The library differences the derivatives: none are asked or written.
  EXPECT_EQ(count_of(o.mainf, ".and.j8z.eq."), 0);
  // The else branches for the derivatives are still written, but with nothing between else and
  // endif.
  EXPECT_TRUE(has_lines(o.mainf, {"     & -Uxx+U*U", "                else", "                endif"}));
  EXPECT_TRUE(has_lines(o.mainf,
                        {"     & U-1", "                          else", "                          endif"}));
}

TEST(Gen1dcProblemTypes, RestartAsksWhetherTheGridStaysTheSame) {
  OneDScript d = steady_nonlinear();
  // The blank is the initial value of U, the y sets RESTRT and the n answers the question about
  // the grid. That question comes after a yes; when RESTRT is false, GRIDID is set to .TRUE.
  // without being asked.
  d.initial = {"", "y", "n"};
  const Outcome o = generate(d);
  EXPECT_TRUE(
      has_lines(o.mainf, cat({box(48), {"      RESTRT = .TRUE."}, box(97), {"      GRIDID = .FALSE."}})));
}

TEST(Gen1dcProblemTypes, AnswersOutOfRangeAreAskedAgain) {
  OneDScript d = collocation();
  // The 4 and the 0 are refused and the 1 is taken, which makes two messages for the range 1 to 3.
  // In the same way the 2 for IPERDC gives one message before the 0 is taken.
  d.problem = {"4", "0", "1", "y"};
  d.periodicity = {"2", "0"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 3"), 2);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 0 to 1"), 1);
}

// ---------------------------------------------------------------------------
// Several unknowns.

TEST(Gen1dcUnknowns, TwoUnknownsNumberTheirLabelsAndPickTheSecondMessageVariant) {
  // For each equation the answers run along its row of C and end with F: C(1,1) = 1, C(1,2) blank,
  // F1, then C(2,1) blank, C(2,2) = 2, F2. The integrals are one integrand and then no boundary
  // integral. The four boundary answers are G1 and G2 at the first end, then at the second.
  OneDScript d = time_dependent();
  d.neqn = {"2"};
  d.names = {"U", "V"};
  d.integrals = {"1", "U*V", "0"};
  d.equations = {"n", "1", "", "Uxx+V", "", "2", "Vxx"};
  d.initial = {"", "", "n", "n"};
  d.boundary = {"U", "V", "Ux", "Vx"};
  d.output_modifier = {"", "", "", ""};
  const Outcome o = generate(d);
  // The first index of uu8z is 1 for the value, 2 for the first and 3 for the second derivative;
  // the second index is the number of the unknown.
  EXPECT_TRUE(has_lines(o.mainf, {"      U  = uu8z(1, 1)", "      Ux = uu8z(2, 1)", "      Uxx= uu8z(3, 1)",
                                  "      V  = uu8z(1, 2)", "      Vx = uu8z(2, 2)", "      Vxx= uu8z(3, 2)",
                                  "                          if (i8z.eq.0) then"}));
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({box(139), {defined("INTEGRAL"), "      if (kint8z.eq.    1) yd8z =", "     & U*V"}, box(143)})));
  // The key of C(i,j) is -(100*i + j), so C(2,1) has -201, and F of equation i has the key i.
  // Being negative, the keys of C cannot meet those of F. The two blank entries stay in the
  // routine as comments, and yd8z = 0.0 above them gives their value.
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({box(155), {"                if (j8z.eq.0) then", "      yd8z = 0.0", defined("C(1,1)"),
                      "      if (i8z.eq. -101) yd8z =",     "     & 1",         defined("C(1,2)"),
                      "C     if (i8z.eq. -102) yd8z =",     kCommentedOut,      defined("F1"),
                      "      if (i8z.eq.    1) yd8z =",     "     & Uxx+V",     defined("C(2,1)"),
                      "C     if (i8z.eq. -201) yd8z =",     kCommentedOut,      defined("C(2,2)"),
                      "      if (i8z.eq. -202) yd8z =",     "     & 2",         defined("F2"),
                      "      if (i8z.eq.    2) yd8z =",     "     & Vxx",       "                else"}})));
  EXPECT_TRUE(has_lines(o.mainf, {defined("U0"), "C     if (i8z.eq.    1) u8z =", kCommentedOut,
                                  defined("V0"), "C     if (i8z.eq.    2) u8z =", kCommentedOut}));
  // Message 161 is the form for two unknowns. The same place has 160 for one unknown and 163 for
  // ten.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(161), {"            if (ifac8z.eq. 1) then"}})));
  EXPECT_TRUE(has_lines(o.mainf, {defined("G1"), "      if (i8z.eq.    1) gd8z =", "     & Ux", defined("G2"),
                                  "      if (i8z.eq.    2) gd8z =", "     & Vx"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(167), {"C        DEFINE UPRINT(*),UXPRINT(*) HERE:"}})));
  // The output modifier asks two things for each unknown, its value and its derivative, which is
  // why the script holds four blanks for two unknowns.
  EXPECT_TRUE(has_lines(o.screen, {"      Replace U for postprocessing?", element_prompt("UPRINT(1) =")}));
  EXPECT_TRUE(has_lines(o.screen, {"      Replace Vx for postprocessing?", element_prompt("UXPRINT(2) =")}));
}

TEST(Gen1dcUnknowns, TenUnknownsUseTwoColumnLabelsAndTheLastMessageVariant) {
  // Ten is the first count with two digits, so labels such as C( 1, 1) get a blank before the
  // single digit to keep their columns.
  OneDScript d = time_dependent();
  d.neqn = {"10"};
  d.names = {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "W0"};
  d.equations = {"n"};
  // C is the unit matrix: row i has a 1 in column i and blanks elsewhere, and then F of the
  // equation is 0. Together with the answer for the user block this makes 1 + 10 * 11 = 111
  // answers.
  for (int i = 1; i <= 10; ++i) {
    for (int k = 1; k <= 10; ++k) d.equations.push_back(i == k ? "1" : "");
    d.equations.push_back("0");
  }
  d.initial = Answers(10, "");
  // After the ten initial values come the two yes-or-no questions of a time-dependent problem. The
  // boundary then takes ten conditions at each end, and the output modifier two answers for each
  // unknown.
  d.initial.insert(d.initial.end(), {"n", "n"});
  d.boundary = Answers(20, "0");
  d.output_modifier = Answers(20, "");
  // A table: 21 is refused, 20 is taken, four blanks keep the saved sets and the title, and 0 ends
  // the output.
  d.output = {"1", "21", "20", "", "", "", "", "0"};
  const Outcome o = generate(d);
  EXPECT_TRUE(
      has_lines(o.mainf, {"      U9  = uu8z(1, 9)", "      U9x = uu8z(2, 9)", "      U9xx= uu8z(3, 9)",
                          "      W0  = uu8z(1,10)", "      W0x = uu8z(2,10)", "      W0xx= uu8z(3,10)"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(141)})));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(145)})));
  EXPECT_TRUE(
      has_lines(o.mainf, cat({box(157),
                              {"                if (j8z.eq.0) then", "      yd8z = 0.0", defined("C( 1, 1)"),
                               "      if (i8z.eq. -101) yd8z =", "     & 1", defined("C( 1, 2)")}})));
  // The key of C(10,10) is -(100*10 + 10) = -1010, which fills the field of five columns between
  // the dot and the bracket.
  EXPECT_TRUE(
      has_lines(o.mainf, {defined("C(10,10)"), "      if (i8z.eq.-1010) yd8z =", "     & 1", defined("F10"),
                          "      if (i8z.eq.   10) yd8z =", "     & 0", "                else"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(163), {"            if (ifac8z.eq. 1) then"}})));
  EXPECT_TRUE(has_lines(o.mainf, {defined("G10"), "      if (i8z.eq.   10) gd8z =", "     & 0"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(169), {"C        DEFINE UPRINT(*),UXPRINT(*) HERE:"}})));
  // IVAR runs from 1 to 2 * NEQN.
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 20"), 1);
  // In the table section 20 stands for the derivative of the tenth unknown: mod(20-1,2)+1 = 2
  // picks the derivative and (20-1)/2+1 = 10 picks the unknown, here W0x.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(173), {"      IVAR =         20"}})));
  EXPECT_TRUE(has_lines(o.screen, {"      Replace W0x for postprocessing?"}));
}

TEST(Gen1dcUnknowns, ThreeUnknownsTakeTheThirdVariantAndDerivativesRunOverAllUnknowns) {
  // The three right-hand sides are asked first and the derivatives after them: 3 equations by 3
  // unknowns by 3 derivatives give the 27 blanks. At each end come three conditions and then 3 * 3
  // * 2 = 18 blanks, as a condition is not differentiated by a second derivative.
  OneDScript d = steady_nonlinear();
  d.neqn = {"3"};
  d.names = {"U", "V", "W"};
  d.equations = {"n", "Uxx", "Vxx", "Wxx"};
  d.equations.insert(d.equations.end(), 27, "");
  d.initial = {"", "", "", "n"};
  d.boundary = Answers{"U", "V", "W"};
  d.boundary.insert(d.boundary.end(), 18, "");
  d.boundary.insert(d.boundary.end(), {"U", "V", "W"});
  d.boundary.insert(d.boundary.end(), 18, "");
  d.output_modifier = Answers(6, "");
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.mainf, box(152)));
  // F3 by W: keys i = 3 and 3k - 2, 3k - 1, 3k with k = 3.
  EXPECT_TRUE(has_lines(
      o.mainf,
      {defined("F3.W"), "C     if (i8z.eq.    3.and.j8z.eq.    7) yd8z =", kCommentedOut, defined("F3.Wx"),
       "C     if (i8z.eq.    3.and.j8z.eq.    8) yd8z =", kCommentedOut, defined("F3.Wxx"),
       "C     if (i8z.eq.    3.and.j8z.eq.    9) yd8z =", kCommentedOut, "                endif"}));
  // The boundary routine uses the same keys as the equations, so W has 7 and W x has 8. Key 9,
  // which would be the second derivative, is not written here, and the numbers of other unknowns
  // do not move up to fill the gap.
  EXPECT_TRUE(has_lines(
      o.mainf,
      {defined("G3.W"), "C     if (i8z.eq.    3.and.j8z.eq.    7) gd8z =", kCommentedOut, defined("G3.Wx"),
       "C     if (i8z.eq.    3.and.j8z.eq.    8) gd8z =", kCommentedOut, "                          endif"}));
  // 27 + 2 * 18 = 63 branches: blank derivatives count too, since their commented-out lines hold
  // the same text.
  EXPECT_EQ(count_of(o.mainf, ".and.j8z.eq."), 27 + 2 * 18);
}

TEST(Gen1dcUnknowns, ComplexEigenvaluesOfTwoEquationsAskARowOfRhoPerEquation) {
  OneDScript d = eigenvalue();
  // After the pause, y sets EVCMPX and 1.0 is EV0R. The next blank leaves EV0I at the 0.0 written
  // before it, and the last one leaves NSTEPS at 25.
  d.problem = {"3", "", "y", "1.0", "", ""};
  d.neqn = {"2"};
  d.names = {"U", "V"};
  // Each equation gives F and then its own row of RHO, so the row of the first equation is 1.0,
  // 0.0 and that of the second 0.0, 2.0.
  d.equations = {"n", "-Uxx", "1.0", "0.0", "-Vxx", "0.0", "2.0"};
  d.initial = {"", "", "n"};
  d.boundary = {"U", "V", "U", "V"};
  d.output_modifier = {"", "", "", ""};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      EVCMPX = .TRUE."},
                                      box(15),
                                      {"      EV0R = 0.0", "      EV0I = 0.0", "      EV0R =", "     & 1.0"},
                                      box(16),
                                      {"      NSTEPS = 25"}})));
  EXPECT_TRUE(has_lines(o.mainf, {"      parameter (NEQN=   2)"}));
  // With more than one equation RHO needs a DIMENSION statement and two indices in its
  // assignments. The problem with one equation writes a plain RHO = and must not have this
  // statement.
  EXPECT_TRUE(has_lines(o.mainf, {"      double precision normx,uu8z(3,neqnmx)",
                                  "      dimension rho(neqn,neqn)", "      common/parm8z/ pi"}));
  EXPECT_TRUE(has_lines(
      o.mainf,
      {defined("F1"), "      if (i8z.eq.    1) yd8z =", "     & -Uxx", defined("RHO"),
       "      RHO(1,1) =", "     & 1.0", "      RHO(1,2) =", "     & 0.0", defined("F2"),
       "      if (i8z.eq.    2) yd8z =", "     & -Vxx", defined("RHO"), "      RHO(2,1) =", "     & 0.0",
       "      RHO(2,2) =", "     & 2.0", "      call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)"}));
  EXPECT_TRUE(has_lines(o.mainf, {defined("U0"), "C     if (i8z.eq.    1) u8z =", kCommentedOut}));
  EXPECT_TRUE(has_lines(o.screen, {" V0 =         (Press [RETURN] to default)"}));
}

TEST(Gen1dcUnknowns, SixGlobalParametersEndTheCommonStatementWithAnEmptyContinuation) {
  // The blank at the end closes the list of parameters. F uses all six names, so they have to be
  // known in the routine pdes8z as well as in the main program.
  OneDScript d = collocation();
  d.globals = {"P1", "1.0", "P2", "2.0", "P3", "3.0", "P4", "4.0", "P5", "5.0", "P6", "6.0", ""};
  d.equations = {"n", "-Uxx+P1*P2*P3*P4*P5*P6"};
  const Outcome o = generate(d);
  // A parameter name takes six columns in the statement, so P1 is followed by four blanks. The
  // empty continuation after the sixth name is part of the expected text.
  const std::vector<std::string> parm8z = {"      common/parm8z/ pi,P1    ,P2    ,P3    ,P4    ,P5    ,P6",
                                           "     &"};
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      PARAMETER (NSAVE = 1)"}, parm8z})));
  // A COMMON block is matched by position and not by name. If one of these units listed the
  // parameters in another order, it would read the wrong values without a message from the
  // compiler.
  for (const char* heading :
       {"subroutine pdes8z(yd8z,i8z,j8z,kint8z,x,t,uu8z)", "function u8z(i8z,x,t0)",
        "subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)", "subroutine pmod8z(x,t,uu8z,uprint,uxprint)",
        "subroutine postpr(tout,nsave,xout,nx,uout,neqn)"}) {
    EXPECT_TRUE(has_lines(cat_lines(unit_lines(o.mainf, heading)), parm8z)) << heading;
  }
}

// ---------------------------------------------------------------------------
// Periodic ends.

TEST(Gen1dcPeriodicity, PeriodicEndsPauseTwiceAndAskNoBoundaryConditions) {
  // The nonlinear script is used so that the derivative branch is written too, and the test can
  // show that it also holds nothing but commented-out lines.
  OneDScript d = steady_nonlinear();
  d.periodicity = {"1"};
  d.boundary = {"", ""};  // the two pauses
  const Outcome o = generate(d);
  // The text of the pause counts in full, with two empty lines before it and 70 blanks before
  // [RETURN]. It appears once for each end.
  const std::string note = "\n\n   IPERDC = 1, so periodic boundary conditions set automatically\n";
  EXPECT_EQ(count_of(o.screen, note + std::string(70, ' ') + "[RETURN]\n"), 2);
  EXPECT_TRUE(has_lines(o.mainf, cat({box(159), {"      IPERDC =          1"}})));
  // The branch structure stays complete although no condition is asked, and the same lines stand
  // at both ends. No assignment is active, so gd8z keeps the 0.0 set at the start of the routine.
  const std::vector<std::string> end_lines = {
      "                          if (j8z.eq.0) then",
      "C        PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)",
      defined("G"),
      "C     if (i8z.eq.    1) gd8z =",
      kCommentedOut,
      "                          else",
      defined("G.U"),
      "C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =",
      kCommentedOut,
      defined("G.Ux"),
      "C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =",
      kCommentedOut,
      "                          endif",
      "            endif",
  };
  // The whole unit is compared, so an extra line fails as a lost one does. Apart from the branch
  // number, the two ends differ in their message: 164 for the first, 165 for the second.
  EXPECT_EQ(unit_lines(o.mainf, "subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)"),
            cat({boundary_head(),
                 box(160),
                 {"            if (ifac8z.eq. 1) then"},
                 box(164),
                 end_lines,
                 {"            if (ifac8z.eq. 2) then"},
                 box(165),
                 end_lines,
                 {"      return", "      end"}}));
}

TEST(Gen1dcPeriodicity, EndsThatAreNotPeriodicOfferAUserBlockAtBlockLevelThree) {
  // At this level a yes-or-no question comes before the answers of a section. A y is followed by
  // the lines of the block and a blank line that ends it; an n leads straight to the expressions.
  OneDScript d = collocation();
  d.block_level = {"y"};
  // NINT and NBINT offer no block when there are none; the coefficients,
  // the two ends and the output modifier do.
  d.equations = {"y", "      c8 = 2.0", "", "-Uxx+c8"};
  // The first end declines its block and the second defines uright, so the test sees both answers
  // to the same question.
  d.boundary = {"n", "U", "y", "      uright = 1.0", "", "U-uright"};
  d.output_modifier = {"n", "", ""};
  const Outcome o = generate(d);
  // The block stands before the branches on j8z, so that c8 has its value when the expression for
  // F uses it. The same order is expected for uright at the second end.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(150), {"      c8 = 2.0", "                if (j8z.eq.0) then"}})));
  EXPECT_TRUE(has_lines(
      o.mainf, cat({box(165), {"      uright = 1.0", "                          if (j8z.eq.0) then"}})));
  EXPECT_EQ(
      count_of(o.screen, "   used in the definition of the boundary conditions (at this endpoint only)?"),
      2);
}

// ---------------------------------------------------------------------------
// The x-grid and the output grid.

TEST(Gen1dcGrid, TwoGridLinesAskOnlyTheEnds) {
  // One grid line is too few and is refused, then 2 is taken. The two values left are the ends.
  OneDScript d = collocation();
  d.grid = {"1", "2", "-1.0", "2.0"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 2 to +INFINITY"), 1);
  // With two lines the last one is asked as XGRID(NXGRID), so there is no inner line whose number
  // would be 2.
  EXPECT_EQ(count_of(o.screen, "XGRID(2)"), 0);
  EXPECT_TRUE(has_lines(o.mainf, {"      PARAMETER (NXGRID = 2)"}));
  EXPECT_TRUE(
      has_lines(o.mainf, {"C        XGRID DEFINED", "      XGRID(1) =", "     & -1.0",
                          "      XGRID(NXGRID) =", "     & 2.0", "      call dqsvwx(xgrid,nxgrid,1)"}));
}

TEST(Gen1dcGrid, InnerGridLinesKeepTheLibrarySpacingOnReturn) {
  OneDScript d = collocation();
  // Two blanks with different effects: the first meets XGRID(1), which needs a value, and is
  // refused before 0.0 is read. The second meets XGRID(3) and is taken.
  d.grid = {"5", "", "0.0", "0.1", "", "0.9", "1.0"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|----Illegal blank line. Enter constant or FORTRAN expression---|"), 1);
  EXPECT_TRUE(has_lines(o.screen, {element_prompt("XGRID(3) =")}));
  // XGRID(4) follows directly on XGRID(2). The blank writes no assignment for the third line, so
  // the value it had before stays in force.
  EXPECT_TRUE(has_lines(o.mainf, {"      XGRID(1) =", "     & 0.0", "      XGRID(2) =", "     & 0.1",
                                  "      XGRID(4) =", "     & 0.9", "      XGRID(NXGRID) =", "     & 1.0"}));
}

struct OutputGridCase {
  const char* name;
  // NX first. A positive NX is followed by XA and XB, where a blank keeps the default; zero or a
  // negative NX by the lines of a user block, closed by a blank.
  Answers answers;
  std::vector<std::string> head;
  std::vector<std::string> body;
  // Chooses which of two marks the program must hold once and which it must not hold at all.
  bool even;  // points spaced evenly by the library, or defined by a user block
};

class Gen1dcOutputGrid : public ::testing::TestWithParam<OutputGridCase> {};

TEST_P(Gen1dcOutputGrid, WritesNxAndTheOutputPoints) {
  OneDScript d = collocation();
  // The three answers replace the default output grid, and the rest of the script stays, so a
  // difference in the program comes from NX and the points.
  d.output_grid = GetParam().answers;
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.mainf, GetParam().head));
  EXPECT_TRUE(has_lines(o.mainf, GetParam().body));
  // The counts rule out a program with both ways in it. A call of dqsvx1 after a user block would
  // define the output points a second time.
  EXPECT_EQ(count_of(o.mainf, "call dqsvx1("), GetParam().even ? 1 : 0);
  EXPECT_EQ(count_of(o.mainf, "MESSAGE 117 "), GetParam().even ? 1 : 0);
  EXPECT_EQ(count_of(o.mainf, "MESSAGE 116 "), GetParam().even ? 0 : 1);
}

// The sign of the answer selects the way, and its size becomes NX: -7 is written as NX = 7 with
// points 0 to 7, so npts8z = 8. For 0 there is a single point, xout8z(0). In the positive case XA
// gets 0.2 after the default xgrid(1), while the blank for XB leaves xgrid(nxgrid).
INSTANTIATE_TEST_SUITE_P(
    Gen1dc, Gen1dcOutputGrid,
    ::testing::Values(
        OutputGridCase{"Positive",
                       {"20", "0.2", ""},
                       cat({box(115), {"      PARAMETER (NX =         20)", "      PARAMETER (NSAVE = 1)"}}),
                       cat({{"      IPERDC =          0"},
                            box(117),
                            {"C        defaults for xa,xb", "      xa = xgrid(1)", "      xb = xgrid(nxgrid)",
                             "C        DEFINE XA,XB IMMEDIATELY BELOW:", "      XA =", "     & 0.2",
                             "      call dqsvx1(nx,xa,xb,hx8z,xout8z,npts8z)",
                             "C        SOLUTION SAVED EVERY NOUT ITERATIONS"}}),
                       true},
        OutputGridCase{"Zero",
                       {"0", "      xout8z(0) = 0.5", ""},
                       cat({box(115), {"      PARAMETER (NX =          0)", "      PARAMETER (NSAVE = 1)"}}),
                       cat({{"      IPERDC =          0", "      npts8z = nx+1"},
                            box(116),
                            {"      xout8z(0) = 0.5", "C        SOLUTION SAVED EVERY NOUT ITERATIONS"}}),
                       false},
        OutputGridCase{"Negative",
                       {"-7", "      do 10 i=0,nx", "   10 xout8z(i) = (i*1.0)/nx", ""},
                       cat({box(115), {"      PARAMETER (NX =          7)", "      PARAMETER (NSAVE = 1)"}}),
                       cat({{"      IPERDC =          0", "      npts8z = nx+1"},
                            box(116),
                            {"      do 10 i=0,nx", "   10 xout8z(i) = (i*1.0)/nx",
                             "C        SOLUTION SAVED EVERY NOUT ITERATIONS"}}),
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Output sections.

TEST(Gen1dcOutput, SteadyStateTablesAndPlotsAgainstX) {
  // The 3 is refused, because a steady problem offers no surface plot. Then follow a table of
  // variable 2 with a blank title and a plot of variable 2. The plot is first asked against T with
  // a 2, which is refused, and then against X with the 1. Two blanks keep the limits, and the 0
  // ends the output.
  OneDScript d = collocation();
  d.output = {"3", "1", "2", "", "2", "2", "2", "1", "", "", "Profile", "0"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 0 to 2"), 1);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 1"), 1);
  // IVAR = 2 gives ivara8z = mod(1,2)+1 = 2 and ivarb8z = 1/2+1 = 1, the derivative of the first
  // unknown. The saved sets are written without a question. Label 78755 is taken before those of
  // the loops but stands at the very end, where the jumps past the output lead. The call in the
  // table loop is cut at column 72, in the middle of the name tout8z.
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({{"      call postpr(tout8z,nsave,xout8z,nx,uout,neqn)", "C        *******TABULAR OUTPUT"},
           box(170),
           {"      IVAR =          2", "      ivara8z = mod(ivar-1,2)+1", "      ivarb8z = (ivar-1)/2+1",
            "      ISET1 = 1", "      ISET2 = NSAVE", "      ISINC = 1"},
           box(59),
           {"      TITLE = ' '", "      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)",
            "      do 78756 is8z=iset1,iset2,isinc",
            "      call dqsv1d(xout8z,uout(0,ivara8z,ivarb8z,is8z),npts8z,title,tout8", "     &z(is8z))",
            "78756 continue", "C        *******LINE PLOTS"},
           box(170),
           {"      IVAR =          2", "C        X IS VARIABLE", "      ics8z = 1", "      ISET1 = 1",
            "      ISET2 = NSAVE", "      ISINC = 1", "C", "      alow = amin8z(ivar)",
            "      ahigh = amax8z(ivar)"},
           box(126),
           {"      UMIN = 0.0", "      UMAX = 0.0"},
           box(59),
           {"      TITLE = ' '", "      TITLE = 'Profile                                 '",
            "      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)", "      do 78757 is8z=iset1,iset2,isinc",
            "      call dqsvzp(ics8z,ivar,tout8z,nsave,xout8z,nx,uout,neqn,title,umin",
            "     &,umax,ix8z,is8z)", "78757 continue", "78755 continue"}})));
}

TEST(Gen1dcOutput, TimeDependentSectionsAskTheSavedSetsAndOfferSurfacePlots) {
  // The four sections differ in what they ask after IVAR. The table and the plot against X ask the
  // saved sets, the plot against T asks a number of points and their places, and the surface plot
  // asks two angles, VLAT before VLON. All of them end with the title, and the plots ask UMIN and
  // UMAX before it.
  OneDScript d = time_dependent();
  d.output = {"1", "1", "1",    "",  "2",    "Table",                     // table of U from set 1
              "2", "2", "2",    "2", "0.25", "0.75",  "-1.0",    "", "",  // Ux against t at two points
              "2", "1", "1",    "",  "",     "",      "",        "", "",  // U against x
              "3", "1", "30.0", "",  "",     "",      "Surface", "0"};
  const Outcome o = generate(d);
  // The defaults are written first and an answer is assigned below them. ISET2 was left blank, so
  // it has no second assignment and keeps NSAVE. Here the sets start at 0, while a steady problem
  // starts at 1.
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({box(123),
           {"      ISET1 = 0", "      ISET2 = NSAVE", "      ISINC = 1", "      ISET1 =", "     & 1",
            "      ISINC =", "     & 2"},
           box(59),
           {"      TITLE = ' '", "      TITLE = 'Table                                   '",
            "      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)", "      do 78756 is8z=iset1,iset2,isinc"}})));
  // This plot loops over the points in xcross and not over the saved sets, so is8z is set to 0
  // once before the loop. dqsvzy turns a place x into the index ix8z that the plot call needs.
  // UMIN gets the typed -1.0 and UMAX stays at its default.
  EXPECT_TRUE(has_lines(
      o.mainf, cat({{"C        *******LINE PLOTS"},
                    box(170),
                    {"      IVAR =          2", "C        T IS VARIABLE", "      ics8z = 2"},
                    box(125),
                    {"      NXVALS =          2", "      XCROSS(1) =", "     & 0.25", "      XCROSS(2) =",
                     "     & 0.75", "C", "      alow = amin8z(ivar)", "      ahigh = amax8z(ivar)"},
                    box(126),
                    {"      UMIN = 0.0", "      UMAX = 0.0", "      UMIN =", "     & -1.0"},
                    box(59),
                    {"      TITLE = ' '", "      is8z = 0", "      do 78757 ixv8z=1,nxvals",
                     "      call dqsvzy(xcross(ixv8z),xout8z,nx,ix8z)",
                     "      call dqsvzp(ics8z,ivar,tout8z,nsave,xout8z,nx,uout,neqn,title,umin",
                     "     &,umax,ix8z,is8z)", "78757 continue", "C        *******LINE PLOTS"}})));
  // Three blanks for the saved sets: nothing stands between the defaults and the C line that
  // follows them.
  EXPECT_TRUE(has_lines(o.mainf, cat({{"C        X IS VARIABLE", "      ics8z = 1"},
                                      box(123),
                                      {"      ISET1 = 0", "      ISET2 = NSAVE", "      ISINC = 1", "C"}})));
  // The third loop takes the third label after 78755. A section that took a label without using
  // it, or used one twice, would show here.
  EXPECT_TRUE(has_lines(o.mainf, {"      do 78758 is8z=iset1,iset2,isinc"}));
  // The surface plot passes all saved sets in one call, so it has no loop and takes no label. The
  // closing 78755 follows it directly.
  EXPECT_TRUE(has_lines(o.mainf,
                        cat({{"78758 continue", "C        *******SURFACE PLOT"},
                             box(170),
                             {"      IVAR =          1"},
                             box(127),
                             {"      VLON = 45.0", "      VLAT = 45.0", "      VLAT =", "     & 30.0"},
                             box(60),
                             {"      UMIN = 0.0", "      UMAX = 0.0"},
                             box(59),
                             {"      TITLE = ' '", "      TITLE = 'Surface                                 '",
                              "      call dqsvzd(xout8z,tout8z,uout,nx,nsave,title,neqn,ivar,vlon,vlat,",
                              "     &umin,umax)", "78755 continue"}})));
  // The prompts of the range keep the default on RETURN.
  EXPECT_TRUE(has_lines(o.screen, {"  UMAX =             (Press [RETURN] to default)"}));
}

// ---------------------------------------------------------------------------
// The final user block and the table functions.

TEST(Gen1dcTableFunctions, AFunctionReadsItsTableFromAFile) {
  // The final block is a complete function that ends with a blank line. The table function that
  // follows gets a size of 10 for its work array, the file name, set 3 and degree 2, and the n
  // ends the list of functions.
  OneDScript d = collocation();
  d.final_block = {"y", "      function one(x)", "      one = 1.0", "      end", ""};
  d.table_functions = {"y", "TAB", "10", "conductivity.dat", "3", "2", "n"};
  const Outcome o = generate(d);
  const auto lines = trimmed_lines(o.mainf);
  // The name fills six columns both in the FUNCTION statement and in the assignment, so TAB is
  // followed by three blanks before the bracket. ISET has its default 1 first and the answer 3
  // after it.
  const auto expected =
      cat({{"      function one(x)", "      one = 1.0", "      end", "", "", "      function TAB   (x)",
            "      implicit double precision (a-h,o-z)"},
           box(130),
           {"      PARAMETER (NWORK = 10)", "      dimension work(nwork)", "      character*40 fname",
            "      data work(1) /0.0d0/"},
           box(131),
           {"      FNAME = 'conductivity.dat                        '"},
           box(132),
           {"      ISET = 1", "      ISET =", "     & 3"},
           box(133),
           {"      KDEG =          2", "      TAB    = dqsv1e(fname,iset,work,nwork,kdeg,x)", "      return",
            "      end"}});
  // The end of the program is compared, so nothing may follow the last function. The size is
  // asserted first because the iterator below would otherwise point before the first line.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
  EXPECT_TRUE(has_lines(o.screen, {"   MESSAGE 129", " Function name ="}));
  EXPECT_TRUE(has_lines(o.screen, {"   MESSAGE 134", "|---- Enter yes or no", "   MESSAGE 411"}));
}

TEST(Gen1dcTableFunctions, RefusedNamesAreAskedAgainWithThePrompt) {
  OneDScript d = collocation();
  // A blank, a first letter of integer type, a digit first, names the
  // program or the function itself uses, a name taken earlier; then a
  // short name, which keeps its blanks.
  d.globals = {"ALPHA", "1.0", ""};
  // The seven names before TB are refused. KAPPA fails because implicit typing makes a K an
  // INTEGER, x and WORK are used inside the function, and alpha is the global ALPHA in another
  // case. In the second round tb repeats TB, which is the eighth refusal; T2 is then taken.
  d.table_functions = {"y", "",  "KAPPA", "9ab", "postpr", "x", "WORK",   "alpha", "TB", "5", "t.dat",
                       "",  "1", "y",     "tb",  "T2",     "5", "t2.dat", "",      "1",  "n"};
  const Outcome o = generate(d);
  const std::string refused = " Function name =\n|---- Illegal function name, re-enter in columns 1-6\n";
  EXPECT_EQ(count_of(o.screen, refused), 8);
  // The count includes the prompt after the message, so a refusal that went on to the next
  // question would not be counted.
  EXPECT_EQ(count_of(prescribed(o.screen), refused + " Function name =\n"), 8);
  EXPECT_TRUE(has_lines(o.mainf, {"", "", "      function TB    (x)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      TB     = dqsv1e(fname,iset,work,nwork,kdeg,x)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      function T2    (x)"}));
  // One call for each name that was taken. A refused name leaves nothing in the program.
  EXPECT_EQ(count_of(o.mainf, "dqsv1e("), 2);
}

// ---------------------------------------------------------------------------
// Precision.

TEST(Gen1dcPrecision, SinglePrecisionBlanksTheDOfEveryLibraryName) {
  // An eigenvalue problem brings in library calls the other types do not write, such as those for
  // RHO and for the initial value.
  OneDScript d = eigenvalue();
  d.precision = {"n"};
  d.output = {"1", "1", "", "2", "1", "1", "", "", "", "0"};
  // The user's names hold the letters of the library on purpose. They must come through unchanged,
  // which shows that the replacement works on the fixed text before answers are put into it.
  d.table_functions = {"y", "adqsv1", "8", "dqsv.dat", "", "1", "n"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.mainf, "dqsv"), 3);  // the user's function name, twice, and file name
  // The declarations have to follow the precision as well. A single DOUBLE PRECISION left over
  // would pass a value of the wrong size to a REAL routine.
  EXPECT_EQ(count_of(o.mainf, "double precision"), 0);
  EXPECT_EQ(count_of(o.mainf, "      implicit real (a-h,o-z)"), 12);
  // A sample from the main program, the routines, commented-out calls and the table function. The
  // constant changes with the precision too: the work array starts with 0.0, where the double
  // precision form has 0.0d0. The blank left by the d keeps the rest of a line in its columns.
  for (const std::vector<std::string>& block : std::vector<std::vector<std::string>>{
           {"      common/ qsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)"},
           {"      common/ qsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)"},
           {"      call  qsvwx(xgrid,nxgrid,0)"},
           {"      call  qsvwx(xgrid,nxgrid,1)"},
           {"      common / qsv4x/un8z(3,neqnmx)", "      common / qsv11/normx",
            "      real normx,uu8z(3,neqnmx)"},
           {"      call  qsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)"},
           {"      u8z =  qsvxx()"},
           {"      common / qsv4x/ un8z(3,neqnmx)", "      real none"},
           {"      none =  qsvlx(2)"},
           {"      common/ qsv14/sint(20),bint(20),slim8z(20),blim8z(20)"},
           {"      call  qsvx1(nx,xa,xb,hx8z,xout8z,npts8z)"},
           {"      call  qsv1q(nxgrid,neqn,ii8z,ir8z)"},
           {"      call  qsv1x(xgrid, nxgrid, neqn, nint, nbint, xout8z, uout, tout8z"},
           {"C      call  qsvr1(1,xres8z,nxp8z,ures8z,neqn)"},
           {"C      call  qsvr1(2,xres8z,nxp8z,ures8z,neqn)"},
           {"      call  qsvrx(tout8z,nsave,iset1,iset2,isinc)"},
           {"      call  qsv1d(xout8z,uout(0,ivara8z,ivarb8z,is8z),npts8z,title,tout8"},
           {"      call  qsvzp(ics8z,ivar,tout8z,nsave,xout8z,nx,uout,neqn,title,umin"},
           {"      common / qsv27/ itask,npes,icomm",
            "      common / qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z"},
           {"C!         if (tout(l).ne. qsvlx(2)) nsave0 = l"},
           {"C!      call mqsv1dc(itype,lun)"},
           {"      function adqsv1(x)", "      implicit real (a-h,o-z)"},
           {"      data work(1) /0.0/"},
           {"      FNAME = 'dqsv.dat                                '"},
           {"      adqsv1 =  qsv1e(fname,iset,work,nwork,kdeg,x)"},
       }) {
    EXPECT_TRUE(has_lines(o.mainf, block)) << block.front();
  }
}

// ---------------------------------------------------------------------------
// GUI mode, replay of the log, and the names the program keeps for itself.

TEST(Gen1dcGui, MarkersStandBeforeTheAnswersAFrontEndSupplies) {
  OneDScript d = collocation();
  d.globals = {"ALPHA", "2.0", ""};
  Answers replay = d.answers();
  // The mode is chosen by the first argument, ahead of the answers. As run is called here
  // directly, the test checks the exit status and the Fortran itself.
  const Outcome o = run("#@\n", script(replay));
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(fortran_problems(o.mainf), "");
  // The nine are ALPHA, NXGRID, the two ends of XGRID, NINT, F, IPERDC and G at both ends. The
  // expectations below show where the marker stands: directly before the assignment, or before the
  // line that names the function, and after the message box.
  EXPECT_EQ(count_of(o.mainf, kGuiMarker), 9);
  EXPECT_TRUE(has_lines(o.mainf, cat({box(135), {kGuiMarker, "      ALPHA  =", "     & 2.0"}})));
  EXPECT_TRUE(has_lines(o.mainf, {kGuiMarker, "      PARAMETER (NXGRID = 3)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"C        XGRID DEFINED", kGuiMarker, "      XGRID(1) =", "     & 0.0",
                                  kGuiMarker, "      XGRID(NXGRID) ="}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(28), {kGuiMarker, "      NINT =          0"}})));
  EXPECT_TRUE(has_lines(o.mainf, {kGuiMarker, defined("F")}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(159), {kGuiMarker, "      IPERDC =          0"}})));
  EXPECT_TRUE(has_lines(o.mainf, {"                          if (j8z.eq.0) then", kGuiMarker, defined("G")}));
}

TEST(Gen1dcReplay, TheLogReplayedGivesTheSameProgram) {
  // The script has answers that are easy to lose in a log: the two pauses at the periodic ends,
  // blanks that keep a default, and a file name. Were one of them missing from the log, the
  // answers after it would reach the wrong prompts.
  OneDScript d = steady_nonlinear();
  d.periodicity = {"1"};
  d.boundary = {"", ""};
  d.output = {"2", "1", "1", "", "", "", "0"};
  d.table_functions = {"y", "TAB", "5", "t.dat", "", "1", "n"};
  expect_replay_reproduces(d, 2);
}

// The names of the units that carry the global parameters, less the user's,
// are all names the class keeps for itself.
TEST(Gen1dcNames, EveryNameTheProgramUsesIsKeptFromTheUser) {
  // The script is made to bring as many names as it can into the program. It is nonlinear with its
  // derivatives asked, has one integral of each kind, a global parameter, a table function, and a
  // table, a plot against T and a surface plot in the output.
  OneDScript d = time_dependent();
  d.problem = {"2", "", "1.0", "n", "n", "10", "n"};
  d.fdiff = {"n"};
  d.globals = {"ALPHA", "1.0", ""};
  d.integrals = {"1", "U", "1", "Ux"};
  d.equations = {"n", "", "Uxx*ALPHA", "", "", ""};
  d.boundary = {"U", "", "", "U", "", ""};
  d.output = {"1", "1", "", "",  "",  "", "2", "2", "2", "1", "0.5",
              "",  "",  "", "3", "1", "", "",  "",  "",  "",  "0"};
  d.table_functions = {"y", "TAB", "5", "t.dat", "", "1", "n"};
  const Outcome o = generate(d);
  // The two lists are joined because the names are kept in two places. A name that is new in the
  // generated program has to be added to one of them, or this test fails.
  const auto kept = joined({oned_names::kShared, oned_names::kCollocation});
  // The names given last are the exceptions, in capitals: the global parameter, the unknown with
  // its derivatives, the table function, and SIN, which comes from the answer for the initial
  // value.
  expect_names_kept(o.mainf, kept, {"ALPHA", "U", "UX", "UXX", "TAB", "SIN"});
}

}  // namespace
}  // namespace talax::testing
