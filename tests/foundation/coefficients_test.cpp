// Coefficient prompts: element labels, vector and matrix values, and the
// branches that vecfun and matfun write with their DEFINED markers.
#include <gtest/gtest.h>

#include "dialogue/coefficients.h"
#include "dialogue/session.h"
#include "tests/support/expected_lines.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// The box that follows a coefficient label on the screen; the expected lists below hold one for
// each time an expression is first asked for.
const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";
// Takes the place of the ordinary box when a blank answer is refused; the label is not printed
// again before it.
const std::string kBlankExpression = "|----Illegal blank line. Enter constant or FORTRAN expression---|";

// A label holds at most seven characters of the name, so LONGNAME9 becomes LONGNAM while ABCDEFG
// stays whole. The subscript is not cut, even at seven digits or with a sign. Vector labels are
// padded to 21 columns and matrix labels to 32.
TEST(Labels, VectorAndMatrixElements) {
  EXPECT_EQ(vector_label("XGRID", 2), pad("XGRID(2) =", 21));
  EXPECT_EQ(vector_label("A", 1234567), pad("A(1234567) =", 21));
  EXPECT_EQ(vector_label("LONGNAME9", -3), pad("LONGNAM(-3) =", 21));
  EXPECT_EQ(matrix_label("RHO", 1, 2), pad("RHO(1,2) =", 32));
  EXPECT_EQ(matrix_label("ABCDEFG", 10, 11), pad("ABCDEFG(10,11) =", 32));
}

// The suffix depends on the count n as well as on i: component 1 of 1 is plain F, but component 1
// of 2 is F1.
TEST(Labels, ComponentSuffix) {
  const struct {
    int i, n;
    std::string out;
  } cases[] = {{1, 1, "F"}, {1, 2, "F1"}, {9, 20, "F9"}, {10, 20, "F10"}, {12, 12, "F12"}, {99, 99, "F99"}};
  for (const auto& c : cases) EXPECT_EQ(with_suffix("F", c.i, c.n), c.out) << c.i << "/" << c.n;
}

// A range whose first index is past its last, here 2 to 1, must leave the input alone too, or the
// answer would be lost to the next question.
TEST(Invec, EmptyRangeDoesNothing) {
  Rig r("unused\n");
  invec(r.s, "XGRID", 2, 1, Blank::refused);
  EXPECT_EQ(r.screen.str(), "");
  EXPECT_EQ(r.head.str(), "");
  EXPECT_EQ(r.unread(), "unused\n");
}

TEST(Invec, PromptsAndAssignments) {
  // Element 1 takes 0.0. The blank line is refused for element 2, which is asked again and takes
  // 1.0.
  Rig r("0.0\n\n1.0\n");
  r.s.out.streams.select(Stream::body);
  invec(r.s, "XGRID", 1, 2, Blank::refused);
  EXPECT_EQ(r.prescribed_lines(), (std::vector<std::string>{"  " + pad("XGRID(1) =", 21), kExpression,
                                                        "  " + pad("XGRID(2) =", 21), kExpression,
                                                        kBlankExpression}));
  // The answer goes on a continuation line: five blanks, the & in column 6, one blank and 65
  // columns of text make 72, the last column that fixed-form FORTRAN reads.
  EXPECT_EQ(r.body(), (std::vector<std::string>{"      " + pad("XGRID(1) =", 21), "     & " + pad("0.0", 65),
                                                "      " + pad("XGRID(2) =", 21), "     & " + pad("1.0", 65)}));

  // With keeps_default a blank answer is accepted and writes no assignment, so TOLER(3) is
  // prompted for but missing from the body, and the 7 belongs to TOLER(4).
  Rig d("\n7\n");
  d.s.out.streams.select(Stream::body);
  invec(d.s, "TOLER", 3, 4, Blank::keeps_default);
  EXPECT_EQ(d.screen_lines(),
            (std::vector<std::string>{"  " + pad("TOLER(3) =", 21) + "   (Press [RETURN] to default)", kExpression,
                                      "  " + pad("TOLER(4) =", 21) + "   (Press [RETURN] to default)", kExpression}));
  EXPECT_EQ(d.body(), (std::vector<std::string>{"      " + pad("TOLER(4) =", 21), "     & " + pad("7", 65)}));
}

TEST(Inmat, ColumnByColumnWithASpacerBeforeEachColumnOfSeveralRows) {
  Rig r("a\nb\nc\nd\n");
  r.s.out.streams.select(Stream::body);
  // The first pair of bounds is the rows and the second the columns. Rows vary fastest, so a and b
  // fill column 1 before c and d fill column 2.
  inmat(r.s, "RHO", 1, 2, 1, 2, Blank::refused);
  const std::string blank_comment = "C" + std::string(77, ' ');
  EXPECT_EQ(r.body(), (std::vector<std::string>{
                          blank_comment,
                          "      " + pad("RHO(1,1) =", 32), "     & " + pad("a", 65),
                          "      " + pad("RHO(2,1) =", 32), "     & " + pad("b", 65),
                          blank_comment,
                          "      " + pad("RHO(1,2) =", 32), "     & " + pad("c", 65),
                          "      " + pad("RHO(2,2) =", 32), "     & " + pad("d", 65),
                      }));
  // The spacer shows on both sides: two empty lines on the screen and one blank comment line in
  // the body, before each column.
  EXPECT_EQ(r.prescribed_lines(), (std::vector<std::string>{
                                  "", "", "  " + pad("RHO(1,1) =", 32), kExpression,
                                  "  " + pad("RHO(2,1) =", 32), kExpression,
                                  "", "", "  " + pad("RHO(1,2) =", 32), kExpression,
                                  "  " + pad("RHO(2,2) =", 32), kExpression,
                              }));
}

TEST(Inmat, OneRowNeverCallsSpacer) {
  Rig r("\n\n\n");
  r.s.out.streams.select(Stream::body);
  // Row 3 alone, columns 1 to 3. Each blank answer keeps a default, so a spacer would be the only
  // thing that could reach the body.
  inmat(r.s, "C", 3, 3, 1, 3, Blank::keeps_default);
  EXPECT_TRUE(r.body().empty());
  const auto screen = r.screen_lines();
  // Three elements with a label and a box each make 6 lines, which puts the third label at index
  // 4. A spacer would add lines and shift it.
  ASSERT_EQ(screen.size(), 6u);
  EXPECT_EQ(screen[0], "  " + pad("C(3,1) =", 32) + "   (Press [RETURN] to default)");
  EXPECT_EQ(screen[4], "  " + pad("C(3,3) =", 32) + "   (Press [RETURN] to default)");
}

struct VecfunCase {
  const char* what;
  std::string label;
  // i and n decide the suffix of the label, while key is the number compared in the generated
  // branch. They are independent: UINIT with i 2, n 2 and key 7 gives UINIT2 and a test against 7.
  int i, n, key;
  Kind kind;
  // Must hold exactly the lines the call reads, since the test expects nothing to be left unread.
  std::string typed;
  std::vector<std::string> screen;
  // The DEFINED marker, the branch, and then its expression or the commented-out line.
  std::vector<std::string> written;
};

class VecfunTable : public ::testing::TestWithParam<VecfunCase> {};

TEST_P(VecfunTable, PromptMarkerAndBranch) {
  const VecfunCase& c = GetParam();
  Rig r(c.typed);
  // The stream is selected before the call so that the marker and branch can be read back from the
  // routines.
  r.s.out.streams.select(Stream::routines);
  vecfun(r.s, c.label, c.i, c.n, c.key, "yd8z", c.kind, "i8z");
  EXPECT_EQ(r.prescribed_lines(), c.screen);
  EXPECT_EQ(r.routines(), c.written);
  EXPECT_EQ(r.unread(), "");
}

// A kept default still writes its branch, but with C in column 1 so that it is inactive. The key
// is right-justified in five columns, and one of six digits, 123456, is replaced by five
// asterisks, as a FORTRAN I5 field would be.
INSTANTIATE_TEST_SUITE_P(
    Vecfun, VecfunTable,
    ::testing::Values(
        VecfunCase{"required answer", "F", 2, 3, 2, Kind::required, "\nu1*u2\n",
                   {" F2 =", kExpression, kBlankExpression},
                   {defined("F2"), "      if (i8z.eq.    2) yd8z =", "     & " + pad("u1*u2", 65)}},
        VecfunCase{"one component has no suffix", "F", 1, 1, 1, Kind::required, "-u\n",
                   {" F =", kExpression},
                   {defined("F"), "      if (i8z.eq.    1) yd8z =", "     & " + pad("-u", 65)}},
        VecfunCase{"component 12 takes two columns", "F", 12, 12, 12, Kind::keeps_default, "\n",
                   {" F12 =         (Press [RETURN] to default)", kExpression},
                   {defined("F12"), "C     if (i8z.eq.   12) yd8z =", kCommentedOut}},
        VecfunCase{"default to 0 kept", "G", 3, 4, 3, Kind::default_zero, "\n",
                   {" G3 =         (Press [RETURN] to default to 0)", kExpression},
                   {defined("G3"), "C     if (i8z.eq.    3) yd8z =", kCommentedOut}},
        VecfunCase{"default to 0 overridden", "G", 3, 4, 3, Kind::default_zero, "1\n",
                   {" G3 =         (Press [RETURN] to default to 0)", kExpression},
                   {defined("G3"), "      if (i8z.eq.    3) yd8z =", "     & " + pad("1", 65)}},
        VecfunCase{"silent kind asks nothing", "UINIT", 2, 2, 7, Kind::silent, "",
                   {}, {defined("UINIT2"), "C     if (i8z.eq.    7) yd8z =", kCommentedOut}},
        VecfunCase{"a key wider than 5 columns", "H", 1, 1, 123456, Kind::silent, "",
                   {}, {defined("H"), "C     if (i8z.eq.*****) yd8z =", kCommentedOut}}));

// A value outside the kinds used above asks nothing and leaves the branch commented out, just like
// Kind::silent.
TEST(Vecfun, AnyOtherKindIsSilent) {
  Rig r;
  r.s.out.streams.select(Stream::routines);
  vecfun(r.s, "F", 1, 2, 1, "f8z", static_cast<Kind>(9), "k8z");
  EXPECT_EQ(r.screen.str(), "");
  EXPECT_EQ(r.routines(), (std::vector<std::string>{defined("F1"), "C     if (k8z.eq.    1) f8z =", kCommentedOut}));
}

TEST(Matfun, PromptMarkerAndBranch) {
  Rig r("u*v\n\n");
  r.s.out.streams.select(Stream::routines);
  // The 1 and 2 after the first name choose its suffix, giving F1. The last two numbers are the
  // ones compared with i8z and j8z, and the name U2X is used as it stands. The final flag, when
  // true, suppresses the question.
  matfun(r.s, "F", 1, 2, "U2X", 1, 2, "fu8z", false);
  matfun(r.s, "G", 1, 1, "T", 1, 1, "gu8z", false);
  matfun(r.s, "F", 10, 12, "V", 10, 3, "fu8z", true);
  EXPECT_EQ(r.prescribed_lines(),
            (std::vector<std::string>{
                " F1.U2X =   (Press [RETURN] to default, if F1 is a linear function of U2X)", kExpression,
                " G.T =   (Press [RETURN] to default, if G is a linear function of T)", kExpression}));
  // The blank answer for G.T and the unasked F10.V end the same way, with the marker written and
  // the branch commented out.
  EXPECT_EQ(r.routines(),
            (std::vector<std::string>{
                "C" + std::string(50, ' ') + "F1.U2X DEFINED",
                "      if (i8z.eq.    1.and.j8z.eq.    2) fu8z =",
                "     & " + pad("u*v", 65),
                "C" + std::string(50, ' ') + "G.T DEFINED",
                "C     if (i8z.eq.    1.and.j8z.eq.    1) gu8z =",
                kCommentedOut,
                "C" + std::string(50, ' ') + "F10.V DEFINED",
                "C     if (i8z.eq.   10.and.j8z.eq.    3) fu8z =",
                kCommentedOut,
            }));
  EXPECT_EQ(r.unread(), "");
}

// In a single precision program a coefficient whose known value is past the
// REAL range (a DOUBLE PRECISION constant) is asked again with the reason,
// at a function and at a derivative; a double precision program takes it.
TEST(Coefficients, AValuePastTheRealRangeOfASinglePrecisionProgramIsAskedAgain) {
  for (const bool dbl : {false, true}) {
    // In single precision each call refuses one line and takes the next, so all four are read. In
    // double precision vecfun takes 1D300 and matfun takes 1.0, which leaves the last two lines
    // unread.
    Rig r("1D300\n1.0\n-2D39*1\n2.0\n");
    r.s.out.dbl = dbl;
    r.s.out.streams.select(Stream::routines);
    vecfun(r.s, "F", 1, 1, 1, "yd8z", Kind::required, "i8z");
    matfun(r.s, "F", 1, 1, "U", 1, 1, "yd8z", false);
    std::vector<std::string> reasons;
    for (const std::string& l : r.screen_lines()) {
      // Reason lines start with a bar and blanks, whereas the prompt boxes start with a bar and
      // dashes. Wrapped lines have the same indent, so both halves of a reason are collected.
      if (l.starts_with("|     ")) reasons.push_back(l);
    }
    if (dbl) {
      EXPECT_TRUE(reasons.empty());
      EXPECT_EQ(r.unread(), "-2D39*1\n2.0\n");
    } else {
      // The reason gives the computed value and not the typed text: -2D39*1 is reported as
      // -2.0D39.
      EXPECT_EQ(reasons, (std::vector<std::string>{
                             "|     F = 1.0D300 does not fit F, a REAL of this single precision program: at",
                             "|     most 3.4E38",
                             "|     F.U = -2.0D39 does not fit F.U, a REAL of this single precision program:",
                             "|     at most 3.4E38"}));
      EXPECT_EQ(r.unread(), "");
      const std::vector<std::string> routine = r.routines();
      ASSERT_GE(routine.size(), 3u);
      // Index 2 follows the marker and the branch line, so it is the expression written by vecfun:
      // the accepted 1.0, not the refused 1D300.
      EXPECT_EQ(routine[2], "     & " + pad("1.0", 65));
    }
  }
}

}  // namespace
}  // namespace talax::testing
