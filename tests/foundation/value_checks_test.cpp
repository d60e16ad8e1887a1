// The values the library's meaning fixes: a table of prompts with a value
// that is certainly wrong, the reason shown, and the value then accepted;
// values that are unknown or right, which are taken as before; and the
// notes on accepted answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/messages.h"
#include "dialogue/value_checks.h"
#include "steps/output_pieces.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using unit::Rig;

// What the dialogue knows when the checked prompts come: 11 vertices, a
// triangle whose first vertices are 2 and 5, ten saved sets, X- and Y-grids
// from 0 to 1 with XGRID(2) = 0.25, a P1-grid from 1 to 2, T0 = 0 and a
// global parameter ALPHA = 2.
void know(Session& s) {
  KnownConstants& k = s.constants;
  k.set_main({"NV0", {}}, Value::of_integer(11));
  k.set_main({"IABC", {1, 1}}, Value::of_integer(2));
  k.set_main({"IABC", {2, 1}}, Value::of_integer(5));
  k.set_main({"NSAVE", {}}, Value::of_integer(10));
  k.set_main({"NXGRID", {}}, Value::of_integer(5));
  k.set_main({"XGRID", {1}}, Value::of_double(0));
  k.set_main({"XGRID", {2}}, Value::of_double(0.25));
  k.set_main({"XGRID", {5}}, Value::of_double(1));
  k.set_main({"NYGRID", {}}, Value::of_integer(2));
  k.set_main({"YGRID", {1}}, Value::of_double(0));
  k.set_main({"YGRID", {2}}, Value::of_double(1));
  k.set_main({"NP1GRID", {}}, Value::of_integer(3));
  k.set_main({"P1GRID", {1}}, Value::of_double(1));
  k.set_main({"P1GRID", {3}}, Value::of_double(2));
  k.set_main({"T0", {}}, Value::of_double(0));
  k.set_main({"UMIN", {}}, Value::of_double(0));
  k.declare_common("ALPHA");
  k.set_common({"ALPHA", {}}, Value::of_double(2));
  // As the lines of a run would have them: the names set in the main
  // program and the global parameter, which the note on undefined names
  // looks for.
  for (const char* name : {"NV0", "IABC", "NSAVE", "NXGRID", "XGRID", "NYGRID", "YGRID", "NP1GRID", "P1GRID", "T0", "UMIN"}) {
    s.out.unit_names.learn(Stream::body, std::string("      ") + name + " = 0");
  }
  s.names.taken.emplace("ALPHA", "it names the global parameter ALPHA");
}

struct Refused {
  const char* prompt;  // the name asked
  const char* wrong;   // an answer whose value is certainly wrong
  const char* reason;  // the line after "|---- Illegal input", lead left out
  const char* right;   // an answer then accepted
};

TEST(ValueChecks, RefusesWhatIsCertainlyWrongSaysWhyAndAsksAgain) {
  const Refused cases[] = {
      // grid lines increase: over the nearest known line before, also
      // across lines left to the library
      {"XGRID(3)", "0.2", "XGRID(3) = 0.2 is not greater than XGRID(2) = 0.25: grid lines increase", "0.5"},
      {"XGRID(3)", "0.25", "XGRID(3) = 0.25 is not greater than XGRID(2) = 0.25: grid lines increase", "ALPHA/4"},
      {"XGRID(NXGRID)", "ALPHA/8", "XGRID(5) = 0.25 is not greater than XGRID(2) = 0.25: grid lines increase", "1.0"},
      {"P1GRID(NP1GRID)", "0.5", "P1GRID(3) = 0.5 is not greater than P1GRID(1) = 1.0: grid lines increase", "3"},
      // vertex numbers of a triangle
      {"IABC(3,1)", "2.5", "IABC(3,1) = 2.5: a vertex number is a whole number from 1 to NV0 = 11", "3"},
      {"IABC(3,1)", "99", "IABC(3,1) = 99: the vertices are numbered 1 to NV0 = 11", "11"},
      {"IABC(3,1)", "0", "IABC(3,1) = 0: the vertices are numbered 1 to NV0 = 11", "1"},
      {"IABC(3,1)", "10/2", "IABC(3,1) = 5 is IABC(2,1) again: a triangle has 3 different vertices", "6"},
      // arc numbers
      {"IARC(1)", "1000", "IARC(1) = 1000: an arc number is a whole number: negative, 0 or 1 to 999", "0"},
      {"IXARC(2)", "0", "IXARC(2) = 0: the arc number of a side is negative or 1 to 999", "-1"},
      {"IQARC(1)", "1.5", "IQARC(1) = 1.5: the arc number of a side is negative or 1 to 999", "999"},
      // saved sets
      {"ISINC", "0", "ISINC = 0: the step between saved sets must not be 0", "2"},
      {"ISINC", "0.5", "ISINC = 0.5 becomes 0: the step between saved sets must not be 0", "-1"},
      {"ISET2", "11", "ISET2 = 11: the saved sets are numbered 0 to NSAVE = 10", "10"},
      {"ISET1", "-1", "ISET1 = -1: the saved sets are numbered 0 to NSAVE = 10", "0"},
      // the time interval, tolerances, densities, the number of problems
      {"TF", "-1.0", "TF = -1.0 is not after T0 = 0.0: the integration runs from T0 to TF", "1.0"},
      {"TOLER(1)", "0.0", "TOLER(1) = 0.0: the value must be greater than 0", "1E-3"},
      {"NPROB", "0", "NPROB = 0: the program solves NPROB problems, at least one", "2"},
      {"NSTEPS", "0.5", "NSTEPS = 0.5 becomes 0: at least one step or iteration is needed", "10"},
      {"UMAX", "-1", "UMAX = -1.0 is below UMIN = 0.0: UMAX is the upper limit of the plot", "1"},
      // output points and cross-sections within the grid
      {"XA", "-0.5", "XA = -0.5 lies outside the XGRID lines, 0.0 to 1.0", "0.5"},
      {"XCROSS(2)", "2", "XCROSS(2) = 2.0 lies outside the XGRID lines, 0.0 to 1.0", "1"},
      {"YB", "1.5", "YB = 1.5 lies outside the YGRID lines, 0.0 to 1.0", "0.1*10"},
      {"P1CROSS(1)", "0.5", "P1CROSS(1) = 0.5 lies outside the P1GRID lines, 1.0 to 2.0", "1.5"},
      {"XD0(1)", "-1", "XD0(1) = -1.0 lies outside the XGRID lines, 0.0 to 1.0", "0.5"},
  };
  for (const Refused& c : cases) {
    Rig r(std::string(c.wrong) + "\n" + c.right + "\n");
    know(r.s);
    r.s.out.streams.select(Stream::body);
    invar(r.s, c.prompt, Blank::refused);
    const std::string prompt = std::string("  ") + c.prompt + " =";
    EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{prompt, std::string(kEnterExpression.substr(0, 65)),
                                                           "|---- Illegal input", std::string("|     ") + c.reason,
                                                           prompt, std::string(kEnterExpression.substr(0, 65))}))
        << c.prompt << " = " << c.wrong;
    const auto body = r.body();
    ASSERT_EQ(body.size(), 2u) << c.prompt;
    EXPECT_EQ(body[1].substr(0, 7 + std::string(c.right).size()), std::string("     & ") + c.right);
    EXPECT_EQ(r.unread(), "");
  }
}

// A known value its variable cannot hold: past the INTEGER range for a name
// I to N, past the REAL range in a single precision program. The compiler
// refuses such a constant; so does the dialogue, with the reason.
TEST(ValueChecks, RefusesAValueItsVariableCannotHold) {
  const struct {
    const char* prompt;
    const char* wrong;
    const char* right;
    bool dbl;
    const char* reason;  // the added lines joined, or nullptr: taken
  } cases[] = {
      {"NPROB", "1E10", "2", true, "NPROB = 1.0E10 does not fit NPROB, an INTEGER (a name I to N): -2147483648 to 2147483647"},
      {"ISET1", "-3E9", "0", true, "ISET1 = -3.0E9 does not fit ISET1, an INTEGER (a name I to N): -2147483648 to 2147483647"},
      {"K", "2147483647.9", "1", true, "K = 2147483648.0 does not fit K, an INTEGER (a name I to N): -2147483648 to 2147483647"},
      {"BETA", "1D300", "1.0", false, "BETA = 1.0D300 does not fit BETA, a REAL of this single precision program: at most 3.4E38"},
      {"BETA", "-1D39*1", "1.0", false, "BETA = -1.0D39 does not fit BETA, a REAL of this single precision program: at most 3.4E38"},
      {"BETA", "1D300", "", true, nullptr},
      {"K", "-2147483648.0D0", "", true, nullptr},
      {"BETA", "1D-300", "", false, nullptr},  // it becomes 0, which the compiler only warns of
  };
  for (const auto& c : cases) {
    Rig r(std::string(c.wrong) + "\n" + c.right + "\n");
    r.s.out.dbl = c.dbl;
    r.s.out.streams.select(Stream::body);
    invar(r.s, c.prompt, Blank::refused);
    std::string reason;
    bool refused = false;
    for (const std::string& l : r.screen_lines()) {
      if (l == "|---- Illegal input") refused = true;
      if (refused && l.starts_with("|     ")) reason += (reason.empty() ? "" : " ") + l.substr(6);
    }
    EXPECT_EQ(reason, c.reason ? c.reason : "") << c.prompt << " = " << c.wrong;
    EXPECT_EQ(r.unread(), c.reason ? "" : std::string(c.right) + "\n") << c.prompt << " = " << c.wrong;
  }
}

TEST(ValueChecks, TakesUnknownAndRightValuesAsBefore) {
  const std::pair<const char*, const char*> taken[] = {
      {"XGRID(3)", "BETA"},       // unknown: a name nothing gives a value
      {"XGRID(3)", "0.3"},        // greater than XGRID(2)
      {"IABC(3,1)", "K"},         // unknown
      {"IABC(3,1)", "3.0"},       // a whole number written as a real
      {"IARC(1)", "-5"},          // fixed
      {"ISINC", "-1"},            // backwards
      {"ISET2", "NSAVE"},         // the last saved set
      {"TF", "T0+ALPHA"},         // after T0
      {"XB", "0.1*10"},           // the end of the grid, as far as rounding can tell
      {"XA", "1.0"},              // the last grid line is inside the grid
      {"NPROB", "1"},
  };
  for (const auto& [prompt, answer] : taken) {
    Rig r(std::string(answer) + "\n");
    know(r.s);
    r.s.out.streams.select(Stream::body);
    invar(r.s, prompt, Blank::refused);
    EXPECT_EQ(r.prescribed_lines().size(), 2u) << prompt << " = " << answer << "\n" << r.screen.str();
    EXPECT_EQ(r.body().size(), 2u) << prompt;
  }
}

TEST(ValueChecks, AREALConstantBelowADoublePrecisionOneIsShownInFull) {
  // In a double precision program XGRID(1) = 0.1 holds the REAL 0.1, which
  // lies above 0.1D0.
  Rig r("0.1D0\n0.2\n");
  r.s.constants.set_main({"XGRID", {1}}, *assigned(Value::of_real(0.1f), ValueType::double_precision));
  r.s.out.streams.select(Stream::body);
  invar(r.s, "XGRID(2)", Blank::refused);
  EXPECT_NE(r.screen.str().find("|     XGRID(2) = 0.1D0 is below XGRID(1) = 0.10000000149011612D0"), std::string::npos)
      << r.screen.str();
}

TEST(ValueChecks, AGridLineIsComparedWithTheNearestKnownLineBeforeIt) {
  // XGRID(3) left to the library, XGRID(4) = 0.1 is below XGRID(2) = 0.25.
  Rig r("\n0.1\n0.75\n");
  know(r.s);
  r.s.out.streams.select(Stream::body);
  invec(r.s, "XGRID", 3, 4, Blank::keeps_default);
  EXPECT_NE(r.screen.str().find("|     XGRID(4) = 0.1 is not greater than XGRID(2) = 0.25"), std::string::npos)
      << r.screen.str();
  EXPECT_EQ(r.unread(), "");
}

TEST(ValueChecks, VertexNumbersOfAMatrixPromptAreCheckedAgainstEachOther) {
  // The case: 11 vertices, IABC(2,1) = 2.5 and IABC(3,1) = 99.
  Rig r("4\n2.5\n7\n99\n4\n11\n");
  r.s.constants.set_main({"NV0", {}}, Value::of_integer(11));
  r.s.out.streams.select(Stream::body);
  inmat(r.s, "IABC", 1, 3, 1, 1, Blank::keeps_default);
  const std::string screen = r.screen.str();
  EXPECT_NE(screen.find("|     IABC(2,1) = 2.5: a vertex number is a whole number"), std::string::npos) << screen;
  EXPECT_NE(screen.find("|     IABC(3,1) = 99: the vertices are numbered 1 to NV0 = 11"), std::string::npos);
  EXPECT_NE(screen.find("|     IABC(3,1) = 4 is IABC(1,1) again"), std::string::npos);
  EXPECT_EQ(r.unread(), "");
  std::vector<std::string> written;
  for (const std::string& line : r.body()) {
    if (line.starts_with("     & ")) written.push_back(line.substr(7, line.find_last_not_of(' ') - 6));
  }
  EXPECT_EQ(written, (std::vector<std::string>{"4", "7", "11"}));
}

// Nothing but the answer assigns a triangle's vertex and arc numbers: a
// RETURN there would leave them undefined in main.f, so it is asked again.
// A grid line's RETURN still leaves it to the library.
TEST(ValueChecks, ATrianglesNumbersHaveNoDefault) {
  Rig r("\n1\n2\n\n3\n\n0\n\n");
  r.s.constants.set_main({"NV0", {}}, Value::of_integer(11));
  r.s.out.streams.select(Stream::body);
  inmat(r.s, "IABC", 1, 3, 1, 1, Blank::keeps_default);
  invec(r.s, "IARC", 1, 1, Blank::keeps_default);
  invec(r.s, "XGRID", 2, 2, Blank::keeps_default);
  const std::string screen = r.screen.str();
  EXPECT_NE(screen.find("|---- Illegal input\n|     IABC(1,1) has no default: each triangle needs its 3 vertex numbers\n"),
            std::string::npos) << screen;
  EXPECT_NE(screen.find("|     IABC(3,1) has no default"), std::string::npos) << screen;
  EXPECT_NE(screen.find("|     IARC(1) has no default: type 0 if no side is on the boundary\n"),
            std::string::npos) << screen;
  EXPECT_EQ(screen.find("XGRID(2) has no default"), std::string::npos) << screen;
  EXPECT_EQ(r.unread(), "");
  std::vector<std::string> written;
  for (const std::string& line : r.body()) {
    if (line.starts_with("     & ")) written.push_back(line.substr(7, line.find_last_not_of(' ') - 6));
  }
  EXPECT_EQ(written, (std::vector<std::string>{"1", "2", "3", "0"}));
}

TEST(ValueChecks, TheDefaultOfAPlotsLowerLimitCountsAfterRETURN) {
  // UMIN keeps its default 0.0 on RETURN, so UMAX = -1 is below it; the
  // next plot writes the default again, and UMIN = -5 of the first is gone.
  Rig r("-5\n-1\n\n-1\n2\n");
  r.load(fixture_catalogue());
  r.s.out.streams.select(Stream::body);
  value_range(r.s, msg::kValueRange);
  value_range(r.s, msg::kValueRange);
  const std::string screen = r.screen.str();
  EXPECT_EQ(screen.find("|---- Illegal input"), screen.rfind("|---- Illegal input")) << screen;
  EXPECT_NE(screen.find("|     UMAX = -1.0 is below UMIN = 0.0"), std::string::npos) << screen;
  EXPECT_EQ(r.unread(), "");
}

TEST(ValueChecks, AUserLineThatMayChangeANameMakesItsChecksGiveWay) {
  Rig r("2\n");
  know(r.s);
  r.s.out.streams.select(Stream::body);
  r.s.constants.user_line("      NSAVE8 = 3");  // holds NSAVE: the check no longer knows it
  invar(r.s, "ISET2", Blank::refused);
  EXPECT_EQ(r.screen_lines().size(), 2u) << r.screen.str();
}

TEST(ValueNotes, AnIntegerNameGivenAFraction) {
  Rig r("0.5\n");
  r.s.out.streams.select(Stream::body);
  invar(r.s, "K", Blank::refused);
  EXPECT_EQ(r.screen_lines().back(), "|     note: K is an INTEGER name (I to N), so the value 0.5 becomes 0");
  Rig whole("2.0\n");
  whole.s.out.streams.select(Stream::body);
  invar(whole.s, "K", Blank::refused);
  EXPECT_EQ(whole.screen_lines().size(), 2u);
}

TEST(ValueNotes, ADivisionOfKnownIntegersThatDropsAFraction) {
  struct Note {
    const char* answer;
    std::vector<std::string> notes;
  };
  const Note cases[] = {
      {"1/2", {"|     note: 1/2 is 0 (integer division); write 1.0/2 for the fraction"}},
      {"X**(1/3)+Ux", {"|     note: 1/3 is 0 (integer division); write 1.0/3 for the fraction"}},
      {"(N+1)/2*X", {"|     note: (N+1)/2 is 2 (integer division); write DBLE(N+1)/2 for the fraction"}},
      {"4/2+1.0/2+X/2+M/2", {}},
  };
  for (const Note& c : cases) {
    Rig r(std::string(c.answer) + "\n");
    r.s.constants.set_main({"N", {}}, Value::of_integer(4));
    r.s.out.unit_names.learn(Stream::body, "      X = Ux + M + N");  // the names are set where the answers stand
    r.s.out.streams.select(Stream::body);
    invar(r.s, "ALPHA", Blank::refused);
    auto lines = r.screen_lines();
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines, c.notes) << c.answer;
  }
  // An integer name takes the whole part anyway: no note there.
  Rig r("N/3\n");
  r.s.constants.set_main({"N", {}}, Value::of_integer(4));
  r.s.out.unit_names.learn(Stream::body, "      N = 4");
  r.s.out.streams.select(Stream::body);
  invar(r.s, "ISET2", Blank::refused);
  EXPECT_EQ(r.screen_lines().size(), 2u) << r.screen.str();
}

}  // namespace
}  // namespace talax::testing
