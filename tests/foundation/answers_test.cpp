// Answer input: the terminal and replay-file state machine of readln, the
// log, yes/no answers, the GUI marker, integer parsing and iread.
#include <gtest/gtest.h>

#include <limits>

#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "output/writer.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// One row gives a Rig its terminal text and an optional replay file, asks for one answer per
// width, and then compares the answers, the screen, the log, the GUI flag and the count of open
// attempts. The calls of a row share one session, so a row can follow the source of input as it
// changes between answers.
struct ReplayCase {
  const char* what;
  std::string terminal;
  std::optional<std::string> replay;  // talax.in, absent when nullopt
  // Needs as many entries as answers has, because one result is collected per width and the two
  // lists are compared whole.
  std::vector<int> widths;            // one readln per entry
  std::vector<std::string> answers;   // what each readln returns
  // Entries have the cut or padded form: "y" read in 5 columns is echoed as "y" and four blanks,
  // so the raw line of the file would not match.
  std::vector<std::string> echoed;    // the screen: replayed answers only
  bool gui;
  // Attempts count even when they fail: the row without talax.in types two hash lines and still
  // expects 1, which is how a second try would show.
  int opens;  // how often opening talax.in was attempted
};

// Holds no state, since each case builds its own Rig; it only ties the parameter type to the test.
class ReadlnTable : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReadlnTable, AnswersScreenLogAndMode) {
  const ReplayCase& c = GetParam();
  Rig r(c.terminal, c.replay);
  std::vector<std::string> got;
  // The calls must run in this order on the same session, because each one starts from the source
  // and file position the previous one left.
  for (int n : c.widths) got.push_back(readln(r.s, n).line);
  EXPECT_EQ(got, c.answers);
  EXPECT_EQ(r.screen_lines(), c.echoed);
  // The log holds exactly the answers used, whatever their source.
  EXPECT_EQ(r.log_lines(), c.answers);
  EXPECT_EQ(r.s.out.gui, c.gui);
  EXPECT_EQ(r.opens, c.opens);
}

// The row with a hash inside the file runs through every switch, at width 4. Call 1 reads "#",
// opens the file and echoes "one ". Call 2 finds "#" in the file and takes "two " from the
// terminal without an echo. Call 3 stays there for "four". Call 4 reads the typed "#", goes on in
// the file after its hash line and echoes "three" cut to "thre". The file was opened once. In the
// row where the file has ended, a later "#" is used up and the next terminal line becomes the
// answer.
INSTANTIATE_TEST_SUITE_P(
    Readln, ReadlnTable,
    ::testing::Values(
        ReplayCase{"terminal answers are cut or padded to n columns, never echoed",
                   "abcdef\nx\n\n", std::nullopt, {3, 4, 2}, {"abc", "x   ", "  "}, {}, false, 0},
        ReplayCase{"a hash hands over to the replay file, whose answer is echoed in n columns",
                   "#\n", "yesterday\n", {3}, {"yes"}, {"yes"}, false, 1},
        ReplayCase{"a short replayed line is echoed with its trailing blanks",
                   "#\n", "y\n", {5}, {"y    "}, {"y    "}, false, 1},
        ReplayCase{"the replay file is read on from where it stopped",
                   "#\n", "one\ntwo\n", {3, 3}, {"one", "two"}, {"one", "two"}, false, 1},
        ReplayCase{"any line beginning with a hash hands over",
                   "#comment\n", "abc\n", {3}, {"abc"}, {"abc"}, false, 1},
        ReplayCase{"a hash line in the file hands back for the current answer and later ones; "
                   "typing a hash again continues after it",
                   "#\ntwo\nfour\n#\n", "one\n#\nthree\n", {4, 4, 4, 4},
                   {"one ", "two ", "four", "thre"}, {"one ", "thre"}, false, 1},
        ReplayCase{"the end of the file hands back for good",
                   "#\ntwo\n#\nthree\n", "one\n", {5, 5, 5}, {"one  ", "two  ", "three"}, {"one  "}, false, 1},
        ReplayCase{"an empty replay file hands back at once",
                   "#\nalpha\n", "", {5}, {"alpha"}, {}, false, 1},
        ReplayCase{"a failed open falls back to the terminal and is never retried",
                   "#\nalpha\n#\nbeta\n", std::nullopt, {5, 5}, {"alpha", "beta "}, {}, false, 1},
        ReplayCase{"hash-at typed at the terminal sets GUI mode and hands over",
                   "#@\n", "abc\n", {3}, {"abc"}, {"abc"}, true, 1},
        ReplayCase{"hash-at sets GUI mode even when talax.in is missing",
                   "#@\nabc\n", std::nullopt, {3}, {"abc"}, {}, true, 1},
        ReplayCase{"hash-at inside the file only hands back to the terminal",
                   "#\nxyz\n", "#@\nabc\n", {3}, {"xyz"}, {}, false, 1},
        ReplayCase{"a replayed blank line is an answer of n blanks, echoed",
                   "#\n", "\nq\n", {3, 3}, {"   ", "q  "}, {"   ", "q  "}, false, 1},
        ReplayCase{"the file is not opened before the first hash",
                   "a\nb\n", "zzz\n", {1, 1}, {"a", "b"}, {}, false, 0}));

// The flag is judged on the line after it is cut to n columns, so text beyond them does not count.
// A tab is not a blank here, although it may look like one on a terminal.
TEST(Readln, BlankFlagIsSetOnlyWhenAllColumnsAreBlanks) {
  const struct {
    std::string typed;
    bool blank;
  } cases[] = {{"", true}, {"   ", true}, {"  a", false}, {"\t", false}, {"     x", true}};
  for (const auto& c : cases) {
    Rig r(c.typed + "\n");
    const Answer a = readln(r.s, 3);  // "     x" is cut to its first 3 columns
    EXPECT_EQ(a.blank, c.blank) << '"' << c.typed << '"';
  }
}

// Running out of terminal input is an exception rather than an empty answer, so a question that
// repeats until it gets a legal answer cannot loop forever on a closed input.
TEST(Readln, EndOfStandardInputThrows) {
  Rig r("");
  EXPECT_THROW(readln(r.s, 3), InputEnded);
  Rig after_hash("#\n", "one\n");
  // Uses up "one", the only line of the file, so that the next call meets the end of the file
  // first and the exhausted terminal after it.
  readln(after_hash.s, 3);
  EXPECT_THROW(readln(after_hash.s, 3), InputEnded);  // end of file, then the terminal is empty
}

// Text before the end of input counts as a full line and is padded as usual; only the call after
// it, with nothing left to read, throws.
TEST(Readln, MissingFinalNewlineStillGivesTheLastLine) {
  Rig r("abc");
  EXPECT_EQ(readln(r.s, 4).line, "abc ");
  EXPECT_THROW(readln(r.s, 4), InputEnded);
}

TEST(Readln, BytesOfAnyKindAreJustText) {
  // The explicit length 7 is needed because the text holds a zero byte, at which construction from
  // a plain C string would stop.
  const std::string odd = std::string("a\0b\x01\xff\xc3\xa9", 7);
  Rig r(odd + "\n");
  // Width is counted in bytes: the last two bytes, which UTF-8 would read as one character, take
  // two columns, so 7 bytes in 8 columns get one blank.
  EXPECT_EQ(readln(r.s, 8).line, odd + " ");
  EXPECT_EQ(r.log.str(), odd + " \n");
}

// One row is a dialogue with a single accepted answer at its end; rejections counts the lines
// refused before it.
struct YesNoCase {
  std::string typed;  // terminal lines
  bool answer;
  int rejections;
};

// Only column 1 is looked at, in either case, so "nyet" is a no while " y" is refused for its
// leading blank. A hash line is a change of source and not an answer, so "1", "#", "YES" counts
// one rejection.
TEST(Ifyes, FirstColumnDecidesAndEverythingElseIsAskedAgain) {
  const YesNoCase cases[] = {
      {"y\n", true, 0},           {"Y\n", true, 0},
      {"yes please\n", true, 0},  {"n\n", false, 0},
      {"No\n", false, 0},         {"nyet\n", false, 0},
      {" y\ny\n", true, 1},       {"\nx\nN\n", false, 2},
      {"1\n#\nYES\n", true, 1},  // "#" without talax.in just reads the next line
  };
  for (const auto& c : cases) {
    Rig r(c.typed);
    EXPECT_EQ(ifyes(r.s), c.answer) << c.typed;
    // The prompt appears once; a refusal adds its own line and does not repeat the prompt.
    std::vector<std::string> screen = {"|---- Enter yes or no"};
    for (int k = 0; k < c.rejections; ++k) {
      screen.push_back("|---- What?  yes or no, starting in first column please.");
    }
    EXPECT_EQ(r.prescribed_lines(), screen) << c.typed;
    // Refused answers are logged along with the accepted one, hence the one extra line. A replay
    // of the log would therefore go through the same refusals.
    EXPECT_EQ(r.log_lines().size(), static_cast<std::size_t>(c.rejections + 1)) << c.typed;
    // Nothing may be left over: ifyes has to read up to the accepted line, and each row ends with
    // that line.
    EXPECT_EQ(r.unread(), "") << c.typed;
  }
}

// The question reads three columns, so "yesterday" reaches both the screen and the log as "yes".
TEST(Ifyes, ReplayedAnswerIsEchoedAndLoggedInThreeColumns) {
  Rig r("#\n", "yesterday\n");
  EXPECT_TRUE(ifyes(r.s));
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{"|---- Enter yes or no", "yes"}));
  EXPECT_EQ(r.log.str(), "yes\n");
}

// The marker needs two conditions at once, GUI mode and marks_answers, and each half of the test
// leaves one of them out before the second half supplies both.
TEST(Gui, MarkerOnlyInGuiModeOfAClassThatMarks) {
  Rig off;
  off.s.out.marks_answers = true;
  gui(off.s.out);
  EXPECT_EQ(off.head.str(), "");

  Rig on("#@\nabc\n");
  // GUI mode is set while an answer is read, so this call is needed to take in the "#@" line; its
  // answer does not matter here.
  readln(on.s, 3);
  // The marker goes to the selected output, so the body has to be selected before gui is called
  // for body() to show it.
  on.s.out.streams.select(Stream::body);
  gui(on.s.out);
  EXPECT_TRUE(on.body().empty()) << "a class that does not mark its answers";
  on.s.out.marks_answers = true;
  gui(on.s.out);
  ASSERT_EQ(on.body().size(), 1u);
  EXPECT_EQ(on.body()[0], "C----------------------------------------"
                          "-> INPUT FROM GUI <-------------------");
  // With its C in column 1 the marker is a comment line in fixed-form FORTRAN, and 79 columns is
  // its full length.
  EXPECT_EQ(on.body()[0].size(), 79u);
}

// Unmarked switches marking off for a scope and puts back the setting it found, not a fixed true.
// The inner guard finds marking already off, so the call after its scope must still write nothing;
// only the end of the outer guard brings marking back.
TEST(Gui, UnmarkedPlacesAndTheSettingAfterThem) {
  Rig on("#@\nabc\n");
  readln(on.s, 3);
  on.s.out.streams.select(Stream::body);
  on.s.out.marks_answers = true;
  {
    const Unmarked outer(on.s.out);
    {
      const Unmarked inner(on.s.out);
      gui(on.s.out);
    }
    gui(on.s.out);
  }
  EXPECT_TRUE(on.body().empty());
  EXPECT_TRUE(on.s.out.marks_answers);
  gui(on.s.out);
  EXPECT_EQ(on.body().size(), 1u);
}

struct ParseCase {
  std::string line;
  std::optional<int> value;  // nothing: illegal
};

// Blanks are skipped before the number and after it, but between digits each one counts as a zero:
// "4 2" is 402, and "2 147 483 647" becomes 2014704830647, which is too big for 32 bits. A lone
// sign is 0, whereas a line with nothing but blanks is illegal. The limit applies to the value and
// not to the number of digits, so long runs of leading zeros are accepted.
TEST(ParseInteger, Table) {
  const ParseCase cases[] = {
      {"42", 42},
      {"  42", 42},
      {"+42", 42},
      {"42  ", 42},
      {"4 2", 402},
      {"1 2", 102},
      {"- 4", -4},
      {"-4", -4},
      {" - 4 ", -4},
      {"+ 5", 5},
      {"0", 0},
      {"-0", 0},
      {"-", 0},
      {"+", 0},
      {"   -", 0},
      {"--4", std::nullopt},
      {"+-4", std::nullopt},
      {"4-", std::nullopt},
      {"5+", std::nullopt},
      {"4 -", std::nullopt},
      {"x", std::nullopt},
      {"4x", std::nullopt},
      {"x4", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"1e3", std::nullopt},
      {"\t7", std::nullopt},
      {"", std::nullopt},
      {"      ", std::nullopt},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"-2147483648", std::nullopt},  // FORTRAN reads it as -(2147483648), too big
      {"2147483648", std::nullopt},
      {"+2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"00000000000000000042", 42},
      {"-0000000000000000042", -42},
      {"4          2", std::nullopt},  // 4 * 10^11 + 2: embedded blanks are digits
      {"2 147 483 647", std::nullopt},
      {std::string(72, '1'), std::nullopt},
      {std::string(71, ' ') + "7", 7},
      {std::string(71, '0') + "7", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_integer(c.line), c.value) << '"' << c.line << '"';
  }
}

// Blanks are dropped, each "$" then stands for a blank that is kept, and the result is padded at
// the end to the length of the input. The last row shows why: the 22 columns shrink to "(NEQN =
// 4)", 10 columns, and 12 blanks follow.
TEST(Delblk, Table) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"a b c", "abc  "},
      {"  ab", "ab  "},
      {"a$b", "a b"},
      {" $x ", " x  "},
      {"$$$", "   "},
      {"", ""},
      {"    ", "    "},
      {"(   NEQN$=$         4)", "(NEQN = 4)            "},
  };
  for (const auto& c : cases) EXPECT_EQ(delblk(c.in), c.out) << '"' << c.in << '"';
}

// Each bound is tested against its own side only. A lower bound under -9999 reads -INFINITY and an
// upper bound over 9999 reads +INFINITY, but an upper bound of -10000 is still printed as a
// number. With neither bound the phrase is empty.
TEST(RangePhrase, BoundsCountOnlyInsideMinus9999To9999) {
  const struct {
    int lo, hi;
    std::string phrase;
  } cases[] = {
      {0, 15, "in the range 0 to 15"},
      {-10000, 10000, ""},
      {1, 10000, "in the range 1 to +INFINITY"},
      {-10000, 5, "in the range -INFINITY to 5"},
      {-9999, 9999, "in the range -9999 to 9999"},
      {-10000, -10000, "in the range -INFINITY to -10000"},
      {10000, 10000, "in the range 10000 to +INFINITY"},
  };
  for (const auto& c : cases) {
    // The phrase fills 37 columns even when it is empty, so the prompts built from it keep one
    // length.
    EXPECT_EQ(range_phrase(c.lo, c.hi), pad(c.phrase, 37)) << c.lo << " " << c.hi;
  }
}

// The sign takes one of the w columns, which is why -2147483647 overflows a width of 10 while
// 2147483647 fits. A number that does not fit turns into w asterisks and is not cut. The smallest
// long long has no positive counterpart in its type, so code that negates the value first would
// overflow on the last two rows.
TEST(Ifmt, RightAlignedOrAsterisks) {
  struct Case {
    long long value;
    int w;
    std::string out;
  };
  const std::vector<Case> cases = {
      {42, 5, "   42"},
      {-7, 3, " -7"},
      {12345, 5, "12345"},
      {123456, 5, "*****"},
      {-1234, 4, "****"},  // the sign needs a column too
      {-1234, 5, "-1234"},
      {0, 1, "0"},
      {-1, 1, "*"},
      {-1, 2, "-1"},
      {99, 2, "99"},
      {100, 2, "**"},
      {2147483647, 10, "2147483647"},
      {-2147483647, 10, "**********"},
      {std::numeric_limits<long long>::max(), 19, "9223372036854775807"},
      {std::numeric_limits<long long>::min(), 20, "-9223372036854775808"},
      {std::numeric_limits<long long>::min(), 19, "*******************"},
  };
  for (const auto& c : cases) EXPECT_EQ(ifmt(c.value, c.w), c.out) << c.value << " in " << c.w;
}

// One iread call per row: typed may hold several refused lines but must end with the accepted one,
// whose number is value.
struct IreadCase {
  const char* what;
  std::string name;
  // Bounds of -10000 and 10000 stand for no limit in the check as well as in the phrase, so 99999
  // is accepted with hi at 10000.
  int lo, hi;
  std::string typed;
  int value;
  std::vector<std::string> screen;
  std::vector<std::string> written;  // into the current output
};

class IreadTable : public ::testing::TestWithParam<IreadCase> {};

// No output is selected first, so the accepted value is expected in the head.
TEST_P(IreadTable, PromptsRepromptsAndWrites) {
  const IreadCase& c = GetParam();
  Rig r(c.typed);
  EXPECT_EQ(iread(r.s, c.name, c.lo, c.hi), c.value);
  EXPECT_EQ(r.prescribed_lines(), c.screen);
  EXPECT_EQ(r.head_lines(), c.written);
  // Reading has to stop at the accepted line, and each refused line must have been used up on the
  // way.
  EXPECT_EQ(r.unread(), "");
  // Every answer read, rejected or not, is logged in 72 columns.
  for (const std::string& l : r.log_lines()) EXPECT_EQ(l.size(), 72u);
}

// Both texts are followed by the 37-column range phrase, so expected lines need pad or 37 blanks
// after them.
const std::string kEnter = "|---- Enter an integer value ";
const std::string kIllegal = "|---- Illegal input.  Re-enter integer ";

// For K with an upper bound of 5, "6" brings the Illegal line without the name line, then "5" is
// accepted and written after "K =" as a blank and 10 columns. That field sets a limit of its own:
// -1000000000 fits 32 bits but takes 11 columns, so it is refused, while -999999999 fits exactly.
// In the long-line row the "5" stands in column 73 and is cut away, which leaves a blank and
// therefore illegal answer.
INSTANTIATE_TEST_SUITE_P(
    Iread, IreadTable,
    ::testing::Values(
        IreadCase{"both bounds, blank name: only the range line, nothing written", " ", 0, 15,
                  "16\n-1\nx\n\n7\n", 7,
                  {kEnter + pad("in the range 0 to 15", 37), kIllegal + pad("in the range 0 to 15", 37),
                   kIllegal + pad("in the range 0 to 15", 37), kIllegal + pad("in the range 0 to 15", 37),
                   kIllegal + pad("in the range 0 to 15", 37)},
                  {}},
        IreadCase{"no bounds: 37 blanks and any integer", "NX", -10000, 10000, "-123456\n", -123456,
                  {"  NX =", kEnter + std::string(37, ' ')},
                  {"      NX =    -123456"}},
        IreadCase{"upper bound only", "K", -10000, 5, "6\n5\n", 5,
                  {"  K =", kEnter + pad("in the range -INFINITY to 5", 37),
                   kIllegal + pad("in the range -INFINITY to 5", 37)},
                  {"      K =          5"}},
        IreadCase{"lower bound only", "NSTEPS", 1, 10000, "0\n99999\n", 99999,
                  {"  NSTEPS =", kEnter + pad("in the range 1 to +INFINITY", 37),
                   kIllegal + pad("in the range 1 to +INFINITY", 37)},
                  {"      NSTEPS =      99999"}},
        IreadCase{"the name is used in its full length, trailing blanks included", "NEQN  ", 1, 99, "4\n", 4,
                  {"  NEQN   =", kEnter + pad("in the range 1 to 99", 37)},
                  {"      NEQN   =          4"}},
        IreadCase{"a value that does not fit 32 bits is illegal input", "N", -10000, 10000,
                  "2147483648\n-2147483649\n12\n", 12,
                  {"  N =", kEnter + std::string(37, ' '), kIllegal + std::string(37, ' '),
                   kIllegal + std::string(37, ' ')},
                  {"      N =         12"}},
        IreadCase{"a value wider than the 10 columns it is written in is illegal input", "N", -10000, 10000,
                  "-2147483648\n-1000000000\n-999999999\n", -999999999,
                  {"  N =", kEnter + std::string(37, ' '), kIllegal + std::string(37, ' '),
                   kIllegal + std::string(37, ' ')},
                  {"      N = -999999999"}},
        IreadCase{"a very long line is cut to 72 columns before parsing", " ", -10000, 10000,
                  std::string(72, ' ') + "5\n" + std::string(70, ' ') + "12" + std::string(300, '9') + "\n", 12,
                  {kEnter + std::string(37, ' '), kIllegal + std::string(37, ' ')},
                  {}}));

// A value the caller refuses inside the range is answered with "|---- Illegal
// input" and the whole prompt again; a value outside the range as iread
// answers it; only the accepted value is written.
TEST(IreadWhere, RefusedValuesGetTheWholePromptAgain) {
  // The three answers take the three ways out: 7 is in range but refused by the caller, 12 is
  // outside the range, and 5 is accepted.
  Rig r("7\n12\n5\n");
  // The check passes when the condition given to unless holds; otherwise the text beside it is the
  // reason for the refusal.
  const int v = iread_where(r.s, "IPERDC", 0, 9, [](int x) { return unless(x != 7, "not 7"); });
  EXPECT_EQ(v, 5);
  const std::string range = pad("in the range 0 to 9", 37);
  // The reason "not 7" does not appear in this list; the blank-name case below compares the whole
  // screen and so sees its reason as an added line.
  EXPECT_EQ(r.prescribed_lines(), (std::vector<std::string>{"  IPERDC =", kEnter + range, "|---- Illegal input",
                                                            "  IPERDC =", kEnter + range, kIllegal + range}));
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{"      IPERDC =          5"}));
  Rig blank("3\n0\n");
  EXPECT_EQ(iread_where(blank.s, " ", 0, 6, [](int x) { return unless(x < 3, "3 or more"); }), 0);
  EXPECT_EQ(blank.screen_lines(), (std::vector<std::string>{kEnter + pad("in the range 0 to 6", 37),
                                                            "|---- Illegal input", "|     3 or more",
                                                            kEnter + pad("in the range 0 to 6", 37)}));
  // A blank name suppresses the written line here too, as well as the name line of the prompt.
  EXPECT_EQ(blank.head.str(), "");
}

TEST(Iread, WritesIntoTheCurrentOutput) {
  Rig r("3\n");
  // The choice has to come before iread, which names no output itself and writes to whichever one
  // is current.
  r.s.out.streams.select(Stream::routines);
  iread(r.s, "M", 0, 9);
  EXPECT_EQ(r.routines(), (std::vector<std::string>{"      M =          3"}));
  EXPECT_EQ(r.head.str(), "");
}

}  // namespace
}  // namespace talax::testing
