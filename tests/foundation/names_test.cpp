// Names of the unknowns and of the global parameters against the 0D tables,
// the integer note, the limit of 176, and the parm8z COMMON statement.
#include <gtest/gtest.h>

#include "dialogue/name_refusals.h"
#include "dialogue/names.h"
#include "dialogue/session.h"
#include "classes/zerod/gen0d_text.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

using gen0d_text::kGlobalCounts;
using gen0d_text::kNames;
using gen0d_text::kUnknownCounts;

// These texts are compared as whole lines, so a change of wording or of a single blank in the
// dialogue has to be made here as well. The two refusals stay apart on purpose: a prompt that
// answers with the other one's line fails its test.
const std::string kIllegalVariable = "|---- Illegal variable name, re-enter in columns 1-3";
const std::string kIllegalParameter = "|---- Illegal parameter name, re-enter in columns 1-6";
const std::string kParameterPrompt = " Parameter name = (type blank line to terminate)";
const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";

// One answer to the first prompt for an unknown, and the name that must be stored for it, which
// can be shorter than what was typed.
struct UnknownCase {
  std::string typed;
  std::optional<std::string> name;  // nothing: refused
};

TEST(Varnam, ZeroDimensionalUnknowns) {
  const UnknownCase cases[] = {
      {"X", "X"},        {"TE", "TE"},     {"PIX", "PIX"},  {"u", "u"},      {"Ab", "Ab"},
      {"X Y", "X"},      {"X9", "X9"},     {"DT", "DT"},    {"t0", "t0"},    {"T", std::nullopt},
      {"t", std::nullopt}, {"I", std::nullopt}, {"n", std::nullopt}, {"N1", std::nullopt},
      {"iX", std::nullopt}, {"PI", std::nullopt}, {"pi", std::nullopt}, {"Pi", std::nullopt},
      {"pI", std::nullopt}, {"TEMP", std::nullopt}, {" X", std::nullopt}, {"", std::nullopt},
      {"1A", std::nullopt}, {"_A", std::nullopt},
  };
  for (const auto& c : cases) {
    // A refused name is asked again; "Z" is then accepted.
    Rig r(c.typed + "\nZ\n");
    varnam(r.s, kNames, kUnknownCounts, 1);
    // An accepted name leaves one prompt, a refused one the prompt, the refusal and the same
    // prompt again. "X Y" also brings a note to the screen, as NameNotes shows, so the comparison
    // uses prescribed_lines(), where the note does not appear.
    std::vector<std::string> screen = {" U1 ="};
    if (!c.name) screen.insert(screen.end(), {kIllegalVariable, " U1 ="});
    EXPECT_EQ(r.prescribed_lines(), screen) << c.typed;
    EXPECT_EQ(r.s.names.unknowns, std::vector<std::string>{c.name.value_or("Z")}) << c.typed;
    // The spare answer shows how much was read: after "TE" the "Z" must still be waiting, after
    // "TEMP" it must be used up.
    EXPECT_EQ(r.unread(), c.name ? "Z\n" : "") << c.typed;
  }
}

TEST(Varnam, NamesKeepTheirLengthsAndPromptsNumberTheUnknowns) {
  Rig r("A\nBC\nDEF\nG\nH\nO\nP\nQ\nR\nS\nU\n");
  // A name left from before must be gone afterwards: with 11 new names the list holds 11 entries,
  // not 12, and starts with "A".
  r.s.names.unknowns = {"OLD"};
  varnam(r.s, kNames, kUnknownCounts, 11);
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(r.s.names.unknowns.size(), 11u);
  EXPECT_EQ(r.s.names.unknowns[0], "A");
  EXPECT_EQ(r.s.names.unknowns[1], "BC");
  EXPECT_EQ(r.s.names.unknowns[2], "DEF");
  const auto screen = r.screen_lines();
  EXPECT_EQ(screen[0], " U1 =");
  EXPECT_EQ(screen[8], " U9 =");
  EXPECT_EQ(screen[9], " U10 =");
  EXPECT_EQ(screen[10], " U11 =");
  // The log holds the 4-column answers.
  EXPECT_EQ(r.log_lines()[2], "DEF ");
}

// A typed parameter name and whether globp takes it. A refused one is not asked for a value, so
// the input differs between the two kinds.
struct GlobalCase {
  std::string typed;
  bool accepted;
};

TEST(Globp, ZeroDimensionalParameterNames) {
  // The rules differ from those for unknowns: "N" and "i" are allowed here, while "DT", fine as an
  // unknown, is refused. "DTX" and "PIX" show that reserved names are matched whole, and "ABCDEFG"
  // is one character over the six columns.
  const GlobalCase cases[] = {
      {"N", true},       {"i", true},     {"K2", true},    {"DTX", true},   {"PIX", true},
      {"X", true},       {"ABCDEF", true}, {"T", false},    {"t", false},    {"DT", false},
      {"t0", false},     {"T0", false},   {"TF", false},   {"tF", false},   {"PI", false},
      {"pi", false},     {"ABCDEFG", false}, {" A", false}, {"1X", false},
  };
  for (const auto& c : cases) {
    // An accepted name needs a value and then the blank line that ends the list. After a refusal
    // the blank line answers the repeated name prompt, so a "1.0" there would be read as a name.
    Rig r(c.typed + "\n" + (c.accepted ? "1.0\n" : "") + "\n");
    EXPECT_EQ(globp(r.s, kNames, kGlobalCounts), c.accepted ? 1 : 0) << c.typed;
    if (c.accepted) {
      // Each entry is a comma and the name padded to six columns, seven characters in all: "K2"
      // becomes ",K2    ". The COMMON statement is put together from these entries as they stand.
      EXPECT_EQ(r.s.names.globals, std::vector<std::string>{"," + pad(c.typed, 6)}) << c.typed;
    } else {
      EXPECT_EQ(r.prescribed_lines(), (std::vector<std::string>{kParameterPrompt, kIllegalParameter, kParameterPrompt}))
          << c.typed;
      EXPECT_TRUE(r.body().empty()) << c.typed;
    }
    EXPECT_EQ(r.unread(), "") << c.typed;
  }
}

TEST(Globp, ScreenAndBodyLinesWithTheIntegerNote) {
  // The second line is a blank answer to the value of N. It is refused and the value is read
  // again, so "10" still belongs to N; only the last blank line, given at the name prompt, ends
  // the list.
  Rig r("N\n\n10\nALPHA\n0.5*N\n\n");
  // The head stream is selected first so that the test can see globp switch to the body by itself
  // and leave it selected, with nothing written to the head.
  r.s.out.streams.select(Stream::head);
  EXPECT_EQ(globp(r.s, kNames, kGlobalCounts), 2);
  EXPECT_EQ(r.s.out.streams.current(), Stream::body);
  EXPECT_EQ(r.prescribed_lines(), (std::vector<std::string>{
                                  kParameterPrompt,
                                  " Note: N      must be an integer.",
                                  "  N      =",
                                  kExpression,
                                  "|----Illegal blank line. Enter constant or FORTRAN expression---|",
                                  kParameterPrompt,
                                  "  ALPHA  =",
                                  kExpression,
                                  kParameterPrompt,
                              }));
  // A value goes on a continuation line of its own: seven columns up to the text and 65 for the
  // expression make the 72 columns of a fixed-form line. The refused blank answer leaves no trace
  // here.
  EXPECT_EQ(r.body(), (std::vector<std::string>{
                          "C      Note: N      must be an integer." + std::string(39, ' '),
                          "      N      =",
                          "     & " + pad("10", 65),
                          "      ALPHA  =",
                          "     & " + pad("0.5*N", 65),
                      }));
  EXPECT_EQ(r.s.names.globals, (std::vector<std::string>{",N     ", ",ALPHA "}));
  EXPECT_EQ(r.head.str(), "");
}

TEST(Globp, OneCharacterNameKeepsColumnsThreeToSixAsTyped) {
  Rig r("A  B\n1\n\n");
  EXPECT_EQ(globp(r.s, kNames, kGlobalCounts), 1);
  EXPECT_EQ(r.s.names.globals, std::vector<std::string>{",A  B  "});
}

// A blank inside a name: the name stands as typed, and a note says what
// FORTRAN makes of it. An unknown's name ends at its first blank, so that
// column 3 after a blank column 2 does not count; a parameter's name keeps
// its columns, which FORTRAN reads without the blanks.
TEST(NameNotes, ABlankInsideANameIsNoted) {
  Rig unknowns("A B\nCD\n");
  varnam(unknowns.s, kNames, kUnknownCounts, 2);
  EXPECT_EQ(unknowns.s.names.unknowns, (std::vector<std::string>{"A", "CD"}));
  const auto screen = unknowns.screen_lines();
  ASSERT_GE(screen.size(), 3u);
  // The note is too long for one line and takes two, which is why the prompt for U2 is found at
  // index 3.
  EXPECT_EQ(screen[1], "|     note: A B names the unknown A: a name ends at its first blank, so column");
  EXPECT_EQ(screen[2], "|     3 does not count");
  EXPECT_EQ(screen[3], " U2 =");
  Rig globals("A  B\n1\nAL PHA\n2\nBETA\n3\n\n");
  EXPECT_EQ(globp(globals.s, kNames, kGlobalCounts), 3);
  const auto lines = globals.screen_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "|     note: FORTRAN reads A  B as AB, leaving out the blanks"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "|     note: FORTRAN reads AL PHA as ALPHA, leaving out the blanks"), 1);
  // Counting all the notes shows that BETA, which has no blank inside, gets none.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("|     note"); }), 2);
}

TEST(Globp, LimitOf176) {
  std::string typed;
  // Each parameter takes two answers, a name and a value, from P0 to P175. All the names are
  // distinct and have at most four characters.
  for (int k = 0; k < 176; ++k) typed += "P" + std::to_string(k) + "\n1\n";
  typed += "NEXT\n";
  Rig r(typed);
  EXPECT_EQ(globp(r.s, kNames, kGlobalCounts), 176);
  EXPECT_EQ(r.s.names.globals.size(), 176u);
  EXPECT_EQ(r.s.names.globals.back(), ",P175  ");
  const auto screen = r.screen_lines();
  EXPECT_EQ(screen.back(), " Limit on number of global parameters reached");
  // The line before the limit message is the ruler of the last value, so no further name prompt
  // was shown after the 176th parameter.
  EXPECT_EQ(screen[screen.size() - 2], kExpression);
  // No blank line was needed, and nothing after the limit was read.
  EXPECT_EQ(r.unread(), "NEXT\n");
}

TEST(Parm8z, StatementLines) {
  // Builds entries in the form globp stores them, numbered from 1, so that the statement can be
  // tested without a dialogue.
  auto entries = [](int count) {
    std::vector<std::string> g;
    for (int k = 1; k <= count; ++k) g.push_back("," + pad("G" + std::to_string(k), 6));
    return g;
  };
  const std::string g1_6 = ",G1    ,G2    ,G3    ,G4    ,G5    ,G6    ";
  const std::string g7_15 = ",G7    ,G8    ,G9    ,G10   ,G11   ,G12   ,G13   ,G14   ,G15   ";
  // The counts sit on the edges of the line breaks. Six entries fill the first line and already
  // bring a bare continuation line, which the seventh then uses; fifteen fill the second line, yet
  // no empty third one follows.
  const struct {
    int count;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {"      common/parm8z/ pi"}},
      {1, {"      common/parm8z/ pi,G1    "}},
      {6, {"      common/parm8z/ pi" + g1_6, "     &"}},
      {7, {"      common/parm8z/ pi" + g1_6, "     &,G7    "}},
      {15, {"      common/parm8z/ pi" + g1_6, "     &" + g7_15}},
      {16, {"      common/parm8z/ pi" + g1_6, "     &" + g7_15, "     &,G16   "}},
  };
  for (const auto& c : cases) {
    // The same lines are checked twice, as the returned list and as what parm8z puts into the
    // routines stream.
    EXPECT_EQ(parm8z_lines(entries(c.count)), c.lines) << c.count;
    Rig r;
    r.s.names.globals = entries(c.count);
    r.s.out.streams.select(Stream::routines);
    parm8z(r.s);
    EXPECT_EQ(r.routines(), c.lines) << c.count;
  }
  // 176 entries: 6 on the first line, then lines of 9, none wider than 72.
  const auto full = parm8z_lines(entries(176));
  // 6 entries go on the first line and the other 170 in nines, which gives 18 full lines and one
  // of 8, so 19 continuation lines. Nine entries end at column 69; a tenth would pass column 72.
  EXPECT_EQ(full.size(), 1u + 19u);
  for (const auto& l : full) EXPECT_LE(l.size(), 72u) << l;
}

}  // namespace
}  // namespace talax::testing

namespace talax::testing {
namespace {

using namespace unit;

// Every letter may begin a function's name here: the letters are not what
// these cases test.
constexpr std::string_view kAnyFirstLetter = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";

// Names that would hide a FORTRAN function from the user's own expressions
// are refused with each prompt's own line, in any case and spelling.
TEST(IntrinsicNames, RefusedForUnknownsParametersAndFunctions) {
  // These endings make the derivative names of an unknown, which must not hide a function either.
  // "MA" fails through MAx, while "EX" passes, as neither EXx nor EXxx is a function.
  const std::string_view suffixes[] = {"x", "xx"};
  const struct {
    std::string typed;
    bool unknown, global, function;  // taken as an unknown (with derivatives x, xx), parameter, function
  } cases[] = {
      {"EXP", false, false, false},   {"exp", false, false, false},   {"SIN", false, false, false},
      {"ABS", false, false, false},   {"Cos", false, false, false},   {"DIM", false, false, false},
      {"LOG", false, false, false},   {"MAX", false, false, false},   {"MOD", false, false, false},
      {"SQRT", false, false, false},  {"SIGN", false, false, false},  {"REAL", false, false, false},
      {"ATAN2", false, false, false}, {"ALOG10", false, false, false}, {"DSQRT", false, false, false},
      {"amax1", false, false, false}, {"LLT", false, false, false},   {"ICHAR", false, false, false},
      {"MA", false, true, true},      // the unknown's derivative MAx would be MAX
      {"EX", true, true, true},       {"SINE", false, true, true},    {"EXP1", false, true, true},
      {"EXPO", false, true, true},    {"AB", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // An unknown has three columns at most, so longer names are tried only as parameter and
    // function, and their first flag is not looked at.
    if (c.typed.size() <= 3) {
      Rig r(c.typed + "\nZ\n");
      varnam(r.s, gen0d_text::kNames, {50, 52, 14}, 1, UnknownRules{{}, {}, suffixes});
      EXPECT_EQ(r.s.names.unknowns, std::vector<std::string>{c.unknown ? c.typed : "Z"});
      EXPECT_EQ(r.prescribed_lines().size(), c.unknown ? 1u : 3u);
      if (!c.unknown) {
        EXPECT_EQ(r.prescribed_lines()[1], kIllegalVariable);
      }
    }
    {
      Rig r(c.typed + "\n" + (c.global ? "1.0\n" : "") + "\n");
      EXPECT_EQ(globp(r.s, kNames, kGlobalCounts), c.global ? 1 : 0);
      if (!c.global) {
        EXPECT_EQ(r.prescribed_lines()[1], kIllegalParameter);
      }
    }
    {
      Rig r;
      // The result tests true when the name is refused, hence the negation: an empty result means
      // the name was taken.
      EXPECT_EQ(!take_function_name(r.s, c.typed, kTableFunctionKind, kAnyFirstLetter, {}), c.function);
    }
  }
}

}  // namespace
}  // namespace talax::testing
