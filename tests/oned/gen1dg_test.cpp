// The 1D Galerkin class end to end with the fixture catalogue (message N is
// the line "MESSAGE N"): the main program and routines it writes for each
// problem type, several unknowns, delta functions, fixed and free ends, the
// output sections, precision, GUI mode and the replay of the log. Every
// program written here must compile.
#include <gtest/gtest.h>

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

// Steady-state, nonlinear, with the derivatives asked (FDIFF false): F = U*U,
// A = Ux, dF/dU = 2*U and dA/dUx = 1.
OneDScript galerkin_nonlinear() {
  OneDScript d = galerkin_script();
  // The "n" answers the linearity question, so the FDIFF question and the derivatives follow. The
  // blank takes the default number of steps, which the first problem-type test expects as NSTEPS =
  // 15.
  d.problem = {"1", "n", ""};
  d.fdiff = {"n"};
  // Answers are read by position: the block offer, F, A, then F.U, F.Ux, A.U and A.Ux. The two
  // blanks leave F.Ux and A.U at their defaults, which main.f shows as commented-out models. A
  // test that changes the unknowns or the type has to replace the whole list.
  d.equations = {"n", "U*U", "Ux", "2*U", "", "", "1"};
  d.initial = {"", "n"};
  return d;
}

OneDScript galerkin_time_dependent() {
  OneDScript d = galerkin_script();
  // The fourth answer, "y", makes the problem linear, so neither the FDIFF question nor any
  // derivative is asked and the step `fdiff` stays empty. The last answer, "n", gives CRANKN =
  // .FALSE.
  d.problem = {"2", "", "1.0", "y", "n", "y", "10", "n"};
  // After the block offer a time-dependent problem asks C before F and A. Here C and F are left
  // blank and A = Ux.
  d.equations = {"n", "", "", "Ux"};
  d.initial = {"sin(pi*x)", "n"};
  d.saved = {"4"};
  return d;
}

OneDScript galerkin_eigenvalue() {
  OneDScript d = galerkin_script();
  d.problem = {"3", "", "n", "", ""};
  // The list has to be empty, not {"n"}: the question about delta functions is not asked for this
  // type, so a leftover answer would be read by the next question and shift the ones after it.
  d.deltas = {};
  // RHO is asked after F and A, so 1.0 is the coefficient of the eigenvalue term and not a
  // derivative.
  d.equations = {"n", "", "Ux", "1.0"};
  d.initial = {"", "n"};
  // The blank answers that pause and is no boundary value. Both ends are still fixed by the
  // default script, but their values are not asked, so the default "0" and "1" must go.
  d.boundary = {""};  // fb8z pauses after message 100
  return d;
}

// ---------------------------------------------------------------------------
// The whole program of the default dialogue is the golden file
// tests/golden/gen1dg/steady_linear, screen included.

TEST(Gen1dgProgram, TheLinearityQuestionIsShownOnTheScreenOnly) {
  const Outcome o = generate(galerkin_script());
  // The blank after the number keeps the search from matching longer message numbers that begin
  // with 18, such as 180.
  EXPECT_EQ(count_of(o.mainf, "MESSAGE 18 "), 0);
  EXPECT_EQ(count_of(o.screen, "   MESSAGE 18 "), 1);
  EXPECT_EQ(count_of(o.mainf, "LINEAR"), 0);
}

// ---------------------------------------------------------------------------
// Problem types.

TEST(Gen1dgProblemTypes, NonlinearProblemsAskTheDerivativesOfFAndA) {
  const Outcome o = generate(galerkin_nonlinear());
  EXPECT_TRUE(
      has_lines(o.mainf, cat({{"C        *******STEADY-STATE PROBLEM", "      itype = 1", "      t0 = 0.0",
                               "      dt = 1.0", "      crankn = .false.", "      noupdt = .false."},
                              box(24),
                              {"      NSTEPS = 15"},
                              box(68),
                              {"      SYMM = .FALSE."},
                              box(27),
                              {"      FDIFF = .FALSE."}})));
  // The key i8z is 1 for F and 2 for A. With j8z = 0 the function itself is wanted, otherwise its
  // derivative by U (j8z = 1) or by Ux (j8z = 2). So 2*U belongs to the pair (1,1) and 1 to (2,2),
  // while (1,2) and (2,1) got blank answers and stay commented out.
  EXPECT_TRUE(has_lines(o.mainf, {defined("F"),
                                  "      if (i8z.eq.    1) yd8z =",
                                  "     & U*U",
                                  defined("A"),
                                  "      if (i8z.eq.    2) yd8z =",
                                  "     & Ux",
                                  "                else",
                                  defined("F.U"),
                                  "      if (i8z.eq.    1.and.j8z.eq.    1) yd8z =",
                                  "     & 2*U",
                                  defined("F.Ux"),
                                  "C     if (i8z.eq.    1.and.j8z.eq.    2) yd8z =",
                                  kCommentedOut,
                                  defined("A.U"),
                                  "C     if (i8z.eq.    2.and.j8z.eq.    1) yd8z =",
                                  kCommentedOut,
                                  defined("A.Ux"),
                                  "      if (i8z.eq.    2.and.j8z.eq.    2) yd8z =",
                                  "     & 1",
                                  "                endif"}));
  // No least-squares fit in this class: the initial values lead straight to
  // the restart question.
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      ndel = 0"}, box(48), {"      RESTRT = .FALSE."}})));
  // Both spellings are counted because the written program mixes cases: the same setting can
  // appear as crankn in one problem type and as CRANKN in another.
  EXPECT_EQ(count_of(o.mainf, "lsqfit"), 0);
  EXPECT_EQ(count_of(o.mainf, "LSQFIT"), 0);
  EXPECT_TRUE(
      has_lines(o.mainf, cat({box(95), {defined("U0"), "C     if (i8z.eq.    1) u8z =", kCommentedOut}})));
  EXPECT_TRUE(has_lines(o.mainf, {"C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED",
                                  "C      IF (.NOT.NCON8Z) GO TO 78755"}));
}

TEST(Gen1dgProblemTypes, TimeDependentProblemsAskTheCoefficientsOfTheTimeDerivatives) {
  const Outcome o = generate(galerkin_time_dependent());
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({{"      CRANKN = .FALSE."}, box(69), {"      SYMM = .FALSE.", "      FDIFF = .FALSE."}})));
  // C has the negative key -101, which keeps it apart from F (1) and A (2) in the same chain of
  // tests. C and F were answered with blanks, so A alone is active.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(90),
                                      {"                if (j8z.eq.0) then", "      yd8z = 0.0", defined("C"),
                                       "C     if (i8z.eq. -101) yd8z =", kCommentedOut, defined("F"),
                                       "C     if (i8z.eq.    1) yd8z =", kCommentedOut, defined("A"),
                                       "      if (i8z.eq.    2) yd8z =", "     & Ux"}})));
  EXPECT_TRUE(has_lines(
      o.mainf, cat({box(96), {defined("U0"), "      if (i8z.eq.    1) u8z =", "     & sin(pi*x)"}})));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(53), {"      PARAMETER (NSAVE = 4)"}})));
  EXPECT_EQ(count_of(o.mainf, "LINEAR"), 0);
  EXPECT_EQ(count_of(o.mainf, "LSQFIT"), 0);
  EXPECT_EQ(count_of(o.mainf, "NOUT = NSTEPS"), 0);
}

TEST(Gen1dgProblemTypes, EigenvalueProblemsAskNoDeltaFunctionsNorFixedValues) {
  const Outcome o = generate(galerkin_eigenvalue());
  EXPECT_EQ(count_of(o.screen, "MESSAGE 79 "), 0);
  EXPECT_EQ(count_of(o.mainf, "linear"), 0);
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      ITYPE = 3", "C", "C      P8Z = 0.0", "      t0 = 0.0"}})));
  // SYMM follows its message box, but FDIFF comes right after it without one, since it is not
  // asked here. In the nonlinear problem above, box 27 stands between the two.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(67), {"      SYMM = .FALSE.", "      FDIFF = .FALSE."}})));
  EXPECT_TRUE(has_lines(o.mainf, {"      parameter (neqnmx=  99)", "      parameter (NEQN=   1)",
                                  "      parameter (ndelmx=  20)"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      NBINT =          0", "      ndel = 0"}, box(48)})));
  // RHO must be assigned before the call, which takes it as an argument together with yd8z. The
  // branch for j8z not 0 is empty because this script is asked for no derivatives.
  EXPECT_TRUE(has_lines(
      o.mainf, cat({box(82),
                    {"                if (j8z.eq.0) then", "      yd8z = 0.0", defined("F"),
                     "C     if (i8z.eq.    1) yd8z =", kCommentedOut, defined("A"),
                     "      if (i8z.eq.    2) yd8z =", "     & Ux", defined("RHO"),
                     "      RHO =", "     & 1.0", "      call dqsvza (yd8z,i8z,uu8z,un8z,rho,2,neqn)",
                     "                else", "                endif"}})));
  // The routine is compared whole, from its heading to its "end", so any extra statement fails the
  // test. With no fixed values asked, fb8z only returns 0.0.
  EXPECT_EQ(unit_lines(o.mainf, "function fb8z(i8z,iarc8z,x,t)"),
            cat({{"      function fb8z(i8z,iarc8z,x,t)", "      implicit double precision (a-h,o-z)",
                  "      common/parm8z/ pi", "      fb8z = 0.0"},
                 box(100),
                 {"      return", "      end"}}));
  // A pause shows as 70 blanks and "[RETURN]" on the screen, so this counts how often the dialogue
  // waited.
  EXPECT_EQ(count_of(o.screen, std::string(70, ' ') + "[RETURN]"), 2);  // messages 12 and 100
  EXPECT_TRUE(has_lines(o.mainf, {"      if (itype.eq.4) go to 78755"}));
}

// ---------------------------------------------------------------------------
// Several unknowns.

TEST(Gen1dgUnknowns, TwoUnknownsSelectFAndAByOddAndEvenKeys) {
  OneDScript d = galerkin_time_dependent();
  d.neqn = {"2"};
  d.names = {"U", "V"};
  d.deltas = {"y", "1", "0.5", "1.0", "2.0"};
  // Each equation asks C(k,1), C(k,2), F and A in turn, which makes 1 + 2*4 = 9 answers with the
  // block offer. Only F1 = V, A1 = Ux and A2 = Vx are not blank.
  d.equations = {"n", "", "", "V", "Ux", "", "", "", "Vx"};
  // One initial value for each unknown, then the restart question.
  d.initial = {"", "", "n"};
  // FB1 and FB2 at the left end come first, then both at the right end.
  d.boundary = {"0", "0", "1", "1"};
  d.output_modifier = {"", "", "", ""};
  // The menu choice 1 opens a table, 2 is its IVAR, the blanks take defaults, and 0 leaves the
  // menu.
  d.output = {"1", "2", "", "", "", "", "0"};
  const Outcome o = generate(d);
  // The second index of uu8z is the unknown, and the first selects its value (1) or its x
  // derivative (2).
  EXPECT_TRUE(has_lines(o.mainf, {"      U  = uu8z(1, 1)", "      Ux = uu8z(2, 1)", "      V  = uu8z(1, 2)",
                                  "      Vx = uu8z(2, 2)", "                          if (i8z.eq.0) then"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(71)})));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(76)})));
  // One delta function: its amplitude in equation 1, then in equation 2.
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({{"                if (kint8z.eq.0) then"},
           box(81),
           {"      DELAMP(1,1) =", "     & 1.0", "      DELAMP(1,2) =", "     & 2.0",
            "      yd8z = delamp(idel8z,jdel8z)", "                endif", "                          else"},
           box(91)})));
  // The key of C also counts the unknown: -101 for C(1,1) and -102 for C(1,2). The whole row of C
  // for equation 1 precedes F1 and A1, and the next row begins only after them.
  EXPECT_TRUE(has_lines(o.mainf, {defined("C(1,1)"), "C     if (i8z.eq. -101) yd8z =", kCommentedOut,
                                  defined("C(1,2)"), "C     if (i8z.eq. -102) yd8z =", kCommentedOut,
                                  defined("F1"), "      if (i8z.eq.    1) yd8z =", "     & V", defined("A1"),
                                  "      if (i8z.eq.    2) yd8z =", "     & Ux", defined("C(2,1)")}));
  // F of equation k has the key 2k-1 and A the key 2k, so equation 2 uses 3 and 4.
  EXPECT_TRUE(
      has_lines(o.mainf, {defined("F2"), "C     if (i8z.eq.    3) yd8z =", kCommentedOut, defined("A2"),
                          "      if (i8z.eq.    4) yd8z =", "     & Vx", "                else"}));
  // The message depends on the number of unknowns: for one unknown fb8z carries box 102 at this
  // place, for two 103 and for ten 105. In gb8z the boxes are 107, 108 and 110.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(103),
                                      {defined("FB1"), "      if (i8z.eq.    1) fb8z =", "     & 0",
                                       defined("FB2"), "      if (i8z.eq.    2) fb8z =", "     & 0"}})));
  EXPECT_TRUE(
      has_lines(o.mainf, cat({box(108), {"                          if (j8z.eq.0) then", defined("GB1")}})));
  EXPECT_TRUE(
      has_lines(o.mainf, {"      U  = uu8z(1, 1)", "      Ux = uu8z(2, 1)", "      a1 = upr8z(2, 1)",
                          "      V  = uu8z(1, 2)", "      Vx = uu8z(2, 2)", "      a2 = upr8z(2, 2)"}));
  EXPECT_TRUE(has_lines(o.mainf, cat({box(112), {"C        DEFINE UPRINT(*),APRINT(*) HERE:"}})));
  EXPECT_TRUE(has_lines(o.screen, {"      Replace A2 for postprocessing?", element_prompt("APRINT(2) =")}));
  // IVAR = 2 is the A of the first equation.
  EXPECT_TRUE(
      has_lines(o.mainf, cat({{"C        *******TABULAR OUTPUT"}, box(120), {"      IVAR =          2"}})));
}

TEST(Gen1dgUnknowns, TenUnknownsTakeTwoColumnsInTheOutputModifier) {
  OneDScript d = galerkin_script();
  d.neqn = {"10"};
  // a10 is a name of the output modifier from the tenth unknown on.
  d.names = {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "A10", "W0"};
  d.equations = {"n"};
  // Adds a blank F and A = the derivative of the same unknown for each equation. For i = 10 the
  // remainder gives "U0x", a name that does not exist here.
  for (int i = 1; i <= 10; ++i)
    d.equations.insert(d.equations.end(), {"", "U" + std::to_string(i % 10) + "x"});
  // Replaces the "U0x" of the last round by the derivative of the tenth unknown, W0.
  d.equations.back() = "W0x";
  // Ten conditions at each of the two fixed ends, all left at their defaults.
  d.boundary = Answers(20, "");
  // Two questions for each of the ten unknowns: one for the unknown, one for its A.
  d.output_modifier = Answers(20, "");
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal variable name, re-enter in columns 1-3"), 1);
  // The index is written in a field of two columns, so the ninth unknown reads "(1, 9)" and the
  // tenth "(1,10)". A change of that width would break the match on one side of ten.
  EXPECT_TRUE(
      has_lines(o.mainf, {"      U9  = uu8z(1, 9)", "      U9x = uu8z(2, 9)", "      a9 = upr8z(2, 9)",
                          "      W0  = uu8z(1,10)", "      W0x = uu8z(2,10)", "      a10 = upr8z(2,10)"}));
  // The keys of the last equation are 2*10-1 = 19 for F10 and 2*10 = 20 for A10.
  EXPECT_TRUE(
      has_lines(o.mainf, {defined("F10"), "C     if (i8z.eq.   19) yd8z =", kCommentedOut, defined("A10"),
                          "      if (i8z.eq.   20) yd8z =", "     & W0x", "                else"}));
  for (int message : {73, 78, 89, 105, 110, 114}) EXPECT_TRUE(has_lines(o.mainf, box(message))) << message;
  EXPECT_TRUE(has_lines(o.screen, {"      Replace A9 for postprocessing?", element_prompt("APRINT(9) =")}));
  EXPECT_TRUE(has_lines(o.screen, {"      Replace A10 for postprocessing?", element_prompt("APRINT(10) =")}));
}

TEST(Gen1dgUnknowns, EigenvaluesOfTwoEquationsAskARowOfRhoAfterFAndA) {
  OneDScript d = galerkin_eigenvalue();
  d.neqn = {"2"};
  d.names = {"U", "V"};
  // Six pairs of name and value, ended by a blank name. Together with pi they make seven names in
  // the COMMON statement.
  d.globals = {"P1", "1.0", "P2", "2.0", "P3", "3.0", "P4", "4.0", "P5", "5.0", "P6", "6.0", ""};
  // Each equation asks F, A and then its row of RHO, so "1.0", "0.0" is row 1 and "0.0", "2.0" row
  // 2.
  d.equations = {"n", "", "Ux", "1.0", "0.0", "", "Vx*P6", "0.0", "2.0"};
  d.initial = {"", "", "n"};
  d.output_modifier = {"", "", "", ""};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(
      o.mainf, {"      double precision normx,delamp(ndelmx,neqnmx)", "      dimension rho(neqn,neqn)",
                "      common/parm8z/ pi,P1    ,P2    ,P3    ,P4    ,P5    ,P6", "     &"}));
  // Row 1 of RHO is written between A1 and F2, in the order of the questions.
  EXPECT_TRUE(has_lines(o.mainf,
                        {defined("A1"), "      if (i8z.eq.    2) yd8z =", "     & Ux", defined("RHO"),
                         "      RHO(1,1) =", "     & 1.0", "      RHO(1,2) =", "     & 0.0", defined("F2")}));
  // The call to dqsvza stands once, after the last row, when the rows of both equations are in
  // place.
  EXPECT_TRUE(has_lines(o.mainf, {defined("A2"), "      if (i8z.eq.    4) yd8z =", "     & Vx*P6",
                                  defined("RHO"), "      RHO(2,1) =", "     & 0.0", "      RHO(2,2) =",
                                  "     & 2.0", "      call dqsvza (yd8z,i8z,uu8z,un8z,rho,2,neqn)"}));
  // Every routine that carries the global parameters ends their statement
  // with an empty continuation line.
  const auto lines = trimmed_lines(o.mainf);
  int statements = 0;
  // The bound i + 1 keeps lines[i + 1] inside the list when the statement would be the last line.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // Each name is padded to six columns except the last, whose blanks trimmed_lines has removed.
    if (lines[i] == "      common/parm8z/ pi,P1    ,P2    ,P3    ,P4    ,P5    ,P6") {
      ++statements;
      EXPECT_EQ(lines[i + 1], "     &");
    }
  }
  EXPECT_EQ(statements, 7);  // the main program, pdes8z, u8z, fb8z, gb8z, pmod8z, postpr
}

// ---------------------------------------------------------------------------
// Delta functions.

TEST(Gen1dgDeltaFunctions, PointSourcesAreAskedWithTheirAmplitudes) {
  OneDScript d = galerkin_script();
  // "0" is refused and "2" is taken. Then come both positions, 0.25 and 0.75, and one amplitude
  // for each in the single equation.
  d.deltas = {"y", "0", "2", "0.25", "0.75", "1.0", "2.0"};
  const Outcome o = generate(d);
  // The upper bound of 20 agrees with ndelmx, the size of xd0 and delamp in the written program.
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 20"), 1);
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      NBINT =          0"},
                                      box(80),
                                      {"      NDEL =          2", "      XD0(1) =", "     & 0.25",
                                       "      XD0(2) =", "     & 0.75", "      RESTRT = .FALSE."}})));
  // Two rows of one column: a spacer comment before the column.
  EXPECT_TRUE(has_lines(
      o.mainf,
      cat({{"C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]", "                if (kint8z.eq.0) then"},
           box(81),
           {"C", "      DELAMP(1,1) =", "     & 1.0", "      DELAMP(2,1) =", "     & 2.0",
            "      yd8z = delamp(idel8z,jdel8z)", "                endif",
            "                          else"}})));
  // The lower-case default must not be written as well, or it would compete with the NDEL = 2 that
  // was asked.
  EXPECT_EQ(count_of(o.mainf, "ndel = 0"), 0);
}

TEST(Gen1dgDeltaFunctions, NoneWritesNdelZero) {
  const Outcome o = generate(galerkin_script());
  EXPECT_TRUE(has_lines(o.screen, {"   MESSAGE 79", "|---- Enter yes or no"}));
  // With the answer "n" the count is still set, to 0, because the routines share ndel through a
  // COMMON block.
  EXPECT_TRUE(has_lines(o.mainf, {"      NBINT =          0", "      ndel = 0"}));
  EXPECT_EQ(count_of(o.mainf, "MESSAGE 79 "), 0);
  // The branch for the amplitudes is left out altogether when there are no delta functions.
  EXPECT_EQ(count_of(o.mainf, "kint8z.eq.0"), 0);
}

// ---------------------------------------------------------------------------
// Fixed and free ends.

struct EndsCase {
  const char* name;
  // True means that the unknown is given at that end, false that the end has a free condition.
  bool fixl, fixr;
};

class Gen1dgEnds : public ::testing::TestWithParam<EndsCase> {};

// In fb8z the conditions of a fixed end are asked; in gb8z those of a free
// end, after a pause, with their derivatives. The other routine writes them
// as commented models under two comments.
TEST_P(Gen1dgEnds, EachEndAsksItsConditionsInOneRoutine) {
  const EndsCase& c = GetParam();
  // The nonlinear script has FDIFF false, so a free end is asked for GB.U and GB.Ux as well as GB.
  OneDScript d = galerkin_nonlinear();
  d.endpoints = {c.fixl ? "y" : "n", c.fixr ? "y" : "n"};
  // Dropped so that the list can be rebuilt in the order of the dialogue: fb8z for the left and
  // right ends, then gb8z for both. LeftFixed, for example, gives "0", then "", "Ux-1", "", "1".
  d.boundary = {};
  if (c.fixl) d.boundary.push_back("0");
  if (c.fixr) d.boundary.push_back("1");
  if (!c.fixl) d.boundary.insert(d.boundary.end(), {"", "Ux", "", "1"});  // pause, GB, GB.U, GB.Ux
  if (!c.fixr) d.boundary.insert(d.boundary.end(), {"", "Ux-1", "", "1"});
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, std::string(70, ' ') + "[RETURN]"), (c.fixl ? 0 : 1) + (c.fixr ? 0 : 1));
  // The sign of ixarc carries the choice to the boundary routines: a fixed left end becomes -1 and
  // is handled in fb8z under iarc8z = -1, a free one stays 1 and is handled in gb8z. The right end
  // uses 2 in the same way.
  EXPECT_TRUE(has_lines(o.mainf, cat({box(98),
                                      {c.fixl ? "      FIXL = .TRUE." : "      FIXL = .FALSE.", "C",
                                       "      ixarc(1) = 1", "      if (fixl) ixarc(1) = -1"},
                                      box(99),
                                      {c.fixr ? "      FIXR = .TRUE." : "      FIXR = .FALSE.", "C",
                                       "      ixarc(2) = 2", "      if (fixr) ixarc(2) = -2"}})));
  // Box 101 introduces the left end and 106 the right one. Box 102 follows in both cases.
  const auto fixed_in_fb8z = [](int end, const char* value) {
    return cat({box(end == 1 ? 101 : 106),
                box(102),
                {defined("FB"), "      if (i8z.eq.    1) fb8z =", std::string("     & ") + value,
                 "                endif"}});
  };
  // No box names the end here, because the two comments do, but the model keeps box 102 and its
  // key so that it can be uncommented later.
  const auto free_in_fb8z = [](const std::string& side) {
    return cat({{"C        FIX" + side + "=.FALSE., SO NO FIXED BCs AT " + (side == "L" ? "LEFT" : "RIGHT") +
                     " ENDPOINT.",
                 "C        IF FIX" + side + " CHANGED TO .TRUE., USE MODEL BELOW TO DEFINE BCs"},
                box(102),
                {defined("FB"), "C     if (i8z.eq.    1) fb8z =", kCommentedOut, "                endif"}});
  };
  // As in pdes8z, j8z = 0 asks for the condition itself. The derivatives are keyed differently,
  // though: j8z = 1 stands for U and 101 for Ux.
  const auto free_in_gb8z = [](int end, const char* value) {
    return cat(
        {box(end == 1 ? 101 : 106),
         box(107),
         {"                          if (j8z.eq.0) then", defined("GB"),
          "      if (i8z.eq.    1) gd8z =", std::string("     & ") + value, "                          else",
          defined("GB.U"), "C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =", kCommentedOut, defined("GB.Ux"),
          "      if (i8z.eq.    1.and.j8z.eq.  101) gd8z =", "     & 1", "                          endif",
          "                endif"}});
  };
  // The same chain of tests as for a free end, with all three definitions commented out.
  const auto fixed_in_gb8z = [](const std::string& side) {
    return cat({{"C        FIX" + side + "=.TRUE., SO NO FREE BCs AT " + (side == "L" ? "LEFT" : "RIGHT") +
                     " ENDPOINT.",
                 "C        IF FIX" + side + " CHANGED TO .FALSE., USE MODEL BELOW TO DEFINE BCs"},
                box(107),
                {"                          if (j8z.eq.0) then", defined("GB"),
                 "C     if (i8z.eq.    1) gd8z =", kCommentedOut, "                          else",
                 defined("GB.U"), "C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =", kCommentedOut,
                 defined("GB.Ux"), "C     if (i8z.eq.    1.and.j8z.eq.  101) gd8z =", kCommentedOut,
                 "                          endif", "                endif"}});
  };
  // Both ends are checked in one block up to the return, so a branch that is missing, doubled or
  // out of order is caught.
  EXPECT_TRUE(has_lines(o.mainf, cat({{"      fb8z = 0.0", "                if (iarc8z.eq.-1) then"},
                                      c.fixl ? fixed_in_fb8z(1, "0") : free_in_fb8z("L"),
                                      {"                if (iarc8z.eq.-2) then"},
                                      c.fixr ? fixed_in_fb8z(2, "1") : free_in_fb8z("R"),
                                      {"      return"}})));
  EXPECT_TRUE(
      has_lines(o.mainf, cat({{"      if (j8z.eq.0) gd8z = 0.0", "                if (iarc8z.eq.1) then"},
                              c.fixl ? fixed_in_gb8z("L") : free_in_gb8z(1, "Ux"),
                              {"                if (iarc8z.eq.2) then"},
                              c.fixr ? fixed_in_gb8z("R") : free_in_gb8z(2, "Ux-1"),
                              {"      return"}})));
}

INSTANTIATE_TEST_SUITE_P(Gen1dg, Gen1dgEnds,
                         ::testing::Values(EndsCase{"BothFixed", true, true},
                                           EndsCase{"LeftFixed", true, false},
                                           EndsCase{"RightFixed", false, true},
                                           EndsCase{"BothFree", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The grid, GUI mode, precision, replay and names.

TEST(Gen1dgGrid, ThreeGridLinesAreTheFewest) {
  OneDScript d = galerkin_script();
  // "2" is refused, "3" is taken, and the three values are the grid lines from left to right.
  d.grid = {"2", "3", "0.0", "0.5", "1.0"};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 3 to +INFINITY"), 1);
  EXPECT_TRUE(has_lines(o.mainf, {"      PARAMETER (NXGRID = 3)"}));
  // The last line is addressed as XGRID(NXGRID) and not by its number.
  EXPECT_TRUE(has_lines(o.mainf, {"      XGRID(1) =", "     & 0.0", "      XGRID(2) =", "     & 0.5",
                                  "      XGRID(NXGRID) =", "     & 1.0"}));
}

TEST(Gen1dgGui, NoMarkersAreWrittenInGuiMode) {
  OneDScript d = galerkin_nonlinear();
  // This time the problem is nonlinear and adaptive. The blank takes the default tolerance,
  // expected below as TOLER(1) = 0.01, and the final "y" gives CRANKN = .TRUE.
  d.problem = {"2", "", "1.0", "n", "y", "", "10", "y"};
  d.globals = {"ALPHA", "1.0", ""};
  d.integrals = {"1", "U", "0"};
  d.equations = {"n", "1", "U*U", "Ux", "", "", "", ""};
  d.initial = {"0.5", "n"};
  d.endpoints = {"n", "y"};
  // The left end is free and pauses, but no answer for the pause stands here, unlike in the
  // scripts typed at the terminal: it is supplied by the second newline of the first argument
  // below.
  d.boundary = {"1", "Ux", "", ""};
  d.saved = {"3"};
  // The pause of the free end reads the terminal, after "#@".
  const Outcome o = run("#@\n\n", script(d.answers()));
  ASSERT_EQ(o.status, 0) << o.diag;
  // Called directly, since this test starts the program with run() and not with generate().
  EXPECT_EQ(fortran_problems(o.mainf), "");
  EXPECT_EQ(count_of(o.mainf, "INPUT FROM GUI"), 0);
  EXPECT_TRUE(
      has_lines(o.mainf, {"      ADAPT = .TRUE.", "      TOLER(1) = 0.01", "      NOUPDT = .FALSE."}));
  EXPECT_TRUE(has_lines(o.mainf, {"      CRANKN = .TRUE."}));
}

TEST(Gen1dgPrecision, SinglePrecisionBlanksTheDOfEveryLibraryName) {
  OneDScript d = galerkin_eigenvalue();
  d.precision = {"n"};
  d.table_functions = {"y", "Sigma", "6", "s.dat", "", "3", "n"};
  const Outcome o = generate(d);
  // The D is replaced by a blank in most names, as in " qsv20", so that the text after it keeps
  // its columns.
  EXPECT_EQ(count_of(o.mainf, "dqsv"), 0);
  EXPECT_EQ(count_of(o.mainf, "double precision"), 0);
  EXPECT_EQ(count_of(o.mainf, "      implicit real (a-h,o-z)"), 12);
  // Blocks from different routines, searched one by one. The call of qsvgx ends in "nste" because
  // it reaches column 72, the end of the statement field in fixed-form Fortran.
  for (const std::vector<std::string>& block : std::vector<std::vector<std::string>>{
           {"      common/ qsv19/ toler(neqnmx),adapt",
            "      common/ qsv20/ xd0(ndelmx),ndel,idel8z,jdel8z"},
           {"      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)", "      common/ qsv11/normx",
            "      common/ qsv20/xd0(ndelmx),ndel,idel8z,jdel8z", "      real normx,delamp(ndelmx,neqnmx)"},
           {"      call  qsvza (yd8z,i8z,uu8z,un8z,rho,2,neqn)"},
           {"      u8z =  qsvxx()"},
           {"      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)", "      common/ qsv49/bign8z"},
           {"      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)",
            "      common/ qsv68/upr8z(2,neqnmx),uab8z(2,neqnmx)",
            "      common/ qsv9/uprint(neqnmx),aprint(neqnmx),bpr8z(neqnmx)",
            "      common/ qsv14/sint(20),bint(20),slim8z(20),blim8z(20)"},
           {"      call  qsvzg(nxgrid,ideg,symm,neqn,ii8z,ir8z)"},
           {"      call  qsvgx(xgrid, nxgrid, ixarc, restrt, gridid, neqn, ideg, nste"},
           {"C!      call mqsv1dg(itype,lun)"},
           {"      function Sigma (x)", "      implicit real (a-h,o-z)"},
           {"      data work(1) /0.0/"},
           {"      Sigma  =  qsv1e(fname,iset,work,nwork,kdeg,x)"},
       }) {
    // The first line of the block is printed on failure, to tell which of them was not found.
    EXPECT_TRUE(has_lines(o.mainf, block)) << block.front();
  }
}

TEST(Gen1dgReplay, TheLogReplayedGivesTheSameProgram) {
  OneDScript d = galerkin_nonlinear();
  d.endpoints = {"n", "y"};
  d.boundary = {"1", "", "Ux", "", ""};
  d.deltas = {"y", "1", "0.5", "3.0"};
  d.output = {"1", "2", "", "0"};
  d.table_functions = {"y", "TAB", "5", "t.dat", "", "1", "n"};
  // The 1 is the number of pauses: the free left end causes one, and a pause reads the terminal
  // even in a replay.
  expect_replay_reproduces(d, 1);
}

TEST(Gen1dgNames, GlobalParametersMayNotShadowTheAOfTheTenthEquationOn) {
  OneDScript d = galerkin_script();
  // A1, a10 and A99 are refused, whatever their case, which makes the three messages below. A100
  // lies past the 99 equations allowed and is taken.
  d.globals = {"A1", "a10", "A99", "A100", "1.0", ""};
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal parameter name, re-enter in columns 1-6"), 3);
  EXPECT_TRUE(has_lines(o.mainf, {"      A100   =", "     & 1.0"}));
}

TEST(Gen1dgNames, EveryNameTheProgramUsesIsKeptFromTheUser) {
  OneDScript d = galerkin_time_dependent();
  d.problem = {"2", "", "1.0", "n", "n", "10", "n"};
  d.fdiff = {"n"};
  d.globals = {"BETA", "1.0", ""};
  // This script asks for as much as it can in one run, with integrals, a delta function,
  // derivatives, free ends, a table function and output sections, so that many routines and their
  // names appear in main.f.
  d.integrals = {"1", "U", "1", "Ux"};
  d.deltas = {"y", "1", "0.5", "1.0"};
  d.equations = {"n", "", "BETA", "Ux", "", "", "", ""};
  d.endpoints = {"n", "n"};
  d.boundary = {"", "Ux", "", "", "", "Ux", "", ""};
  // One section of each kind, a table (1), a line plot (2) and a surface plot (3), before 0 ends
  // the menu.
  d.output = {"1", "1", "", "",  "",  "", "2", "2", "2", "1", "0.5",
              "",  "",  "", "3", "1", "", "",  "",  "",  "",  "0"};
  d.table_functions = {"y", "TAB", "5", "t.dat", "", "1", "n"};
  const Outcome o = generate(d);
  const auto kept = joined({oned_names::kShared, oned_names::kGalerkin});
  // A1 to A9 are refused by the class's table of forbidden names.
  expect_names_kept(o.mainf, kept,
                    {"BETA", "U", "UX", "TAB", "SIN", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"});
}

}  // namespace
}  // namespace talax::testing
