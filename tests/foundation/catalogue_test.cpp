// The message catalogue: loading into the store and index, load failures,
// the three display modes, example lines, name markers, "$" removal and the
// screen pause.
#include <gtest/gtest.h>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// One C and 78 number signs make 79 columns, the same length as a box line, so the frame closes
// flush on the right.
const std::string kRule = "C" + std::string(78, '#');
const std::string kPause = std::string(70, ' ') + "[RETURN]";

// Text takes 72 columns with its trailing blanks, so expected lines must be padded before they are
// compared.
std::string screen_line(const std::string& text) { return "   " + pad(text, 72); }
// The C in column 1 keeps the box a FORTRAN comment; 1 + 5 + 72 + 1 columns add up to the 79 of
// the rule.
std::string box_line(const std::string& text) { return "C     " + pad(text, 72) + "#"; }

// Copies the text of each line out of the records the catalogue points to, leaving the tags aside,
// so that a message can be compared as a plain list.
std::vector<std::string> texts(const Catalogue& c, int n) {
  std::vector<std::string> out;
  for (const auto* r : c.message(n)) out.push_back(r->text);
  return out;
}

// A message of `count` lines "line 1", "line 2", ...
std::string many_lines(int n, int count) {
  // The lines carry a blank tag and are therefore shown whatever example is chosen, which lets the
  // pause tests count on every one of them.
  std::string out;
  for (int k = 1; k <= count; ++k) out += cat_line(n, ' ', "line " + std::to_string(k));
  return out;
}

// Asking for a number below the first one in the catalogue is harmless: it finds no lines and
// writes nothing in any place. Message 6 is there to close message 5, since the last number is not
// shown.
TEST(CatalogueLoad, FirstNumberFiveLeavesMessagesOneToFourEmpty) {
  Rig r;
  r.load(cat_line(5, ' ', "five") + cat_line(6, ' ', "") + "9999\n");
  for (int n = 1; n <= 4; ++n) {
    mess(r.s, 0, n);
    EXPECT_TRUE(r.s.catalogue.message(n).empty()) << n;
  }
  // Not even the box frame.
  EXPECT_EQ(r.screen.str(), "");
  EXPECT_EQ(r.head.str(), "");
  mess(r.s, 1, 5);
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{screen_line("five")}));
}

// A gap in the numbers and the last number behave alike: both give an empty message, and mess then
// leaves out the frame too.
TEST(CatalogueLoad, SkippedNumberHasNoLinesAndTheLastNumberIsNeverShown) {
  Rig r;
  r.load(cat_line(7, ' ', "seven a") + cat_line(7, ' ', "seven b") + cat_line(9, ' ', "nine") +
         cat_line(10, ' ', "last") + "9999\n");
  EXPECT_EQ(texts(r.s.catalogue, 7), (std::vector<std::string>{pad("seven a", 72), pad("seven b", 72)}));
  EXPECT_TRUE(texts(r.s.catalogue, 8).empty());
  EXPECT_EQ(texts(r.s.catalogue, 9), (std::vector<std::string>{pad("nine", 72)}));
  EXPECT_TRUE(texts(r.s.catalogue, 10).empty());
  mess(r.s, 0, 8);
  mess(r.s, 0, 10);
  EXPECT_EQ(r.screen.str(), "");
  EXPECT_EQ(r.head.str(), "");
}

// The junk line proves that reading has stopped, because its first four columns are not a number
// and would otherwise make the load fail.
TEST(CatalogueLoad, NothingAfterTheTerminatorIsRead) {
  Rig r;
  r.load(cat_line(1, ' ', "one") + cat_line(2, ' ', "") + "9999\n" + "not a catalogue line\n" +
         cat_line(2, ' ', "two"));
  EXPECT_EQ(texts(r.s.catalogue, 1), (std::vector<std::string>{pad("one", 72)}));
  EXPECT_TRUE(texts(r.s.catalogue, 2).empty());
}

// The number takes columns 1 to 4, the tag column 5 and the text columns 6 to 77. In " 1 2 twelve"
// the number field gives 12, unlike parse_integer, which would read the same blank between digits
// as a zero and give 102.
TEST(CatalogueLoad, FixedColumns) {
  Rig r;
  const std::string long_text = std::string(72, 'x') + "IGNORED BEYOND COLUMN 77";
  r.load(cat_line(1, 'C', long_text) + cat_line(1, ' ', "short") + "   1\n" + " 1 2 twelve\n" +
         cat_line(13, ' ', "") + "9999\n");
  const auto lines = r.s.catalogue.message(1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->tag, 'C');
  EXPECT_EQ(lines[0]->text, std::string(72, 'x'));
  EXPECT_EQ(lines[1]->tag, ' ');
  EXPECT_EQ(lines[1]->text, pad("short", 72));
  // A line of the number alone is a line of blanks.
  EXPECT_EQ(lines[2]->tag, ' ');
  EXPECT_EQ(lines[2]->text, std::string(72, ' '));
  // Blanks in the number field count for nothing.
  EXPECT_EQ(texts(r.s.catalogue, 12), (std::vector<std::string>{pad("twelve", 72)}));
}

// The store holds 20000 lines, here 19999 and one more. Once it is full, either the terminator or
// the end of the file may follow, while a further catalogue line is an error.
TEST(CatalogueLoad, TwentyThousandLinesFillTheStore) {
  Rig r;
  EXPECT_NO_THROW(r.load(many_lines(1, 19999) + cat_line(2, ' ', "two") + "9999\n" + "never read\n"));
  EXPECT_EQ(r.s.catalogue.message(1).size(), 19999u);
  EXPECT_TRUE(r.s.catalogue.message(2).empty());  // the last number is never shown

  Rig exact;
  // There is no 9999 here, which a shorter catalogue would be refused for; it passes because the
  // file ends exactly when the store is full.
  EXPECT_NO_THROW(exact.load(many_lines(1, 19999) + cat_line(2, ' ', "two")));  // end of file at 20000
}

TEST(CatalogueLoad, FailuresNameTheFileAndTheLine) {
  const struct {
    const char* what;
    std::string catalogue;
    std::string line;  // as the diagnostic names it
  } cases[] = {
      {"number field not an integer", cat_line(1, ' ', "a") + cat_line(1, ' ', "b") + "ab12 text\n9999\n", "line 3"},
      {"letter among the digits", cat_line(1, ' ', "a") + " 1x2 text\n9999\n", "line 2"},
      {"end of file before the terminator", cat_line(1, ' ', "a") + cat_line(2, ' ', "b"), "line 3"},
      {"empty file", "", "line 1"},
      // Out of order, message 5 would take the lines of 6 and of the second 5.
      {"a number lower than the one before it", cat_line(5, ' ', "a") + cat_line(6, ' ', "b") + cat_line(4, ' ', "c") +
                                                    "9999\n", "line 3"},
      {"a number that comes back after another message",
       cat_line(5, ' ', "a") + cat_line(6, ' ', "b") + cat_line(5, ' ', "c") + cat_line(7, ' ', "") + "9999\n",
       "line 3"},
      {"a message number 0 after others", cat_line(5, ' ', "a") + cat_line(0, ' ', "b") + "9999\n", "line 2"},
      {"more lines than the store holds",
       many_lines(1, 19999) + cat_line(2, ' ', "two") + cat_line(3, ' ', "three") + "9999\n", "line 20001"},
  };
  for (const auto& c : cases) {
    Rig r;
    try {
      r.load(c.catalogue);
      // Reached only when load returns normally, so a catalogue accepted by mistake fails the test
      // instead of passing silently.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const CatalogueError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("TALAX.SEQ"), std::string::npos) << c.what << ": " << what;
      EXPECT_NE(what.find(c.line), std::string::npos) << c.what << ": " << what;
    }
  }
}

// The catalogue is loaded before anything is written, so a bad second line leaves the screen and
// both outputs empty and speaks only through the diagnostics and the status.
TEST(CatalogueLoad, FailureEndsTheRunBeforeTheBanner) {
  const Outcome o = run("n\n0\n", std::nullopt, cat_line(1, ' ', "a") + "12ab\n9999\n");
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.diag.find("TALAX.SEQ"), std::string::npos) << o.diag;
  EXPECT_NE(o.diag.find("line 2"), std::string::npos) << o.diag;
  EXPECT_EQ(o.mainf, "");
  EXPECT_EQ(o.echo, "");
  EXPECT_EQ(o.screen, "");
}

// The blank line of message 2 is needed: without it message 1 would be the last number and would
// show nothing.
const std::string kTwoLines = cat_line(1, ' ', "First line") + cat_line(1, ' ', "Second") + cat_line(2, ' ', "") + "9999\n";

// Mode 0 writes to the screen and to the current output, mode 1 to the screen alone and mode 2 to
// the output alone. The frame belongs to the output and does not appear on the screen.
TEST(Mess, ThreeModes) {
  const struct {
    int mode;
    std::vector<std::string> screen, written;
  } cases[] = {
      {0,
       {screen_line("First line"), screen_line("Second")},
       {kRule, box_line("First line"), box_line("Second"), kRule}},
      {1, {screen_line("First line"), screen_line("Second")}, {}},
      {2, {}, {kRule, box_line("First line"), box_line("Second"), kRule}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.load(kTwoLines);
    r.s.out.streams.select(Stream::body);
    mess(r.s, c.mode, 1);
    EXPECT_EQ(r.screen_lines(), c.screen) << c.mode;
    EXPECT_EQ(r.body(), c.written) << c.mode;
    for (const std::string& l : r.body()) EXPECT_EQ(l.size(), 79u);
  }
}

// Tags A to O belong to examples 1 to 15, so example 2 shows the B line and example 15 the O line.
// P and the lower-case b are outside that range and their lines are shown like untagged ones. A
// tagged line is shown as it stands, with "$$1" and "$" intact, while the others have names filled
// in and dollars removed.
TEST(Mess, ExampleLinesOfTheChosenExampleOnly) {
  const std::string cat = cat_line(3, ' ', "plain $x") + cat_line(3, 'A', "alpha $$1") +
                          cat_line(3, 'B', "beta $$1 $ kept") + cat_line(3, 'C', "gamma") +
                          cat_line(3, 'O', "oscar") + cat_line(3, 'P', "not a tag $x") +
                          cat_line(3, 'b', "lower $$1") + cat_line(4, ' ', "") + "9999\n";
  const struct {
    int example;
    std::vector<std::string> shown;
  } cases[] = {
      {0, {"plain x", "not a tag x", "lower U"}},
      {2, {"plain x", "beta $$1 $ kept", "not a tag x", "lower U"}},
      {15, {"plain x", "oscar", "not a tag x", "lower U"}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.load(cat);
    r.s.names.unknowns = {"U"};
    // Example 0 means that none is chosen, which hides each line tagged A to O.
    r.s.choices.example = c.example;
    mess(r.s, 0, 3);
    std::vector<std::string> screen, written = {kRule};
    for (const auto& t : c.shown) {
      screen.push_back(screen_line(t));
      written.push_back(box_line(t));
    }
    written.push_back(kRule);
    EXPECT_EQ(r.screen_lines(), screen) << c.example;
    EXPECT_EQ(r.head_lines(), written) << c.example;
  }
}

// The frame depends on whether the message has lines, not on whether any of them is shown; a
// number without lines gets no frame.
TEST(Mess, MessageOfOnlyHiddenLinesStillWritesTheFrame) {
  Rig r;
  r.load(cat_line(1, 'A', "only for example 1") + cat_line(2, ' ', "") + "9999\n");
  mess(r.s, 0, 1);
  EXPECT_EQ(r.screen.str(), "");
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{kRule, kRule}));
}

// A marker is "$$" and a digit from 1 up to the number of unknowns, starting no later than column
// 69. Names and removed dollars close up columns 1 to 71, and column 72 stays where it is: with
// "$$1" at 69 to 71 and U as the name, two blanks fill the gap before the Z. One bad marker leaves
// the whole line untouched, so "$$1 $$3 $" with two unknowns keeps even its good marker. Pairs
// starting at 70 or later are just dollars.
TEST(SubstituteNames, MarkersAndDollarRemoval) {
  const std::string p68 = pad("p", 68), p69 = pad("p", 69), p70 = pad("p", 70), p71 = pad("p", 71);
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> unknowns;
    std::string shown;  // before padding to 72
  } cases[] = {
      {"one-character name", "a$$1b", {"U"}, "a" "U" "b"},
      {"three-character name", "x$$1y", {"ABC"}, "xABCy"},
      {"two-character name", "x$$1y", {"TE"}, "xTEy"},
      {"two markers", "$$1+$$2=0", {"U", "V"}, "U+V=0"},
      {"markers side by side", "$$2$$1", {"AB", "C"}, "CAB"},
      {"ninth unknown", "[$$9]", {"A", "B", "C", "D", "E", "F", "G", "H", "XYZ"}, "[XYZ]"},
      {"lone dollar closes up, column 72 stays", "ab$cd" + std::string(66, ' ') + "Z", {}, "abcd" + std::string(67, ' ') + "Z"},
      {"every dollar of 1 to 71 goes", "$a$b$", {}, "ab"},
      {"a dollar in column 72 stays", p71 + "$", {}, p71 + "$"},
      {"marker followed by a non-digit leaves the line", "$$x and $", {"U"}, "$$x and $"},
      {"marker followed by 0 leaves the line", "a$$0 $", {"U"}, "a$$0 $"},
      {"marker above the named unknowns leaves the line", "$$1 $$3 $", {"U", "V"}, "$$1 $$3 $"},
      {"marker with no unknowns named leaves the line", "$$1", {}, "$$1"},
      {"three dollars: the first pair is followed by a dollar", "$$$1", {"U"}, "$$$1"},
      {"marker starting at 69 is substituted", p68 + "$$1Z", {"ABC"}, p68 + "ABCZ"},
      {"marker at 69 with a short name", p68 + "$$1Z", {"U"}, p68 + "U  Z"},
      {"dollars at 70 and 71 are no marker", p69 + "$$1", {"U"}, p71 + "1"},
      {"dollars at 71 and 72", p70 + "$$", {"U"}, p71 + "$"},
      {"non-digit after dollars at 70 is no marker either", p69 + "$$x", {"U"}, p71 + "x"},
  };
  for (const auto& c : cases) {
    // The result is 72 columns wide even where the text passed in is shorter.
    EXPECT_EQ(substitute_names(c.text, c.unknowns), pad(c.shown, 72)) << c.what;
  }
}

TEST(Mess, NamesAreFilledInOnScreenAndInTheBox) {
  Rig r;
  r.load(cat_line(1, ' ', "Give $$1 at x = 0 ($$2)") + cat_line(2, ' ', "") + "9999\n");
  r.s.names.unknowns = {"U", "TEM"};
  mess(r.s, 0, 1);
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{screen_line("Give U at x = 0 (TEM)")}));
  // Index 1 is the first text line, because index 0 holds the rule that opens the frame.
  EXPECT_EQ(r.head_lines()[1], box_line("Give U at x = 0 (TEM)"));
}

// Builds the expected screen with a pause after each listed line. The list must be in ascending
// order, as it is walked once alongside the lines.
std::vector<std::string> shown_with_pauses(int lines, std::vector<int> pauses_after) {
  std::vector<std::string> out;
  std::size_t p = 0;
  for (int k = 1; k <= lines; ++k) {
    out.push_back(screen_line("line " + std::to_string(k)));
    if (p < pauses_after.size() && pauses_after[p] == k) {
      out.push_back(kPause);
      ++p;
    }
  }
  return out;
}

// The pause comes as soon as the 22nd line is out, whether or not more follow, so 22 lines give
// one pause and 44 give two.
TEST(Mess, PausesAfterEveryTwentyTwoShownLines) {
  const struct {
    int mode, lines;
    std::vector<int> pauses_after;
  } cases[] = {
      {0, 45, {22, 44}}, {1, 45, {22, 44}}, {1, 21, {}}, {1, 22, {22}}, {0, 44, {22, 44}},
  };
  for (const auto& c : cases) {
    Rig r("a\nb\nc\n");
    r.load(many_lines(1, c.lines) + cat_line(2, ' ', "") + "9999\n");
    mess(r.s, c.mode, 1);
    EXPECT_EQ(r.screen_lines(), shown_with_pauses(c.lines, c.pauses_after)) << c.mode << " " << c.lines;
    const char* rest[] = {"a\nb\nc\n", "b\nc\n", "c\n"};
    // Each pause uses up one terminal line, so the number of pauses picks the text that should
    // remain.
    EXPECT_EQ(r.unread(), rest[c.pauses_after.size()]) << c.mode << " " << c.lines;
    EXPECT_EQ(r.log.str(), "");
  }
}

TEST(Mess, ModeTwoNeverPauses) {
  Rig r;  // an empty terminal: a pause would end the input
  r.load(many_lines(1, 50) + cat_line(2, ' ', "") + "9999\n");
  EXPECT_NO_THROW(mess(r.s, 2, 1));
  EXPECT_EQ(r.screen.str(), "");
  // 50 text lines and the two rules of the frame.
  EXPECT_EQ(r.head_lines().size(), 52u);
}

// Messages 1 and 2 have 12 lines each, so a count carried over would reach 22 inside the second
// and pause. Message 3 tags its odd lines D, which leaves 15 shown: 12 + 12 + 15 = 39 screen lines
// with no pause among them.
TEST(Mess, EachMessageCountsFromZeroAndHiddenLinesDoNotCount) {
  std::string cat = many_lines(1, 12) + many_lines(2, 12);
  for (int k = 1; k <= 30; ++k) cat += cat_line(3, k % 2 ? 'D' : ' ', "line " + std::to_string(k));
  cat += cat_line(4, ' ', "") + "9999\n";
  Rig r("x\n");
  r.load(cat);
  mess(r.s, 0, 1);
  mess(r.s, 0, 2);
  mess(r.s, 0, 3);  // 15 of its 30 lines are shown
  EXPECT_EQ(r.screen_lines().size(), 39u);
  EXPECT_EQ(r.unread(), "x\n");

  Rig shown("x\n");
  shown.load(cat);
  shown.s.choices.example = 4;  // the lines tagged "D" count once they are shown
  mess(shown.s, 1, 3);
  const auto screen = shown.screen_lines();
  // With example 4 all 30 lines are shown and one pause is added; counted from zero, index 22 is
  // the place right after the 22nd line.
  ASSERT_EQ(screen.size(), 31u);
  EXPECT_EQ(screen[22], kPause);
  EXPECT_EQ(shown.unread(), "");
}

// The pause takes "return pressed" from the terminal while answers come from the file. Had it read
// the file instead, it would have swallowed "two", and the next answer would be wrong.
TEST(Paws, ReadsTheTerminalEvenInReplayModeAndLogsNothing) {
  Rig r("#\nreturn pressed\n", "one\ntwo\n");
  EXPECT_EQ(readln(r.s, 3).line, "one");
  paws(r.s);
  EXPECT_EQ(readln(r.s, 3).line, "two");
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{"one", kPause, "two"}));
  EXPECT_EQ(r.log_lines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(r.unread(), "");
}

// A pause with no input left throws the same exception as readln, so callers need to handle only
// one kind of ending.
TEST(Paws, EndOfInputEndsTheRun) {
  Rig r;
  EXPECT_THROW(paws(r.s), InputEnded);
}

}  // namespace
}  // namespace talax::testing
