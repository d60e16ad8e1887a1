// The reason line after each refusal of the dialogue: one table of (prompt,
// answer, reason) over every cause, each answer refused at its prompt and
// its reason the added line right after the refusal line. A reason shows
// only the columns the prompt reads, which echo.out keeps, so that a replay
// shows the same reasons.
#include <gtest/gtest.h>

#include <algorithm>

#include "classes/zerod/gen0d_text.h"
#include "dialogue/name_refusals.h"
#include "dialogue/answers.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// Types a refused answer at a prompt of the dialogue and checks the explanation shown under the
// refusal. In most tests a Rig is given a script in which an acceptable answer follows the refused
// one, because the prompt asks again; the prompt function then runs, and reason_after picks the
// explanation out of the screen lines. Function names take a shorter way: take_function_name
// returns the reason itself, so no screen is read. The last test covers an integer that is
// accepted with a note instead of refused.
const std::string kIllegalVariable = "|---- Illegal variable name, re-enter in columns 1-3";
const std::string kIllegalParameter = "|---- Illegal parameter name, re-enter in columns 1-6";

// The added line after the first occurrence of `refusal`, lead removed; the
// whole screen when there is none.
std::string reason_after(const std::vector<std::string>& screen, const std::string& refusal) {
  // Writing k + 1 < size() instead of k < size() - 1 keeps the unsigned arithmetic from wrapping
  // on an empty screen. A refusal on the last line is passed over, since no reason can follow it.
  for (std::size_t k = 0; k + 1 < screen.size(); ++k) {
    if (screen[k] != refusal) continue;
    std::string reason;
    // The lead is a bar and five blanks, the 6 characters that substr(6) drops. Consecutive added
    // lines are joined with one blank, so a reason spread over two lines compares as one sentence,
    // and the first line without the lead ends it.
    for (std::size_t j = k + 1; j < screen.size() && screen[j].starts_with("|     "); ++j) {
      reason += (reason.empty() ? "" : " ") + screen[j].substr(6);
    }
    // Only the first occurrence counts. A refusal with no added line under it gives an empty
    // string, which differs from the "no refusal" text below.
    return reason;
  }
  // The screen goes into the returned text so that a failed comparison prints what the dialogue
  // showed.
  std::string all;
  for (const auto& l : screen) all += l + "\n";
  return "no refusal in:\n" + all;
}

// One row of the table for unknowns. The first two lists are accepted and only set up the clash;
// both are empty where the refused name is wrong by itself.
struct NameCase {
  std::vector<std::string> globals;   // global parameters named first, each of value 1.0
  std::vector<std::string> unknowns;  // unknowns named next
  std::string refused;                // then the name refused as an unknown
  std::string reason;
};

// Unknowns on the 0D tables, with derived names x, xx and n where the case
// needs them and names the routines use (u8z) or this run uses (rho).
TEST(RefusalReasons, UnknownNames) {
  // Each suffix is tried on the name: A with x gives Ax, which clashes with a global AX, and TA
  // with n gives TAn, which is TAN in FORTRAN, where case does not count.
  const std::string_view suffixes[] = {"x", "xx", "n"};
  // The blanks inside "f   x" do not count in the comparison: F is refused because its derivative
  // Fx matches this entry.
  const std::string_view routine[] = {"u8z", "f   x"};
  // TEMP and TEMPERATURE share one reason because only the first four columns are shown, one more
  // than the longest name allowed. Where a clash is reported, the typed name keeps its own case
  // and the name already there keeps the case it was given.
  const NameCase cases[] = {
      {{}, {}, "", "an unknown needs a name: type 1 to 3 characters from column 1"},
      {{}, {}, "  X", "X begins in column 3; a name begins in column 1"},
      {{}, {}, "TEMP", "TEMP is too long: an unknown's name has at most 3 characters"},
      {{}, {}, "TEMPERATURE", "TEMP is too long: an unknown's name has at most 3 characters"},
      {{}, {}, "3K", "3K is not a FORTRAN name: a name begins with a letter"},
      {{}, {}, "_A", "_A is not a FORTRAN name: a name begins with a letter"},
      {{}, {}, "U-1", "U-1 is not a FORTRAN name: '-' is not a letter, digit or underscore"},
      {{}, {}, "T", "T cannot name an unknown: one-letter names are A-H, O-S or U-Z"},
      {{}, {}, "n", "n cannot name an unknown: one-letter names are A-H, O-S or U-Z"},
      {{}, {}, "IX", "IX cannot name an unknown: names begin with A-H or O-Z"},
      {{}, {}, "pI", "pI is a name the program uses itself"},
      {{}, {}, "U8z", "U8z is a name the program uses itself"},
      {{}, {}, "rho", "rho is a name the program uses itself"},
      {{}, {}, "EXP", "EXP is a FORTRAN function: an unknown of that name would hide it"},
      {{}, {}, "Cos", "Cos is a FORTRAN function: an unknown of that name would hide it"},
      {{}, {}, "TA", "TA would bring its derivative TAn, which is the FORTRAN function TAN"},
      {{}, {}, "F", "F would bring its derivative Fx, a name the program uses itself"},
      {{"src"}, {}, "SRC", "SRC is taken: it names the global parameter src"},
      {{"AX"}, {}, "A", "A would bring its derivative Ax, and AX is taken: it names the global parameter AX"},
      {{}, {"ab"}, "AB", "AB is taken: it names the unknown ab"},
      {{}, {"U"}, "UX", "UX is taken: the unknown U already names its derivative Ux"},
      {{}, {"U"}, "uxx", "uxx is taken: the unknown U already names its derivative Uxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    std::string script;
    // A global parameter takes two lines of the script, its name and then its value.
    for (const auto& g : c.globals) script += g + "\n1.0\n";
    // The blank line ends the questions of globp. Without it the unknowns would be read as further
    // global parameters.
    script += "\n";
    for (const auto& u : c.unknowns) script += u + "\n";
    // Z is free in every row, so it is accepted after the refusal and the script does not run out
    // at the repeated question.
    script += c.refused + "\nZ\n";
    Rig r(script);
    globp(r.s, gen0d_text::kNames, gen0d_text::kGlobalCounts);
    const UnknownRules rules{routine, {"rho"}, suffixes};
    // The count is the accepted unknowns plus one for Z, as a refused name fills no place. With ab
    // named first it is 2: ab, then AB refused, then Z.
    varnam(r.s, gen0d_text::kNames, gen0d_text::kUnknownCounts, static_cast<int>(c.unknowns.size()) + 1, rules);
    EXPECT_EQ(reason_after(r.screen_lines(), kIllegalVariable), c.reason);
    // The last name stored is Z, so the refused one was not kept.
    EXPECT_EQ(r.s.names.unknowns.back(), "Z");
  }
}

TEST(RefusalReasons, GlobalParameterNames) {
  // The rows neqn and N EQN both match this entry, so neither case nor blanks tell names apart.
  const std::string_view program[] = {"NEQN"};
  // At most seven columns are shown, one more than a name may have: SOURCE12 appears as SOURCE1.
  // In the same way "ALPHA = 0.1" is cut to "ALPHA =", which is why its reason reads "ALPHA =
  // holds =".
  const struct {
    std::vector<std::string> before;
    std::string refused, reason;
  } cases[] = {
      {{}, "ABCDEFG", "ABCDEFG is too long: a global parameter's name has at most 6 characters"},
      {{}, "SOURCE12", "SOURCE1 is too long: a global parameter's name has at most 6 characters"},
      {{}, " A", "A begins in column 2; a name begins in column 1"},
      {{}, "1X", "1X is not a FORTRAN name: a name begins with a letter"},
      {{}, "A.B", "A.B is not a FORTRAN name: '.' is not a letter, digit or underscore"},
      {{}, "T", "T cannot name a global parameter: one-letter names are A-S or U-Z"},
      {{}, "dT", "dT is a name the program uses itself"},
      {{}, "neqn", "neqn is a name the program uses itself"},
      {{}, "N EQN", "N EQN is a name the program uses itself"},
      {{}, "SQRT", "SQRT is a FORTRAN function: a global parameter of that name would hide it"},
      {{}, "alog10", "alog10 is a FORTRAN function: a global parameter of that name would hide it"},
      {{"SRC"}, "src", "src is taken: it names the global parameter SRC"},
      {{}, "ALPHA = 0.1", "ALPHA = holds =: type the name alone, from column 1; its value is asked next"},
      {{}, "RK=2", "RK=2 holds =: type the name alone, from column 1; its value is asked next"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    std::string script;
    for (const auto& g : c.before) script += g + "\n1.0\n";
    // After the refused name come Z with its value and the blank line that ends the list.
    Rig r(script + c.refused + "\nZ\n1.0\n\n");
    // The return value counts the accepted names only: those named before, plus Z. With SRC named
    // first it is 2, although three names were typed.
    EXPECT_EQ(globp(r.s, gen0d_text::kNames, gen0d_text::kGlobalCounts, program),
              static_cast<int>(c.before.size()) + 1);
    EXPECT_EQ(reason_after(r.screen_lines(), kIllegalParameter), c.reason);
  }
}

// Table and interpolation functions: the answer as read whole, the first
// letter from the 0D table (I to N not allowed).
TEST(RefusalReasons, FunctionNames) {
  const std::string_view program[] = {"postpr"};
  // The kind supplies the words of the reason and the length limit. The article follows the words:
  // "an interpolation function" but "a table function".
  const NameKind interpolation{"interpolation function", 6};
  // Here the answer is shown uncut with its true length, so TABLE12 is reported with 7 characters.
  // The row T B shows that a blank inside a name does not make it a different name.
  const struct {
    NameKind kind;
    std::vector<std::string> before;
    std::string refused, reason;
  } cases[] = {
      {kTableFunctionKind, {}, "      ", "a table function needs a name: type 1 to 6 characters from column 1"},
      {interpolation, {}, "", "an interpolation function needs a name: type 1 to 6 characters from column 1"},
      {kTableFunctionKind, {}, " F", "F begins in column 2; a name begins in column 1"},
      {kTableFunctionKind, {}, "TABLE12", "TABLE12 has 7 characters; a table function's name has at most 6"},
      {kTableFunctionKind, {}, "9ab", "9ab is not a FORTRAN name: a name begins with a letter"},
      {kTableFunctionKind, {}, "F(X)", "F(X) is not a FORTRAN name: '(' is not a letter, digit or underscore"},
      {kTableFunctionKind, {}, "KAPPA", "KAPPA cannot name a table function: names begin with A-H or O-Z"},
      {kTableFunctionKind, {}, "POSTPR", "POSTPR is a name the program uses itself"},
      {kTableFunctionKind, {}, "dqsv1e", "dqsv1e begins like a library routine (dqsv, qsv or mqsv)"},
      {kTableFunctionKind, {}, "QSVX", "QSVX begins like a library routine (dqsv, qsv or mqsv)"},
      {kTableFunctionKind, {}, "EXP", "EXP is a FORTRAN function: a table function of that name would hide it"},
      {interpolation, {}, "ATAN2", "ATAN2 is a FORTRAN function: an interpolation function of that name would hide it"},
      {kTableFunctionKind, {"TB"}, "tb", "tb is taken: it names the table function TB"},
      {interpolation, {"TB"}, "T B", "T B is taken: it names the interpolation function TB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    Rig r;
    // An accepted name returns no reason, and it is recorded in the session together with its
    // kind, which the later clash then reports.
    for (const auto& b : c.before) EXPECT_FALSE(take_function_name(r.s, b, c.kind, gen0d_text::kNames.let2, program));
    const auto reason = take_function_name(r.s, c.refused, c.kind, gen0d_text::kNames.let2, program);
    // If a name that should be refused is accepted, the comparison fails with the word "taken" in
    // place of a reason.
    EXPECT_EQ(reason.value_or("taken"), c.reason);
  }
}

// Every reason is one added line that fits 79 columns, for the longest
// names each cause can show.
TEST(RefusalReasons, NameReasonsFitOneLine) {
  // Four answers are refused: SOURCE1234 for its length, A.BCDE for the point, T as a letter not
  // allowed, and abcdef because ABCDEF was accepted just before it. ABCDEF and Z are followed by
  // their values, and the blank line ends the list.
  Rig r("SOURCE1234\nA.BCDE\nT\nABCDEF\n1.0\nabcdef\nZ\n1.0\n\n");
  globp(r.s, gen0d_text::kNames, gen0d_text::kGlobalCounts);
  const auto screen = r.screen_lines();
  for (const auto& l : screen) EXPECT_LE(l.size(), 79u) << l;
  // Four refusals and exactly four added lines mean that no reason was wrapped on to a second
  // line.
  EXPECT_EQ(std::count_if(screen.begin(), screen.end(), [](const std::string& l) { return l.starts_with("|     "); }),
            4);
}

}  // namespace
}  // namespace talax::testing

namespace talax::testing {
namespace {

using namespace unit;

// Only the beginning of the refusal line, so it is matched as a prefix and not as a whole line.
const std::string kIllegalInteger = "|---- Illegal input.  Re-enter integer ";

// The reason after the first line of the screen that begins with `refusal`.
std::string reason_after_prefix(const std::vector<std::string>& screen, const std::string& refusal) {
  for (std::size_t k = 0; k + 1 < screen.size(); ++k) {
    // The full line goes to reason_after, which looks for an exact match. It stops at this same
    // line, because an equal line further up would have matched the prefix first.
    if (screen[k].starts_with(refusal)) return reason_after(screen, screen[k]);
  }
  return "no refusal";
}

// Integers refused by iread itself, then accepted as 5.
TEST(RefusalReasons, Integers) {
  // Some rows break two rules and fix which one is reported: 99999999999 also lies above 10000,
  // yet the reason is that it does not fit an integer. The limit is the same for both signs, so
  // -2147483648 is refused too. -1000000000 is within that limit but takes 11 characters with its
  // sign, one more than the 10 columns.
  const struct {
    int lo, hi;
    std::string typed, reason;
  } cases[] = {
      {0, 15, "", "a blank line is not an integer"},
      {0, 15, "16", "16 is more than 15, the largest accepted"},
      {0, 15, "-1", "-1 is less than 0, the least accepted"},
      {1, 10000, "0", "0 is less than 1, the least accepted"},
      {-10000, 9, "10", "10 is more than 9, the largest accepted"},
      {0, 15, "1 5", "1 5 is read as 105, which is more than 15, the largest accepted"},
      {0, 15, "1.5", "1.5 is not an integer: digits only, a sign in front if need be"},
      {0, 15, "x", "x is not an integer: digits only, a sign in front if need be"},
      {0, 15, "4-", "4- is not an integer: digits only, a sign in front if need be"},
      {-10000, 10000, "99999999999", "99999999999 does not fit an integer: at most 2147483647 either way"},
      {-10000, 10000, "-2147483648", "-2147483648 does not fit an integer: at most 2147483647 either way"},
      {-10000, 10000, "-1000000000", "-1000000000 is too long: the program writes an integer in 10 columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // 5 lies inside the range of every row, so the second answer is accepted.
    Rig r(c.typed + "\n5\n");
    EXPECT_EQ(iread(r.s, "N", c.lo, c.hi), 5);
    EXPECT_EQ(reason_after_prefix(r.screen_lines(), kIllegalInteger), c.reason);
  }
}

// Values of the range that the prompt refuses, with the values it takes.
TEST(RefusalReasons, ValuesThePromptRefuses) {
  // The rows hold spans, which do not own their values, so these arrays must be named and outlive
  // the table.
  const int itrans[] = {2, -2}, ideg[] = {0}, iperdc[] = {3};
  // The reason lists what is left of the range in rising order: -3 to 3 without 2 and -2 leaves
  // -3, -1, 0, 1 and 3.
  const struct {
    std::string name;
    int lo, hi;
    std::span<const int> refused;
    std::string what, typed, reason;
  } cases[] = {
      {"ITRANS", -3, 3, itrans, "this class's transformations", "2",
       "2 is not one of this class's transformations: -3, -1, 0, 1 or 3"},
      {"IDEG", -4, 4, ideg, "the degrees of the elements", "0",
       "0 is not one of the degrees of the elements: -4, -3, -2, -1, 1, 2, 3 or 4"},
      {"IPERDC", 0, 4, iperdc, "this class's periodicities", "3", "3 is not one of this class's periodicities: 0, 1, 2 or 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(c.typed + "\n1\n");
    EXPECT_EQ(iread_except(r.s, c.name, c.lo, c.hi, c.refused, c.what), 1);
    EXPECT_EQ(reason_after(r.screen_lines(), "|---- Illegal input"), c.reason);
    // Exactly one line is written, with the accepted value 1; the refused answer leaves no trace
    // in the output.
    EXPECT_EQ(r.head_lines(), std::vector<std::string>{"      " + c.name + " =          1"});
  }
}

TEST(RefusalReasons, YesNoTitlesAndExpressions) {
  const std::string kWhat = "|---- What?  yes or no, starting in first column please.";
  // The reason shows three columns of the answer, so 1234567890 appears as 123. A leading blank
  // has a reason of its own, even when yes follows it.
  const struct {
    std::string typed, reason;
  } yes_no[] = {
      {"", "a blank line is neither yes nor no"},
      {" yes", "the answer begins with a blank: y or n goes in column 1"},
      {"ok", "ok is neither yes nor no: the answer begins with y or n"},
      {"1234567890", "123 is neither yes nor no: the answer begins with y or n"},
  };
  for (const auto& c : yes_no) {
    Rig r(c.typed + "\nyes\n");
    EXPECT_TRUE(ifyes(r.s));
    EXPECT_EQ(reason_after(r.screen_lines(), kWhat), c.reason) << c.typed;
  }
  {
    Rig r("\nheat.dat\n");
    // The same empty answer would not be refused under Blank::keeps_default, so the mode matters
    // here.
    instr(r.s, "FNAME", Blank::refused);
    EXPECT_EQ(reason_after(r.screen_lines(), "|----Illegal blank line. Re-enter------|"),
              "a blank line leaves FNAME without a value: type 1 to 40 characters");
  }
  const std::string kTooLong = "|----Too long. Re-enter in 40 columns--|";
  {
    Rig r(std::string(45, 'A') + "\nOK\n");
    instr(r.s, "TITLE", Blank::keeps_default);
    EXPECT_EQ(reason_after(r.screen_lines(), kTooLong), "the answer has 45 characters; at most 40 fit");
  }
  {
    // 21 letters of which 20 take 2 bytes: 41 columns of the program.
    std::string accented = "T";
    // The two escapes are the UTF-8 bytes of one accented letter. The limit counts bytes, so 1 +
    // 20 * 2 = 41 is refused although only 21 letters were typed.
    for (int k = 0; k < 20; ++k) accented += "\xc3\x89";
    Rig r(accented + "\nOK\n");
    instr(r.s, "TITLE", Blank::keeps_default);
    EXPECT_EQ(reason_after(r.screen_lines(), kTooLong),
              "the answer takes 41 columns, as a letter outside ASCII (such as an accent) takes 2 or more; at most 40 fit");
  }
  {
    // 40 columns, 20 apostrophes: 62 columns quoted, 58 left after "      TITLE = ".
    Rig r(std::string(20, '\'') + std::string(20, 'A') + "\nOK\n");
    // The answer passes the limit of 40 and fails the second one, on the quoted form: 20
    // apostrophes doubled are 40, plus 20 letters and 2 enclosing quotes make 62. The text before
    // the title takes 14 of the 72 columns of a FORTRAN line, which leaves 58.
    instr(r.s, "TITLE", Blank::keeps_default);
    EXPECT_EQ(reason_after(r.screen_lines(), kTooLong),
              "its 20 apostrophes doubled, the quoted title takes 62 columns; 58 fit on its line");
  }
  {
    // Two refusals in one run, an empty line and then 1300 columns, before 1.0 is accepted. The
    // limit 1253 is one less than 19 lines of 66 columns, from column 7 to column 72.
    Rig r("\n" + std::string(1300, 'X') + "\n1.0\n");
    invar(r.s, "A", Blank::refused);
    const auto screen = r.screen_lines();
    EXPECT_EQ(reason_after(screen, "|----Illegal blank line. Enter constant or FORTRAN expression---|"),
              "a blank line gives no value, and this one has no default");
    EXPECT_EQ(reason_after(screen, "|----Too long: at most 1253 columns. Re-enter-------------------|"),
              "the answer has 1300 columns; at most 1253 fit in the 19 continuation lines of a statement");
  }
}

// An integer with a blank between its digits is read with a zero there: the
// answer stands, and a note says the value read. Blanks that change nothing
// (leading, trailing, after the sign, before a leading zero) get no note.
TEST(IntegerNote, ABlankBetweenDigitsIsSaidToBeReadAsZero) {
  // Each blank between digits counts as its own zero, so two blanks turn 2 and 0 into 2000. In "-
  // 1 2" only the second blank counts, giving -102. "0 7" gets no note because the added zero
  // leaves the value at 7.
  const struct {
    std::string typed;
    int value;
    std::string note;  // empty: none
  } cases[] = {
      {"1 5", 105, "note: 1 5 is read as 105 (a blank between digits counts as a 0)"},
      {"2  0", 2000, "note: 2  0 is read as 2000 (a blank between digits counts as a 0)"},
      {"- 1 2", -102, "note: - 1 2 is read as -102 (a blank between digits counts as a 0)"},
      {"  42  ", 42, ""},
      {"- 4", -4, ""},
      {"0 7", 7, ""},
      {"+42", 42, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Rig r(c.typed + "\n");
    EXPECT_EQ(iread(r.s, " ", -10000, 10000), c.value);
    const auto screen = r.screen_lines();
    if (c.note.empty()) {
      // One line is the question alone, so nothing was added after the answer.
      EXPECT_EQ(screen.size(), 1u);
    } else {
      // ASSERT ends the test here when the note is absent, so that screen[1] is not read past the
      // end.
      ASSERT_EQ(screen.size(), 2u);
      EXPECT_EQ(screen[1], "|     " + c.note);
    }
  }
}

}  // namespace
}  // namespace talax::testing
