// The generated-line writer: statement continuation, the comment styles,
// spacer, labels, the implicit statement and the library-name form of fixed
// text in the two precisions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dialogue/session.h"
#include "output/writer.h"
#include "dialogue/prompts.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// A statement of n characters "0123456789012...".
std::string digits(std::size_t n) {
  // The character at index k is k mod 10, so a piece that starts at index 66 begins with 6. A
  // character lost or doubled at a cut between two lines therefore shows in the comparison.
  std::string out;
  for (std::size_t k = 0; k < n; ++k) out += static_cast<char>('0' + k % 10);
  return out;
}

TEST(Text, ContinuationLines) {
  const std::string s = digits(200);
  // Six columns of lead and 66 of text fill the 72 columns of a fixed-form line, and a
  // continuation puts the & in column 6 and again has room for 66. At exactly 66 characters an
  // empty continuation follows, yet 132 and 198 characters end without one. A change to the loop
  // that splits the text must keep this difference.
  const struct {
    std::size_t n;
    std::vector<std::string> lines;
  } cases[] = {
      {10, {"      " + s.substr(0, 10)}},
      {65, {"      " + s.substr(0, 65)}},
      {66, {"      " + s.substr(0, 66), "     &"}},
      {67, {"      " + s.substr(0, 66), "     &" + s.substr(66, 1)}},
      {70, {"      " + s.substr(0, 66), "     &" + s.substr(66, 4)}},
      {132, {"      " + s.substr(0, 66), "     &" + s.substr(66, 66)}},
      {133, {"      " + s.substr(0, 66), "     &" + s.substr(66, 66), "     &" + s.substr(132, 1)}},
      {198, {"      " + s.substr(0, 66), "     &" + s.substr(66, 66), "     &" + s.substr(132, 66)}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.s.out.streams.select(Stream::body);
    text(r.s.out, s.substr(0, c.n));
    EXPECT_EQ(r.body(), c.lines) << c.n;
  }
  // The edge lengths as columns.
  Rig r;
  // No stream is selected here, so the statement goes to the head. Its 70 characters split into 6
  // + 66 = 72 and 6 + 4 = 10 columns, which also shows that head lines are not padded.
  text(r.s.out, s.substr(0, 70));
  EXPECT_EQ(r.head_lines()[0].size(), 72u);
  EXPECT_EQ(r.head_lines()[1].size(), 10u);
}

TEST(Com, FourStylesAndTheCutAt72) {
  const std::string t26 = "* TALAX 9.6 MAIN PROGRAM *";
  const std::string t80 = digits(80);
  // The rule has 79 columns, the same as a boxed text line: 6 of lead, 72 of text and the closing
  // #.
  const std::string rule = "C" + std::string(78, '#');
  const struct {
    int style;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {1, "Box", {rule, "C     " + pad("Box", 72) + "#", rule}},
      {2, t26, {"C     " + t26 + std::string(46, ' ')}},
      {3, " x = 1", {"C!      x = 1" + std::string(66, ' ')}},
      {4, "78755 continue", {"C!78755 continue" + std::string(58, ' ')}},
      {0, "other", {"C!" + pad("other", 72)}},
      {7, "other", {"C!" + pad("other", 72)}},
      {2, t80, {"C     " + t80.substr(0, 72)}},
      {1, t80, {rule, "C     " + t80.substr(0, 72) + "#", rule}},
      {3, t80, {"C!     " + t80.substr(0, 72)}},
      {4, t80, {"C!" + t80.substr(0, 72)}},
  };
  // Line widths by style, each the lead plus 72 columns of text: 6 + 72 + 1 for a box, 6 + 72, 7 +
  // 72 and 2 + 72. Index 0 is not used, because a style outside 1 to 4 is written as style 4 is.
  const std::size_t widths[] = {0, 79, 78, 79, 74};
  for (const auto& c : cases) {
    Rig r;
    r.s.out.streams.select(Stream::routines);
    com(r.s.out, c.style, c.text);
    EXPECT_EQ(r.routines(), c.lines) << c.style << " " << c.text;
    const std::size_t w = widths[c.style >= 1 && c.style <= 4 ? c.style : 4];
    for (const auto& l : r.routines()) EXPECT_EQ(l.size(), w) << c.style;
  }
}

TEST(Spacer, TwoEmptyScreenLinesAndABlankComment) {
  Rig r;
  r.s.out.streams.select(Stream::body);
  // The call takes the session and not just its output, since it writes to the screen as well as
  // to the selected stream.
  spacer(r.s);
  EXPECT_EQ(r.screen.str(), "\n\n");
  EXPECT_EQ(r.body(), (std::vector<std::string>{"C" + std::string(77, ' ')}));
}

TEST(State, LabelsCountUpForTheWholeRun) {
  Rig r;
  // The call returns the current label and moves on, so two calls never share one. The counter
  // sits in the output object, and a new Rig starts at 78755 again.
  EXPECT_EQ(state(r.s.out), 78755);
  EXPECT_EQ(state(r.s.out), 78756);
  EXPECT_EQ(state(r.s.out), 78757);
}

TEST(Prec, BothPrecisions) {
  Rig d;
  d.s.out.dbl = true;
  prec(d.s.out);
  Rig r;
  r.s.out.dbl = false;
  prec(r.s.out);
  EXPECT_EQ(d.head.str(), "      implicit double precision (a-h,o-z)\n");
  EXPECT_EQ(r.head.str(), "      implicit real (a-h,o-z)\n");
}

TEST(Lib, SinglePrecisionBlanksTheDOfEveryLibraryName) {
  // The d becomes a blank and is not removed, so the text keeps its length and the cut into lines
  // falls at the same column in both precisions. The match is on lower-case dqsv anywhere in the
  // text, also twice in a row.
  const struct {
    std::string fixed, dbl, sgl;
  } cases[] = {
      {"call dqsv1x(", "call dqsv1x(", "call  qsv1x("},
      {"common/dqsv14/ sint8z(20)", "common/dqsv14/ sint8z(20)", "common/ qsv14/ sint8z(20)"},
      {"call dqsv1q(n)  ! dqsv1x", "call dqsv1q(n)  ! dqsv1x", "call  qsv1q(n)  !  qsv1x"},
      {"dqsvdqsv", "dqsvdqsv", " qsv qsv"},
      {"dqs v", "dqs v", "dqs v"},
      {"DQSV1X", "DQSV1X", "DQSV1X"},
  };
  for (const auto& c : cases) {
    Rig r;
    EXPECT_EQ(r.s.out.lib(c.fixed), c.dbl);
    r.s.out.dbl = false;
    EXPECT_EQ(r.s.out.lib(c.fixed), c.sgl);
  }
}

TEST(Fill, HolesAreFilledAfterTheLibraryForm) {
  Rig r;
  r.s.out.dbl = false;
  // The order matters: the value dqsvu keeps its d because it goes in after the library form is
  // made, and the $ inside x$y does not open a new hole.
  EXPECT_EQ(fill(r.s.out, "call dqsv2x($a$, $b$)", {{"a", "dqsvu"}, {"b", "x$y"}}), "call  qsv2x(dqsvu, x$y)");
  EXPECT_EQ(fill(r.s.out, "no holes"), "no holes");
  EXPECT_EQ(fill(r.s.out, "$n$$n$", {{"n", "7"}}), "77");
  // A hole without a value and a hole without its closing $ are both errors of the caller, so they
  // throw and leave no half-filled Fortran line.
  EXPECT_THROW(fill(r.s.out, "a $missing$ hole"), std::logic_error);
  EXPECT_THROW(fill(r.s.out, "an open $hole", {{"hole", "x"}}), std::logic_error);
}

TEST(Writers, FixedTextInSinglePrecisionIncludingComments) {
  Rig r;
  r.s.out.dbl = false;
  r.s.out.streams.select(Stream::body);
  // The same letters stand in the fixed text and in the value of the hole: the first dqsv loses
  // its d, the second keeps it.
  text(r.s.out, "call dqsv1x($u$)", {{"u", "dqsv"}});
  com(r.s.out, 2, "see dqsv1x");
  com(r.s.out, 3, " call dqsv1q(a)");
  line(r.s.out, "      common/dqsv14/ x");
  text(r.s.out, "call dqsv0(a)");
  com(r.s.out, 4, "78755 call dqsv9");
  line(r.s.out, "C dqsv");
  EXPECT_EQ(r.body(), (std::vector<std::string>{
                          "      call  qsv1x(dqsv)",
                          "C     see  qsv1x" + std::string(62, ' '),
                          "C!      call  qsv1q(a)" + std::string(57, ' '),
                          "      common/ qsv14/ x",
                          "      call  qsv0(a)",
                          "C!78755 call  qsv9" + std::string(56, ' '),
                          "C  qsv",
                      }));
}

TEST(Writers, FinalTextIsNotReadAsATemplate) {
  Rig r;
  r.s.out.dbl = false;
  // These two calls take text that is already complete, such as a user's answer. Neither the holes
  // nor the library names in it are touched, even in single precision.
  write_statement(r.s.out, "x = '$a$' // dqsv");
  write_comment(r.s.out, 2, "$b$ dqsv");
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{"      x = '$a$' // dqsv", "C     " + pad("$b$ dqsv", 72)}));
}

}  // namespace
}  // namespace talax::testing
