// The 2D Galerkin class end to end with the fixture catalogue (message N is
// the line "MESSAGE N"): the edge cases of the region dialogue, the refused
// answers, the menu's range, and the routines' selectors. The whole
// programs are golden files (tests/golden/gen2dg); every program written
// here must compile as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/triangles_script.h"
#include "tests/support/harness.h"
#include "tests/support/oned_script.h"

namespace talax::testing {
namespace {

using Script = TwoDGalerkinScript;

// Runs the scripted dialogue and checks the two things the tests here rely on: a zero status and
// no complaint from fortran_problems about main.f. Both checks are non-fatal, so the Outcome still
// comes back after a failure and the caller's own expectations are reported as well.
Outcome generate(const Script& d) {
  Outcome o = run(d.terminal());
  // Only the last 2000 characters of the screen are printed. The size is compared first because it
  // is unsigned: a screen of 1500 characters would make 1500 - 2000 wrap to a huge start position
  // and substr would throw. A screen of 5000 starts at 3000.
  EXPECT_EQ(o.status, 0) << o.diag << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  return o;
}

TEST(Gen2dgRegion, TwoGridLinesEachAskNoInteriorLineAndAllowFourTriangles) {
  Script d;
  // One grid rectangle times four triangles gives the limit 4, so 3 is the highest value refused
  // and 4 the lowest one taken.
  d.ntf = {"3", "4"};
  const Outcome o = generate(d);
  // With two lines in a direction just the two ends are asked; a prompt for index 2 would mean the
  // dialogue treated one of them as interior and consumed an answer meant for a later question.
  EXPECT_EQ(o.screen.find("XGRID(2)"), std::string::npos);
  EXPECT_EQ(o.screen.find("YGRID(2)"), std::string::npos);
  EXPECT_TRUE(has_lines(o.screen, {"  NTF =", "|---- Enter an integer value in the range 4 to +INFINITY",
                                   "|---- Illegal input.  Re-enter integer in the range 4 to +INFINITY"}));
  // The number is right-adjusted in 10 columns after one blank, which is why the expected text has
  // ten blanks before a one-digit value.
  EXPECT_TRUE(has_lines(o.mainf, {"      NTF =          4"}));
}

TEST(Gen2dgRegion, TheLeastNumberOfTrianglesIsFourPerGridRectangle) {
  Script d;
  // Three grid lines in x and four in y, with the interior lines left blank, give 2 * 3 = 6
  // rectangles. Four triangles for each make the limit 24, so 23 is refused below and 24 accepted.
  d.region = {"1", "3", "0.0", "", "1.0", "4", "0.0", "", "", "1.0", "-1", "-1", "-1", "-1"};
  d.ntf = {"23", "24"};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.screen, {"  NTF =", "|---- Enter an integer value in the range 24 to +INFINITY",
                                   "|---- Illegal input.  Re-enter integer in the range 24 to +INFINITY"}));
}

// Three triangles round a centre vertex, no curved arc.
TEST(Gen2dgRegion, OwnTrianglesWithoutCurvedArcsWriteAnArcRoutineThatOnlySetsZero) {
  Script d;
  // Four vertices, the last at (0.3, 0.3) inside the other three, then three triangles. Each
  // triangle is three vertex numbers and an arc number, so "1", "2", "4", "-1" is triangle 1-2-4
  // with arc -1. The closing "n" declines curved arcs.
  d.region = {"3", "4", "0", "0", "1", "0", "0", "1", "0.3", "0.3", "3",
              "1", "2", "4", "-1", "2", "3", "4", "-1", "3", "1", "4", "-1", "n"};
  // For a triangulation typed by the user the limit is its own number of triangles, here 3, with
  // no factor of four.
  d.ntf = {"2", "3"};
  const Outcome o = generate(d);
  // The whole unit is compared, not a few lines of it, so a leftover branch for some arc between
  // the zero assignments and the return would fail the test.
  EXPECT_EQ(unit_lines(o.mainf, "subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)"),
            trimmed({"      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)", "      implicit double precision (a-h,o-z)",
                     "      dimension pxy(2,1000)", "      common/parm8z/ pi", "      x = 0.0", "      y = 0.0",
                     "      return", "      end"}));
  // Vertex 1 of triangle 3 is 3, from the answers "3", "1", "4". This pins the index order of
  // IABC: vertex first, triangle second.
  EXPECT_TRUE(has_lines(o.mainf, {"      IABC(1,3) =", "     & 3"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      call dqsvu(vxy,nv0,iabc,iarc,nt0)", "C" + std::string(78, '#')}));
  EXPECT_TRUE(has_lines(o.screen, {"|---- Enter an integer value in the range 3 to +INFINITY",
                                   "|---- Illegal input.  Re-enter integer in the range 3 to +INFINITY"}));
}

// In single precision the leading d of a library name becomes a blank instead of being removed, so
// the rest of the line keeps its columns. That is why the expected calls have two blanks after
// "call" and the common block starts with "/ ".
TEST(Gen2dgRegion, MappedRegionInSinglePrecisionBlanksTheLibraryNames) {
  Script d;
  d.precision = {"n"};
  // The mapping is x = p*cos(q), y = p*sin(q) with p from 1.0 to 2.0 and q from 0.0 to pi/2, a
  // quarter of a ring. Two lines in each direction leave no interior line to answer.
  d.region = {"2", "p*cos(q)", "p*sin(q)", "2", "1.0", "2.0", "2", "0.0", "pi/2", "-1", "-1", "-1", "-1"};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.mainf, {"      common / qsv66/ p1,pn,q1,qn,ip1,ip2,iq1,iq2"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      call  qsvwx(pgrid,npgrid,1)", "      call  qsvwx(qgrid,nqgrid,1)"}));
  // The statement fills column 72 exactly with "ya,", and the rest goes to a continuation line.
  // Dropping the blanked d would shift the text by one column and move this break.
  EXPECT_TRUE(has_lines(o.mainf, {"      call  qsvv   (pgrid,npgrid,qgrid,nqgrid,vxy,nv0,iarc,nt0,xa,xb,ya,",
                                  "     &yb)"}));
  EXPECT_NE(o.mainf.find("      call  qsv2x(pgrid, npgrid, qgrid, nqgrid, iparc, iqarc, vxy,"), std::string::npos);
  EXPECT_TRUE(has_lines(o.mainf, {"      if (adapt) triden =  qsvgr2(x,y,triden**(1.0/exag))**exag"}));
  // Catches a library name that kept its d in one of the lines not spelled out above.
  EXPECT_EQ(o.mainf.find("dqsv"), std::string::npos);
}

TEST(Gen2dgRegion, DegreeZeroIsRefusedWithTheWholePromptAgain) {
  Script d;
  // 0 lies inside the range -4 to 4 but is no valid degree, so it gets the bare refusal and the
  // prompt again. 5 lies outside the range and gets the re-enter line with the range. -3 is then
  // taken.
  d.degree = {"0", "5", "-3"};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(prescribed(o.screen), {"  IDEG =", "|---- Enter an integer value in the range -4 to 4", "|---- Illegal input",
                                   "  IDEG =", "|---- Enter an integer value in the range -4 to 4",
                                   "|---- Illegal input.  Re-enter integer in the range -4 to 4"}));
  // The prompt is repeated after the refused zero, but the message that introduces it must not be.
  EXPECT_EQ(count_of(o.screen, "   MESSAGE 194 "), 1);
  // Refused answers must leave nothing in the program: one assignment, holding the accepted -3.
  EXPECT_EQ(count_of(o.mainf, "      IDEG ="), 1);
  EXPECT_TRUE(has_lines(o.mainf, {"      IDEG =         -3"}));
}

struct MenuCase {
  const char* name;
  int neqn;
  // Answer for the number of output points in y; "0" stands for points the user defines in a
  // FORTRAN block.
  const char* ny;
  // Range phrase expected in the output menu's prompt, from 0, which ends the menu, to the highest
  // form offered.
  const char* range;
};

class Gen2dgMenu : public ::testing::TestWithParam<MenuCase> {};

// One unknown has no stress field; output points of the user's own allow
// tables only, also for one unknown.
TEST_P(Gen2dgMenu, OffersTheOutputFormsThatFit) {
  const MenuCase& c = GetParam();
  Script d;
  d.neqn = {std::to_string(c.neqn)};
  d.names = {"U", "V"};
  // With one unknown this drops "V", which the dialogue would otherwise read as the answer to its
  // next question.
  d.names.resize(c.neqn);
  d.equations = {"n"};
  for (int i = 0; i < c.neqn; ++i) d.equations.insert(d.equations.end(), {"", "Ux", "Uy"});
  d.fixed = {"y", "-1"};
  for (int i = 0; i < c.neqn; ++i) d.fixed.push_back("");
  d.fixed.push_back("n");
  // Three prompts for each unknown, so the blanks must number 3 * neqn or the later answers shift.
  d.output_modifier.assign(3 * c.neqn, "");
  d.output_grid = {"4", c.ny};
  // User points are answered with a FORTRAN block closed by a blank line, where a regular grid
  // takes four blank answers. The branch has to match the prompts or the menu reads the wrong
  // line.
  if (std::string(c.ny) == "0") {
    d.output_grid.insert(d.output_grid.end(), {"      xout8z(0,0) = 0.5", ""});
  } else {
    d.output_grid.insert(d.output_grid.end(), {"", "", "", ""});
  }
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.screen, {"   MESSAGE 255", std::string("|---- Enter an integer value in the range ") + c.range}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Gen2dgMenu,
                         ::testing::Values(MenuCase{"OneUnknown", 1, "4", "0 to 5"},
                                           MenuCase{"TwoUnknowns", 2, "4", "0 to 6"},
                                           MenuCase{"UserPoints", 1, "0", "0 to 1"},
                                           MenuCase{"UserPointsTwoUnknowns", 2, "0", "0 to 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gen2dgRoutines, TimeDependentCoefficientsComeEquationByEquation) {
  Script d;
  d.problem = {"2", "", "1.0", "y", "n", "n", "5", "n"};
  d.neqn = {"2"};
  d.names = {"U", "V"};
  // After the leading "n" each equation takes five answers: its row of C, then three coefficients.
  // Equation 1 has C(1,1) = 1 and C(1,2) blank; equation 2 has C(2,1) blank and C(2,2) = 1.
  d.equations = {"n", "1", "", "", "Ux", "Uy", "", "1", "", "Vx", "Vy"};
  d.initial = {"", "", "n"};
  d.fixed = {"y", "-1", "", "", "n"};
  d.output_modifier.assign(6, "");
  d.saved = {"2"};
  const Outcome o = generate(d);
  std::vector<int> keys;
  for (const std::string& l : trimmed_lines(o.mainf)) {
    const auto at = l.find("if (i8z.eq.");
    // Keeps the selectors of yd8z that test i8z alone; a line with .and. also tests another index.
    // Commented-out lines match too, so a blank answer still counts in the order.
    if (at == std::string::npos || l.find("yd8z =") == std::string::npos || l.find(".and.") != std::string::npos) continue;
    // "if (i8z.eq." is 11 characters long and the selector after it has 5 columns. stoi skips the
    // leading blanks, so " -101" gives -101.
    keys.push_back(std::stoi(l.substr(at + 11, 5)));
  }
  // C(i,j) has the selector -(100*i + j) and the coefficients of equation i have 3*i - 2 to 3*i.
  // For equation 2 that is -201, -202, then 4, 5, 6.
  EXPECT_EQ(keys, (std::vector<int>{-101, -102, 1, 2, 3, -201, -202, 4, 5, 6}));
  EXPECT_TRUE(has_lines(o.mainf, {defined("C(1,2)"), "C     if (i8z.eq. -102) yd8z =", kCommentedOut}));
}

TEST(Gen2dgRoutines, EigenvalueProblemHasNoPointSourcesAndNoFixedConditionsToAsk) {
  Script d;
  d.problem = {"3", "", "n", "", ""};
  // Neither point sources nor fixed conditions are asked here. The scripts must be empty, because
  // an answer nobody asks for would be read by the next prompt.
  d.deltas = {};
  d.equations = {"n", "", "Ux", "Uy", "1.0"};
  d.initial = {"", "n"};
  d.fixed = {};
  const Outcome o = generate(d);
  EXPECT_TRUE(has_lines(o.mainf, {"      ndel = 0"}));
  EXPECT_EQ(o.screen.find("MESSAGE 216"), std::string::npos);
  EXPECT_TRUE(has_lines(o.mainf, {"      parameter (neqnmx=  99)", "      parameter (NEQN=   1)",
                                  "      parameter (ndelmx=  20)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      common/parm8z/ pi", "      u8z = dqsvxx()"}));
  // The return directly after the message box shows that no branch for an arc was written into
  // fb8z.
  EXPECT_TRUE(has_lines(o.mainf, {"      fb8z = 0.0", box(100)[0], box(100)[1], box(100)[2], "      return"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      call dqsvza (yd8z,i8z,uu8z,un8z,rho,3,neqn)", "                else"}));
  // With one unknown rho is a plain variable, so an array declaration must not appear.
  EXPECT_EQ(o.mainf.find("dimension rho"), std::string::npos);
}

TEST(Gen2dgRoutines, NoPositiveArcsLeaveACommentedModelBlock) {
  const Outcome o = generate(Script{});
  // The frame of the model block is live code with IARC = 0; only the gd8z assignment is commented
  // out. The lines are matched as one run, so their order and nesting are checked too.
  EXPECT_TRUE(has_lines(o.mainf, cat({{"C        NO BOUNDARY CONDITIONS DEFINED ON POSITIVE ARCS.",
                                        "C        TO ADD BCs FOR POSITIVE ARCS, USE BLOCK BELOW AS MODEL",
                                        "      IARC = 0", "                if (iarc8z.eq.iarc) then"},
                                       trimmed(box(243)),
                                       {"                          if (j8z.eq.0) then", defined("GB"),
                                        "C     if (i8z.eq.    1) gd8z =", kCommentedOut,
                                        "                          else", "                          endif",
                                        "                endif"}})));
}

TEST(Gen2dgRoutines, TheTenthUnknownTakesTwoColumnsInTheOutputModifier) {
  Script d;
  d.problem = {"1", "y"};
  d.neqn = {"10"};
  d.names = {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "UA"};
  d.equations = {"n"};
  for (int i = 0; i < 10; ++i) d.equations.insert(d.equations.end(), {"", "", ""});
  d.fixed = {"n"};
  d.output_modifier.assign(30, "");
  const Outcome o = generate(d);
  // Index fields are two columns wide: "(2,10)" here and "(2, 9)" for the ninth unknown below. The
  // label beside it grows instead, from a9 to a10.
  EXPECT_TRUE(has_lines(o.mainf, {"      UA  = uu8z(1,10)", "      UAx = uu8z(2,10)", "      UAy = uu8z(3,10)",
                                  "      a10 = upr8z(2,10)", "      b10 = upr8z(3,10)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      a9 = upr8z(2, 9)", "      b9 = upr8z(3, 9)"}));
  EXPECT_NE(o.screen.find("      Replace B10 for postprocessing?"), std::string::npos);
}

// An arc number asked without a lower bound is written in the 10 columns
// of its assignment: one that needs 11 ("IARC = **********") is illegal
// input, and the lowest that fits is written.
TEST(Gen2dgRoutines, ArcNumbersWhoseAssignmentWouldNotFitAreRefused) {
  const struct {
    // Added to each expectation, since both cases share the same loop and the same line numbers.
    const char* what;
    Script::Answers region, ntf, fixed;
    std::string range;  // the range phrase of the prompt
  } cases[] = {
      {"curved arc of the user's triangulation",
       {"3", "4", "0", "0", "1", "0", "0", "1", "0.3", "0.3", "3", "1", "2", "4", "-1", "2", "3", "4", "-1", "3",
        "1", "4", "-1", "y", "-1000000000", "-999999999", "y", "0", "1", "s", "s", "n"},
       {"3"},
       Script{}.fixed,
       std::string(37, ' ')},
      {"negative arc of fb8z", Script{}.region, Script{}.ntf, {"y", "-2147483648", "-999999999", "", "n"},
       "in the range -INFINITY to -1"},
  };
  for (const auto& c : cases) {
    Script d;
    d.region = c.region;
    d.ntf = c.ntf;
    d.fixed = c.fixed;
    const Outcome o = generate(d);
    // When a prompt has no bound on either side, the range phrase is 37 blanks instead of words,
    // which is what the first case expects.
    EXPECT_TRUE(has_lines(o.screen, {"  IARC =", "|---- Enter an integer value " + c.range,
                                     "|---- Illegal input.  Re-enter integer " + c.range}))
        << c.what;
    // -999999999 is exactly 10 characters; both -1000000000 and -2147483648 need 11.
    EXPECT_TRUE(has_lines(o.mainf, {"      IARC = -999999999"})) << c.what;
    EXPECT_EQ(o.mainf.find("IARC = **********"), std::string::npos) << c.what;
  }
}

// uout(0:nx,0:ny,3,neqn,0:nsave) sits in a COMMON block of the main
// program: NY or NSAVE that would make it larger than the compiler declares
// is refused at its prompt with the whole prompt again, and the largest
// accepted value compiles.
TEST(Gen2dgOutputGrid, CountsWhoseOutputArrayCouldNotBeDeclaredAreRefused) {
  const struct {
    const char* what;
    bool single, transient;
    // In counts the first answer is NX and the next two are NY, refused and then accepted where NY
    // is the subject. nsave is filled just for the time-dependent case, where NSAVE is asked last
    // and meets the limit.
    Script::Answers counts, nsave;
    std::string parameter;
  } cases[] = {
      {"NY, double precision", false, false, {"2147483647", "44739242", "44739241"}, {},
       "      PARAMETER (NY = 44739241)"},
      {"NY, single precision", true, false, {"2147483647", "89478485", "89478484"}, {},
       "      PARAMETER (NY = 89478484)"},
      {"NSAVE", false, true, {"10000", "10000"}, {"1921151591", "1921151590"}, "      PARAMETER (NSAVE = 1921151590)"},
  };
  for (const auto& c : cases) {
    Script d;
    if (c.single) d.precision = {"n"};
    if (c.transient) {
      d.problem = {"2", "", "1.0", "y", "n", "n", "5", "n"};
      d.equations = {"n", "1", "", "Ux", "Uy"};
      d.initial = {"", "n"};
    }
    d.output_grid = c.counts;
    d.output_grid.insert(d.output_grid.end(), {"", "", "", ""});
    d.saved = c.nsave;
    const Outcome o = generate(d);
    // Each case holds one value too large, the largest plus one, so exactly one bare refusal is
    // expected.
    EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 1) << c.what;
    EXPECT_TRUE(has_lines(o.mainf, {c.parameter})) << c.what;
  }
}

// Statement labels have 5 columns and run from 78755 to 99999: a form of
// output whose labels would pass the last is refused, a form that still
// fits is written. (Not compiled: gfortran takes minutes over a program
// of 400000 lines.)
TEST(Gen2dgOutputMenu, AFormWhoseLabelsNoLongerFitIsRefused) {
  Script d;
  d.output.clear();
  // 21243 tables of the 21244 labels after the problem loop's; then the
  // cross-sections (two labels) are refused, a table takes 99999, and a
  // second table is refused.
  for (int k = 0; k < 21243; ++k) d.output.insert(d.output.end(), {"1", "1", ""});
  // "5" is refused, "1", "1", "" is the table that takes 99999, the next "1" is refused, and "0"
  // ends the menu.
  d.output.insert(d.output.end(), {"5", "1", "1", "", "1", "0"});
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"99999 continue"}));
  // A number too wide for its five columns would be printed as asterisks.
  EXPECT_EQ(o.mainf.find("***** continue"), std::string::npos);
  EXPECT_EQ(o.mainf.find("1D CROSS-SECTION"), std::string::npos);
}

// A name the program uses itself, or that an earlier answer took (an
// unknown also takes its derivatives and its normal derivative), is
// refused with the usual line; the run goes on with a valid one.
struct NameCase {
  const char* name;
  std::vector<std::string> globals;    // answered up to the end of the list
  std::vector<std::string> names;      // the unknown, refused names first
  std::vector<std::string> functions;  // the interpolation dialogue
  // Exact numbers of refusals. A name wrongly accepted lowers its count and also shifts the
  // answers behind it.
  int refused_parameters, refused_unknowns, refused_functions;
};

// GoogleTest calls this to show the parameter in a failure; without it the struct would be printed
// as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class Gen2dgNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(Gen2dgNames, AreRefusedAndTheRunGoesOn) {
  const NameCase& c = GetParam();
  Script d;
  d.globals = c.globals;
  d.names = c.names;
  d.functions = c.functions;
  const Outcome o = generate(d);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal parameter name, re-enter in columns 1-6"), c.refused_parameters);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal variable name, re-enter in columns 1-3"), c.refused_unknowns);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal function name, re-enter in columns 1-6"), c.refused_functions);
}

// Answers that finish the interpolation dialogue once a function name has been accepted; the
// closing "n" declines another one.
const std::vector<std::string> kFunction = {"20", "f.dat", "", "1", "n"};

// Builds the whole dialogue: "y" to enter it, the names in order, then the answers for the
// accepted one. All names but the last are expected to be refused, so {"UY", "COND"} would count
// one refusal.
std::vector<std::string> function_names(std::vector<std::string> names) {
  std::vector<std::string> out{"y"};
  out.insert(out.end(), names.begin(), names.end());
  out.insert(out.end(), kFunction.begin(), kFunction.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gen2dgNames,
    ::testing::Values(
        NameCase{"RegionNames", {"TRIDEN", "EXAG", "KTRI", "NPTS", "IARC", "INTRI", "iotri", "SHAPE", "Q1", "1.0", ""},
                 {"U"}, {"n"}, 8, 0, 0},
        NameCase{"OneLetterParameters", {"P", "Q", "S", "X", "C", "1.0", ""}, {"U"}, {"n"}, 4, 0, 0},
        NameCase{"PerEquationNames", {"b12", "A50", "B1X", "1.0", ""}, {"U"}, {"n"}, 2, 0, 0},
        NameCase{"MainProgramArrays", {""}, {"XD0", "vxy", "YD0", "U"}, {"n"}, 0, 3, 0},
        NameCase{"NormalDerivativeTaken", {"UNORM", "1.0", ""}, {"U", "V"}, {"n"}, 0, 1, 0},
        NameCase{"RoutineNames", {""}, {"IAR", "S", "T", "X", "Y", "A", "B", "U"}, {"n"}, 0, 7, 0},
        NameCase{"FunctionNames", {""}, {"U"}, function_names({"TRIDEN", "dqsvt", "UY", "Unorm", "KAPPA", "COND"}), 0,
                 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gen2dgReplay, TheLogReplaysTheSameProgram) {
  Script d;
  d.region = {"3", "4", "0", "0", "1", "0", "0", "1", "0.3", "0.3", "3",
              "1", "2", "4", "-1", "2", "3", "4", "-1", "3", "1", "4", "-1",
              "y", "-1", "n", "2", "0", "0", "1", "1", "y", "7", "y", "0", "1", "s", "s", "n"};
  d.ntf = {"3"};
  const Outcome first = run_binary(d.terminal());
  // Stops here on failure, as a replay of a failed run's log would prove nothing.
  ASSERT_EQ(first.status, 0) << first.diag;
  // The terminal types only "#"; all other answers come from the first run's log. The log written
  // by the replay must equal its source, so it can be replayed again.
  const Outcome again = run_binary("#\n", first.echo);
  EXPECT_EQ(again.mainf, first.mainf);
  EXPECT_EQ(again.echo, first.echo);
  EXPECT_EQ(fortran_problems(first.mainf), "");
}

}  // namespace
}  // namespace talax::testing
