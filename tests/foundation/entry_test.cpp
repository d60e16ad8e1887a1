// The start of a run: catalogue failures, the banner, the example offer and
// the class menu, through the binary and in-process; end of input; input of
// any kind; and the screen flushed before every read.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/catalogue_path.h"
#include "tests/support/harness.h"
#include "tests/support/piped.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// 79 columns, the width that boxed() gives a line of text: 6 for the comment prefix, 72 of text
// and the closing #. The rule and the box have to keep the same width.
const std::string kRule = "C" + std::string(78, '#');
// 6 + 26 + 46 = 78 columns: the prefix and a text field of 72. The 26 stars cover the title
// between its own two stars, and the trailing blanks count because lines are compared whole.
const std::string kStars = "C     " + std::string(26, '*') + std::string(46, ' ');
const std::vector<std::string> kBanner = {
    kStars, "C     * TALAX 9.6 MAIN PROGRAM *" + std::string(46, ' '), kStars};
const std::string kYesNo = "|---- Enter yes or no";
const std::string kPause = std::string(70, ' ') + "[RETURN]";

// A message line on the screen is indented by 3 and filled to 72 columns; boxed() gives the same
// text as it stands in main.f, as a Fortran comment closed by #.
std::string shown(const std::string& text) { return "   " + pad(text, 72); }
std::string boxed(const std::string& text) { return "C     " + pad(text, 72) + "#"; }
// The range fills a field of 37 columns, here and in illegal(), so an expected prompt carries
// trailing blanks too.
std::string enter(const std::string& range) { return "|---- Enter an integer value " + pad(range, 37); }
std::string illegal(const std::string& range) { return "|---- Illegal input.  Re-enter integer " + pad(range, 37); }

// Text with fewer than n lines comes back as it is, so a comparison with a longer expected list
// fails instead of reading past the end.
std::vector<std::string> first_lines(const std::string& text, std::size_t n) {
  auto lines = lines_of(text);
  if (lines.size() > n) lines.resize(n);
  return lines;
}

// The fixture catalogue with message 3 replaced by the given lines.
std::string catalogue_with_message_3(const std::string& lines) {
  std::string cat = fixture_catalogue();
  const std::string old = cat_line(3, ' ', "MESSAGE 3");
  // The fixture must hold exactly this line: if find() returned npos, replace() would throw
  // std::out_of_range.
  return cat.replace(cat.find(old), old.size(), lines);
}

// A run that cannot start creates no file (an earlier main.f and echo.out
// are kept: see outputs_test.cpp).
TEST(Entry, MissingCatalogueNamesTheFileAndCreatesNoOutput) {
  // The second argument is the text of the replay file and the third that of the catalogue; both
  // are absent here.
  const Outcome o = run_binary("n\n0\n", std::nullopt, std::nullopt);
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.diag.find("TALAX.SEQ"), std::string::npos) << o.diag;
  // Where the run looked, and what to do.
  EXPECT_NE(o.diag.find("./TALAX.SEQ"), std::string::npos) << o.diag;
  // The second place searched depends on where the binary stands, so it is worked out from the
  // binary's path rather than written here. The list must have at least two entries for this
  // index.
  EXPECT_NE(o.diag.find(catalogue_places(TALAX_BINARY)[1].string()), std::string::npos) << o.diag;
  EXPECT_NE(o.diag.find("cmake --install"), std::string::npos) << o.diag;
  EXPECT_EQ(lines_of(o.diag).size(), 1u) << o.diag;  // one line, as for every failure
  EXPECT_EQ(o.mainf, "<missing>");
  EXPECT_EQ(o.echo, "<missing>");
}

TEST(Entry, MalformedCatalogueThroughTheBinary) {
  const Outcome o = run_binary("n\n0\n", std::nullopt, cat_line(1, ' ', "one") + "   x\n9999\n");
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.diag.find("TALAX.SEQ"), std::string::npos) << o.diag;
  EXPECT_NE(o.diag.find("line 2"), std::string::npos) << o.diag;
  EXPECT_EQ(o.mainf, "<missing>");
  EXPECT_EQ(o.echo, "<missing>");
}

TEST(Entry, BannerIsTheFirstTextOfMainF) {
  const Outcome o = run("n\n0\n");
  EXPECT_EQ(first_lines(o.mainf, 4),
            (std::vector<std::string>{kBanner[0], kBanner[1], kBanner[2],
                                      "C     " + pad("*** 0D PROBLEM SOLVED ***", 72)}));
}

// The three lists are compared only as far as they go: what a run writes after the last expected
// line is not judged by them.
struct OfferCase {
  const char* what;
  std::string terminal;
  std::vector<std::string> screen;  // the start of the screen
  std::vector<std::string> mainf;   // the start of main.f
  std::vector<std::string> echo;
};

class ExampleOffer : public ::testing::TestWithParam<OfferCase> {};

// Message 3 is given two plain lines around one line lettered A and one lettered B, so the number
// chosen decides which middle line appears: 1 takes "first $", 2 takes "second $".
TEST_P(ExampleOffer, MessagesPauseAndBox) {
  const OfferCase& c = GetParam();
  const Outcome o = run(c.terminal, std::nullopt,
                        catalogue_with_message_3(cat_line(3, ' ', "Example list") + cat_line(3, 'A', "first $") +
                                                 cat_line(3, 'B', "second $") + cat_line(3, ' ', "end $")));
  EXPECT_EQ(first_lines(prescribed(o.screen), c.screen.size()), c.screen) << o.screen;
  EXPECT_EQ(first_lines(o.mainf, c.mainf.size()), c.mainf) << o.mainf;
  EXPECT_EQ(first_lines(o.echo, c.echo.size()), c.echo);
  // Checked in both directions: an example boxed in main.f must have had its pause on the screen,
  // and a pause without a boxed example is a fault as well.
  const bool example_shown = o.mainf.find("Example list") != std::string::npos;
  EXPECT_EQ(example_shown, o.screen.find("[RETURN]") != std::string::npos);
}

const std::string kClassTitle = "C     " + pad("*** 0D PROBLEM SOLVED ***", 72);

// In echo.out a yes/no answer takes 3 columns with its case kept ("Y" gives "Y  "), and a number
// is filled to 72. Refused numbers are logged too: in the last case 16 and -1 stand before the 1
// that is taken, the empty line ends the pause unlogged, and 0 answers the class menu.
INSTANTIATE_TEST_SUITE_P(
    Entry, ExampleOffer,
    ::testing::Values(
        OfferCase{"no: messages 2 and 3 are not shown", "n\n0\n",
                  {shown("MESSAGE 1"), kYesNo, shown("MESSAGE 4"), enter("in the range 0 to 3")},
                  {kBanner[0], kBanner[1], kBanner[2], kClassTitle},
                  {"n  ", pad("0", 72)}},
        OfferCase{"yes then 0: no message 3 and no pause", "y\n0\n0\n",
                  {shown("MESSAGE 1"), kYesNo, shown("MESSAGE 2"), enter("in the range 0 to 15"), shown("MESSAGE 4"),
                   enter("in the range 0 to 3")},
                  {kBanner[0], kBanner[1], kBanner[2], kClassTitle},
                  {"y  ", pad("0", 72), pad("0", 72)}},
        OfferCase{"yes then 2: message 3 with the lines of example B, then a pause", "Y\n2\n\n0\n",
                  {shown("MESSAGE 1"), kYesNo, shown("MESSAGE 2"), enter("in the range 0 to 15"), shown("Example list"),
                   shown("second $"), shown("end"), kPause, shown("MESSAGE 4"), enter("in the range 0 to 3")},
                  {kBanner[0], kBanner[1], kBanner[2], kRule, boxed("Example list"), boxed("second $"), boxed("end"),
                   kRule, kClassTitle},
                  // The pause reads the terminal but logs nothing.
                  {"Y  ", pad("2", 72), pad("0", 72)}},
        OfferCase{"the example number is asked again outside 0 to 15", "yes\n16\n-1\n1\n\n0\n",
                  {shown("MESSAGE 1"), kYesNo, shown("MESSAGE 2"), enter("in the range 0 to 15"),
                   illegal("in the range 0 to 15"), illegal("in the range 0 to 15"), shown("Example list"),
                   shown("first $"), shown("end"), kPause, shown("MESSAGE 4")},
                  {kBanner[0], kBanner[1], kBanner[2], kRule, boxed("Example list"), boxed("first $"), boxed("end"), kRule},
                  {"yes", pad("16", 72), pad("-1", 72), pad("1", 72), pad("0", 72)}}));

TEST(Entry, ExampleLinesOfMessagesLaterInTheRunFollowTheChoice) {
  std::string cat = fixture_catalogue();
  const std::string old = cat_line(7, ' ', "MESSAGE 7");
  // The plain line stays and a line lettered C is added after it, so message 7 appears in both
  // runs and only the lettered line can differ.
  cat.replace(cat.find(old), old.size(), cat_line(7, ' ', "MESSAGE 7") + cat_line(7, 'C', "precision of example C"));
  const Outcome no = run("n\n0\n", std::nullopt, cat);
  EXPECT_EQ(no.mainf.find("example C"), std::string::npos);
  // 3 chooses example C, the empty line ends the pause, and 0 is the dimension, after which
  // message 7 follows.
  const Outcome three = run("y\n3\n\n0\n", std::nullopt, cat);
  EXPECT_TRUE(has_lines(three.mainf, {kRule, boxed("MESSAGE 7"), boxed("precision of example C"), kRule}));
}

struct MenuCase {
  const char* what;
  std::string terminal;
  std::vector<std::string> screen;  // after message 1 and the yes/no line
};

TEST(Entry, ClassMenuRanges) {
  const std::string dim = "in the range 0 to 3", method = "in the range 1 to 2";
  // In the first case 4, -1, x and the empty line are each refused, which makes four re-asks
  // before 0 is taken. An empty answer is thus no default for 0.
  const MenuCase cases[] = {
      {"dimension outside 0 to 3 is asked again", "n\n4\n-1\nx\n\n0\n",
       {shown("MESSAGE 4"), enter(dim), illegal(dim), illegal(dim), illegal(dim), illegal(dim), shown("MESSAGE 7")}},
      {"0D asks no method", "n\n0\n", {shown("MESSAGE 4"), enter(dim), shown("MESSAGE 7")}},
      {"1D asks the method with message 5", "n\n1\n0\n3\n1\n",
       {shown("MESSAGE 4"), enter(dim), shown("MESSAGE 5"), enter(method), illegal(method), illegal(method)}},
      {"2D asks the method with message 6", "n\n2\n9\n2\n",
       {shown("MESSAGE 4"), enter(dim), shown("MESSAGE 6"), enter(method), illegal(method)}},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.terminal);
    auto screen = lines_of(prescribed(o.screen));
    // Guards the iterators below, which would otherwise run past the end. Being an ASSERT, it also
    // leaves the whole test, so later cases are not tried after a short screen.
    ASSERT_GE(screen.size(), 2u + c.screen.size()) << c.what;
    const std::vector<std::string> got(screen.begin() + 2, screen.begin() + 2 + c.screen.size());
    EXPECT_EQ(got, c.screen) << c.what;
  }
  // 3D asks no method: neither message 5 nor 6 follows.
  const Outcome o = run("n\n3\n");
  EXPECT_EQ(o.screen.find("MESSAGE 5"), std::string::npos);
  EXPECT_EQ(o.screen.find("MESSAGE 6"), std::string::npos);
}

struct EndCase {
  const char* what;
  std::string terminal;
  std::vector<std::string> echo;
};

// A run that ends early writes no main.f, says so, and keeps every answer
// given in echo.out.
TEST(Entry, EndOfInputKeepsEveryAnswerAndWritesNoMainF) {
  // A refused answer is logged as well: 7 is outside 0 to 3 but stands in the echo. The run that
  // ends at the pause logs nothing for the pause.
  const EndCase cases[] = {
      {"at the first question", "", {}},
      {"at the class menu", "n\n", {"n  "}},
      {"in a rejected answer's re-ask", "n\n7\n", {"n  ", pad("7", 72)}},
      {"at the pause", "y\n1\n", {"y  ", pad("1", 72)}},
      {"after the precision answer", "n\n0\ny\n", {"n  ", pad("0", 72), "y  "}},
  };
  for (const auto& c : cases) {
    const Outcome o = run_binary(c.terminal);
    EXPECT_NE(o.status, 0) << c.what;
    // Without this line a run that did not exit normally, reported as -1, would pass the check for
    // a nonzero status.
    EXPECT_NE(o.status, -1) << c.what << ": not a normal exit";
    EXPECT_NE(o.diag.find("main.f was not written"), std::string::npos) << c.what << ": " << o.diag;
    EXPECT_EQ(o.mainf, "<missing>") << c.what;
    // Compared whole, not as a prefix: an entry for the question left unanswered would fail.
    EXPECT_EQ(lines_of(o.echo), c.echo) << c.what;
  }
}

TEST(Entry, ReplayFileThroughTheBinary) {
  // The # typed at the first question turns the run to the replay file, which then answers that
  // same question with n. The # itself is not logged.
  const Outcome o = run_binary("#\n", "n\n0\nyes\n");
  EXPECT_EQ(lines_of(o.echo), (std::vector<std::string>{"n  ", pad("0", 72), "yes"}));
  auto screen = lines_of(o.screen);
  ASSERT_GE(screen.size(), 3u);
  EXPECT_EQ(screen[2], "n  ");  // the replayed answer, echoed
  EXPECT_NE(o.status, 0);       // the file ends and so does the terminal

  // With no file to replay, the # is passed over and the terminal goes on answering: n and 0 are
  // logged as usual.
  const Outcome missing = run_binary("#\nn\n0\n", std::nullopt);
  EXPECT_EQ(lines_of(missing.echo), (std::vector<std::string>{"n  ", pad("0", 72)}));
}

TEST(Entry, NothingTypedCrashesTheProgram) {
  // Built with a count, since a plain literal would end at its first NUL. The replay bytes below
  // are given their length of 9 for the same reason.
  const std::string nul(3, '\0');
  const struct {
    const char* what;
    std::string terminal;
    std::optional<std::string> replay;
  } cases[] = {
      {"very long lines", std::string(200000, 'y') + "\n" + std::string(100000, '7') + "\n", std::nullopt},
      {"tabs", "\t\n\ty\nn\n\t0\n0\n\t\n", std::nullopt},
      {"control characters", "\x01\x02\x1b[2J\n\x7f\nn\n\x08\n0\n", std::nullopt},
      {"NUL bytes", nul + "\n" + "n" + nul + "\n0" + nul + "\n" + nul, std::nullopt},
      {"non-ASCII bytes", "\xc3\xa9\n\xff\xfe\nn\n\xe2\x82\xac\n0\ny\n\xf0\x9f\x98\x80\n", std::nullopt},
      {"no final newline", "n\n0\ny", std::nullopt},
      {"carriage returns", "n\r\n0\r\ny\r\n\r\n\r\n", std::nullopt},
      {"hash lines without talax.in", "#\n#@\n#\nn\n#\n0\n", std::nullopt},
      {"bytes in talax.in", "#\n#\n#\n", std::string("\xff\0\n\t\n#@\x01\n", 9) + std::string(5000, 'z')},
      {"a run of bare answers", std::string(5000, '\n'), std::nullopt},
      {"signs and digits", "y\n-\n+\n--\n999999999999\n-2147483648\n0\n1\n2\n3\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const Outcome o = run_binary(c.terminal, c.replay);
    // Any of the statuses 0 to 2 will do, as these inputs may or may not complete a run; what
    // matters is that the program ends by itself.
    EXPECT_TRUE(o.status >= 0 && o.status <= 2) << c.what << ": status " << o.status << "\n" << o.diag;
    // The C++ runtime prints "terminate called" for an uncaught exception, and a sanitizer build
    // names its Sanitizer in the report.
    EXPECT_EQ(o.diag.find("terminate"), std::string::npos) << c.what << o.diag;
    EXPECT_EQ(o.diag.find("Sanitizer"), std::string::npos) << c.what << o.diag;
    EXPECT_NE(o.echo, "<missing>") << c.what;
    // Ties the two together: main.f is there exactly when the status is 0, so neither a failed run
    // that leaves one nor a successful run without one passes.
    EXPECT_EQ(o.mainf == "<missing>", o.status != 0) << c.what;
  }
}

TEST(Entry, ScreenIsFlushedBeforeEveryRead) {
  // Writing to a program that has already ended would raise SIGPIPE and kill the whole test
  // process; ignored, the write merely fails. This stays in force for later tests in the process.
  std::signal(SIGPIPE, SIG_IGN);
  Piped p;
  // Each prompt but the bare message names ends in a newline, so the full line must have arrived.
  // The 5 is refused to bring up the re-ask, and x to bring up the "What?" line.
  const struct {
    std::string prompt, answer;
  } steps[] = {
      {"MESSAGE 1", ""},
      {kYesNo + "\n", "y"},
      {enter("in the range 0 to 15") + "\n", "1"},
      {kPause + "\n", ""},
      {enter("in the range 0 to 3") + "\n", "5"},
      {illegal("in the range 0 to 3") + "\n", "0"},
      {"MESSAGE 7", ""},
      {kYesNo + "\n", "x"},
      {"|---- What?  yes or no, starting in first column please.\n", "n"},
      {"MESSAGE 8", ""},
  };
  for (const auto& step : steps) {
    // The answer is sent only after its prompt is seen. A prompt held back in a buffer while the
    // program waits to read would leave both sides waiting, and this fails.
    ASSERT_TRUE(p.await(step.prompt)) << "no \"" << step.prompt << "\" on the screen; it shows:\n" << p.screen();
    // An empty answer means two things in the table: at the pause it is the bare return that must
    // be sent, elsewhere the step only waits for the text.
    if (!step.answer.empty() || step.prompt == kPause + "\n") p.answer(step.answer);
  }
  // The terminal is closed while questions remain, so the run ends early and its status must not
  // be 0.
  EXPECT_NE(p.close_and_wait(), 0);
}

}  // namespace
}  // namespace talax::testing
