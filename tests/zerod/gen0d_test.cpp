// The 0D class end to end with the fixture catalogue (message N is the line
// "MESSAGE N"): the dialogue of each problem type, the routines and main
// program it writes, precision, global parameters, integrals, the output
// menu, GUI mode and replay of the log. Every program written here must
// compile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/zerod_script.h"
#include "tests/support/expected_lines.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

// ---------------------------------------------------------------------------
// Expected lines (trailing blanks trimmed, as has_lines compares them).

std::string rtrim(std::string s) {
  // For a string of blanks the search finds nothing and the whole string is erased, so "   "
  // becomes "" and a bare "C     " becomes "C".
  const auto e = s.find_last_not_of(' ');
  s.erase(e == std::string::npos ? 0 : e + 1);
  return s;
}

// Builds a comment line as it looks after trimming: C, five blanks, text. An empty or blank text
// gives "C" alone, which several expectations use for a spacer line.
std::string c2(const std::string& s) { return rtrim("C     " + s); }

// Concatenates pieces of expected text.
struct Lines {
  std::vector<std::string> v;
  // Returns the object itself, so a chain can start from a temporary Lines{} and mix single lines
  // with whole blocks such as box(n).
  Lines& operator<<(const std::string& s) {
    v.push_back(s);
    return *this;
  }
  Lines& operator<<(const std::vector<std::string>& more) {
    v.insert(v.end(), more.begin(), more.end());
    return *this;
  }
  // Implicit on purpose: a finished chain can be passed straight to has_lines or same_lines, or
  // stored in a field that is a vector of strings.
  operator std::vector<std::string>() const { return v; }
};

// The lines of main.f (trimmed) from the second blank line before `heading`
// to the first "end" after it: one whole generated routine.
std::vector<std::string> routine(const std::string& mainf, const std::string& heading) {
  const auto lines = trimmed_lines(mainf);
  // The heading must equal the whole line after six blanks, so the argument list belongs to it and
  // a call of the same routine does not match.
  const auto h = std::find(lines.begin(), lines.end(), "      " + heading);
  // On failure a one-line text comes back instead of an empty vector, and same_lines then shows it
  // as the first difference. The distance check keeps h - 2 inside the vector when the heading
  // stands in the first two lines.
  if (h == lines.end() || h - lines.begin() < 2) return {"<no routine " + heading + ">"};
  const auto e = std::find(h, lines.end(), "      end");
  if (e == lines.end()) return {"<no end of " + heading + ">"};
  // Two lines before the heading are included without a check that they are blank. The expected
  // texts begin with two empty strings, and that is where it is checked.
  return std::vector<std::string>(h - 2, e + 1);
}

// Lines from the first one equal to `from` to the first `to` after it.
std::vector<std::string> span(const std::string& mainf, const std::string& from, const std::string& to) {
  const auto lines = trimmed_lines(mainf);
  const auto b = std::find(lines.begin(), lines.end(), from);
  if (b == lines.end()) return {"<no line " + from + ">"};
  // The search starts behind the first line, so from and to may be the same text. Both ends are
  // part of the result.
  const auto e = std::find(b + 1, lines.end(), to);
  if (e == lines.end()) return {"<no line " + to + ">"};
  return std::vector<std::string>(b, e + 1);
}

// Reports the first line where two texts part.
::testing::AssertionResult same_lines(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected) {
  // The common length is compared first, so the report names the earliest difference even when the
  // sizes differ too.
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "line " << i + 1 << ":\n  actual:   [" << actual[i]
                                           << "]\n  expected: [" << expected[i] << "]";
    }
  }
  // Reached when one text is a prefix of the other. The line at index n exists in the longer one,
  // so with 5 actual and 7 expected lines the report shows expected[5], the first that is absent.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " lines, expected " << expected.size()
                                         << "; first extra: ["
                                         << (actual.size() > n ? actual[n] : expected[n]) << "]";
  }
  return ::testing::AssertionSuccess();
}

int count_lines(const std::string& mainf, const std::string& line) {
  const auto lines = trimmed_lines(mainf);
  // Whole lines are counted, with trailing blanks trimmed, so a line that merely contains the text
  // does not count.
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool screen_has(const Outcome& o, const std::string& line) { return has_lines(o.screen, {line}); }

// A finished run whose program compiles.
void expect_sound(const Outcome& o) {
  // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
  // The tail of the screen shows which prompt the dialogue had reached, and the size test keeps
  // the unsigned subtraction from wrapping for a short screen.
  ASSERT_EQ(o.status, 0) << o.diag << "\n--- screen tail:\n"
                         << o.screen.substr(o.screen.size() > 1500 ? o.screen.size() - 1500 : 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

// Turns the choices into the list of answers and types them all at the terminal. Tests that must
// insert, drop or replace an answer build the Dialogue themselves instead.
Outcome run0d(const ZeroDScript& c) { return run(dialogue(c).terminal()); }

// ---------------------------------------------------------------------------
// Steady-state, linear, one equation: the whole program of this dialogue is
// the golden file tests/golden/gen0d/steady_linear (and steady_linear_single
// in single precision).

ZeroDScript one_linear_equation(bool dbl) {
  // Shared by the double and single precision tests, so the two runs differ in nothing but the
  // precision answer.
  ZeroDScript c = steady_linear();
  c.dbl = dbl;
  c.f = {"1.0 - U"};
  return c;
}

TEST(Gen0dProgram, SteadyLinearAsksNeitherFdiffNorInitialValues) {
  const Outcome o = run_binary(dialogue(one_linear_equation(true)).terminal());
  expect_sound(o);
  // Message 27 goes with FDIFF and 46 with the initial guess of a steady problem; both belong to
  // nonlinear problems. The NSTEPS prompt checked below is absent for the same reason.
  EXPECT_FALSE(screen_has(o, "   MESSAGE 27"));
  EXPECT_FALSE(screen_has(o, "   MESSAGE 46"));
  EXPECT_FALSE(screen_has(o, "  NSTEPS =             (Press [RETURN] to default)"));
}

TEST(Gen0dProgram, SinglePrecisionBlanksTheDOfEveryLibraryName) {
  const Outcome o = run(dialogue(one_linear_equation(false)).terminal());
  expect_sound(o);
  // The search covers the whole program, so one library name that kept its d is enough to fail.
  EXPECT_EQ(o.mainf.find("dqsv"), std::string::npos);
  EXPECT_EQ(o.mainf.find("double precision"), std::string::npos);
}

TEST(Gen0dProgram, SinglePrecisionInEveryProblemType) {
  // The loop variable is a copy, so the precision, names and outputs set here do not reach the
  // script functions.
  for (ZeroDScript c : {steady_nonlinear(), transient(), eigen()}) {
    c.dbl = false;
    c.names = {"A", "B"};
    c.outputs = {table()};
    const Outcome o = run0d(c);
    expect_sound(o);
    EXPECT_EQ(o.mainf.find("dqsv"), std::string::npos) << "type " << c.type;
    EXPECT_EQ(o.mainf.find("double"), std::string::npos) << "type " << c.type;
    // The blank stands where the d was, hence two blanks between "call" and the name.
    EXPECT_TRUE(has_lines(o.mainf, {"      call  qsv1f(tout8z,uout(1,ivar,0),nsave,neqn,title)"}));
    // One implicit statement is expected in each program unit. A unit added to the generated
    // program changes this number, and so does one that still declares double precision.
    EXPECT_EQ(count_lines(o.mainf, "      implicit real (a-h,o-z)"), 11) << "main, 3 routines, 6 dummies, postpr";
  }
  // A separate run for what the loop does not check: the eigenvalue routines' own library calls
  // must lose their d as well.
  ZeroDScript e = eigen();
  e.dbl = false;
  const Outcome o = run0d(e);
  expect_sound(o);
  EXPECT_TRUE(has_lines(o.mainf, {"      call  qsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      u8z =  qsvxx()"}));
}

// In main.f the body and routines lines are 79 columns; the head keeps its own.
TEST(Gen0dProgram, BodyAndRoutinesLinesAreSeventyNineColumnsHeadLinesTheirOwn) {
  ZeroDScript c = transient();
  c.names = {"A", "B"};
  c.globals = {{"G1", "2.0"}};
  c.outputs = {table(), line_plot("", "", "")};
  const Outcome o = run0d(c);
  expect_sound(o);
  // Here trailing blanks are the subject, so the lines are taken untrimmed.
  const auto lines = lines_of(o.mainf);
  // The first line of the body marks where the head ends. Its text fills column 72, where the
  // statement is cut and continued, and seven blanks bring it to 79 columns.
  const auto body = std::find(lines.begin(), lines.end(),
                              "      dimension xgrid(nxgrid),xout8z(0:0),tout8z(0:nsave),uout(2,neqn,0:" +
                                  std::string(7, ' '));
  ASSERT_NE(body, lines.end());
  // Runs from the first body line to the end of the file, so the routines behind the main program
  // are covered too. The offending line is printed in brackets to make its trailing blanks
  // visible.
  for (auto l = body; l != lines.end(); ++l) EXPECT_EQ(l->size(), 79u) << "[" << *l << "]";
  // The head, exactly as written: style-2 comments of 78 columns, boxes of
  // 79, statements of their own length.
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  // An untrimmed message box: a rule of C and 78 # signs, the text filled to 78 columns and closed
  // by #, and the rule again, so all three lines are 79 columns wide.
  auto full_box = [&](int n) {
    return std::vector<std::string>{"C" + std::string(78, '#'), pad("C     MESSAGE " + std::to_string(n), 78) + "#",
                                    "C" + std::string(78, '#')};
  };
  // The two PARAMETER lines and the common statement carry their own trailing blanks, which belong
  // to the expected text. Trimming these literals would break the test.
  Lines head;
  head << pad("C     **************************", 78) << pad("C     * TALAX 9.6 MAIN PROGRAM *", 78)
       << pad("C     **************************", 78) << pad("C     *** 0D PROBLEM SOLVED ***", 78) << full_box(7)
       << "      implicit double precision (a-h,o-z)"
       << "      parameter (neqnmx=  99)" << full_box(25) << "      PARAMETER (NEQN = 2)            "
       << "      parameter (nxgrid = 1)" << pad("C        DIMENSIONS OF WORK ARRAYS", 78)
       << pad("C        SET TO 1 FOR AUTOMATIC ALLOCATION", 78) << "      PARAMETER (IRWK8Z=           1)"
       << "      PARAMETER (IIWK8Z=           1)" << full_box(53) << "      PARAMETER (NSAVE = 5)           "
       << "      common/parm8z/ pi,G1    ";
  // The range ends just before the body line, so the head must have exactly these lines and none
  // besides.
  EXPECT_TRUE(same_lines(std::vector<std::string>(lines.begin(), body), head));
}

TEST(Gen0dProgram, AWorkedExampleBoxStandsBetweenBannerAndClassTitle) {
  Dialogue d = dialogue(steady_linear());
  // The first answer of the dialogue decides about a worked example. Replacing it with "y" makes
  // two further prompts appear, and their answers must stand directly behind it.
  d.answers[0] = "y";                                    // a worked example:
  d.answers.insert(d.answers.begin() + 1, {"2", ""});    // number 2, then the pause
  const Outcome o = run(d.terminal());
  expect_sound(o);
  const auto lines = trimmed_lines(o.mainf);
  // Guards begin() + 7 below; a shorter program would otherwise be read past its end.
  ASSERT_GE(lines.size(), 7u);
  // Seven lines: three of the banner, three of the message box and the title. Without an example
  // the title would follow the banner directly.
  EXPECT_TRUE(same_lines(std::vector<std::string>(lines.begin(), lines.begin() + 7),
                         Lines{} << c2("**************************") << c2("* TALAX 9.6 MAIN PROGRAM *")
                                 << c2("**************************") << box(3) << c2("*** 0D PROBLEM SOLVED ***")));
  EXPECT_TRUE(has_lines(o.screen, {"   MESSAGE 3", std::string(70, ' ') + "[RETURN]"}));
}

TEST(Gen0dProgram, TheLimitOf176GlobalParametersEndsTheList) {
  ZeroDScript c = steady_linear();
  char name[16];
  // Numbers are filled with zeros to three digits, so the names G001 to G176 all have four
  // characters and the column counts below are the same for each.
  for (int i = 1; i <= 176; ++i) {
    std::snprintf(name, sizeof name, "G%03d", i);
    c.globals.push_back({name, "1.0"});
  }
  Dialogue d = dialogue(c);
  // No blank line ends the list: the limit does.
  d.answers.erase(d.answers.begin() + 4 + 2 * 176);
  const Outcome o = run(d.terminal());
  expect_sound(o);
  // The note about the limit must follow the value of the last parameter directly, and the
  // dialogue must go on with message 10 without asking for another name.
  EXPECT_TRUE(has_lines(o.screen, {"|----Enter constant or FORTRAN expression-----------------------|",
                                   " Limit on number of global parameters reached", "   MESSAGE 10"}));
  const auto lines = trimmed_lines(o.mainf);
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("      common/parm8z/");
  });
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*first, "      common/parm8z/ pi,G001  ,G002  ,G003  ,G004  ,G005  ,G006");
  EXPECT_EQ(first[1], "     &,G007  ,G008  ,G009  ,G010  ,G011  ,G012  ,G013  ,G014  ,G015");
  // The last eight names, 169 to 176, fill the nineteenth continuation line in part.
  EXPECT_EQ(first[19], "     &,G169  ,G170  ,G171  ,G172  ,G173  ,G174  ,G175  ,G176");
  // The statement has to end here; a further continuation line would mean an empty or a repeated
  // group of names.
  EXPECT_FALSE(first[20].starts_with("     &"));
}

// ---------------------------------------------------------------------------
// Problem types: the settings written into the main program.

struct TypeCase {
  // Shown by SCOPED_TRACE when a check in the loop fails, so it must tell the cases apart.
  const char* name;
  ZeroDScript choices;
  // Matched as one run of lines, so it also checks that nothing stands between the settings and
  // that they come in this order.
  std::vector<std::string> block;          // consecutive lines of the main program
  std::vector<std::string> screen_has;     // screen lines that must appear
  // Proves that a question was not asked at all, which the program text alone cannot show when the
  // setting is written without a question.
  std::vector<std::string> screen_lacks;   // screen lines that must not
};

std::vector<TypeCase> type_cases() {
  std::vector<TypeCase> cases;
  {
    // The default NSTEPS = 15 is written first and the answer follows as a second assignment that
    // replaces it. A blank answer would leave just the default line.
    ZeroDScript c = steady_nonlinear();
    c.nsteps = "30";
    c.fdiff = true;
    cases.push_back({"SteadyNonlinear", c,
                     Lines{} << c2("   *******STEADY-STATE PROBLEM") << "      itype = 1"
                             << "      t0 = 0.0"
                             << "      dt = 1.0"
                             << "      crankn = .false."
                             << "      noupdt = .false." << box(18) << "      LINEAR = .FALSE." << box(24)
                             << "      NSTEPS = 15"
                             << "      NSTEPS ="
                             << "     & 30",
                     {"   MESSAGE 27", "   MESSAGE 46", "   MESSAGE 48"},
                     {}});
  }
  {
    // Adaptive steps on a linear problem: NOUPDT is written as .FALSE. after its message box
    // without a prompt, since message 20 is expected in the program but not on the screen.
    ZeroDScript c = transient();
    c.t0 = "0.5";
    c.tf = "2.0";
    c.adaptive = true;
    c.toler = "1.0e-4";
    c.nsteps = "100";
    c.crankn = true;
    cases.push_back({"TimeDependentAdaptiveLinear", c,
                     Lines{} << c2("   *******TIME-DEPENDENT PROBLEM") << "      itype = 2" << box(17)
                             << "      T0 = 0.0"
                             << "      T0 ="
                             << "     & 0.5"
                             << "      TF ="
                             << "     & 2.0" << box(18) << "      LINEAR = .TRUE." << box(19)
                             << "      ADAPT = .TRUE."
                             << "      TOLER(1) = 0.01"
                             << "      TOLER(1) ="
                             << "     & 1.0e-4" << box(20) << "      NOUPDT = .FALSE." << box(21)
                             << "      NSTEPS ="
                             << "     & 100"
                             << "      dt = (tf-t0)/max(nsteps,1)" << box(23) << "      CRANKN = .TRUE.",
                     {"   MESSAGE 21", "   MESSAGE 47", "   MESSAGE 53"},
                     // message 20 only stands in the program; NOUPDT is not asked
                     {"   MESSAGE 20", "   MESSAGE 22"}});
  }
  {
    // When the problem is nonlinear the box of message 20 goes away in the program too, and NOUPDT
    // = .FALSE. follows TOLER(1) directly. The tolerance is left at its default, so a single
    // assignment is expected.
    ZeroDScript c = transient();
    c.linear = false;
    c.adaptive = true;
    cases.push_back({"TimeDependentAdaptiveNonlinear", c,
                     Lines{} << box(18) << "      LINEAR = .FALSE." << box(19) << "      ADAPT = .TRUE."
                             << "      TOLER(1) = 0.01"
                             << "      NOUPDT = .FALSE." << box(21) << "      NSTEPS ="
                             << "     & 10"
                             << "      dt = (tf-t0)/max(nsteps,1)" << box(23) << "      CRANKN = .FALSE.",
                     {"   MESSAGE 27"},
                     {"   MESSAGE 20"}});
  }
  // Fixed steps on a linear problem is the combination where NOUPDT is really asked, so both
  // answers are tried. Message 22 introduces NSTEPS here, in place of message 21 for adaptive
  // steps.
  for (bool noupdt : {true, false}) {
    ZeroDScript c = transient();
    c.noupdt = noupdt;
    cases.push_back({noupdt ? "TimeDependentFixedStepsLinearKeepsJacobian" : "TimeDependentFixedStepsLinearUpdates", c,
                     Lines{} << box(19) << "      ADAPT = .FALSE."
                             << "      TOLER(1) = 0.01" << box(20)
                             << (noupdt ? "      NOUPDT = .TRUE." : "      NOUPDT = .FALSE.") << box(22)
                             << "      NSTEPS ="
                             << "     & 10",
                     {"   MESSAGE 20", "   MESSAGE 22"},
                     {"   MESSAGE 21", "   MESSAGE 27"}});
  }
  {
    // Fixed steps on a nonlinear problem: NOUPDT is set without its message box, and the question
    // does not appear on the screen.
    ZeroDScript c = transient();
    c.linear = false;
    cases.push_back({"TimeDependentFixedStepsNonlinear", c,
                     Lines{} << box(19) << "      ADAPT = .FALSE."
                             << "      TOLER(1) = 0.01"
                             << "      NOUPDT = .FALSE." << box(22) << "      NSTEPS ="
                             << "     & 10",
                     {"   MESSAGE 22"},
                     {"   MESSAGE 20", "   MESSAGE 21"}});
  }
  {
    // LINEAR, CRANKN and NOUPDT are fixed by the problem type and must not be asked, hence
    // messages 18 and 27 in the last list. The [RETURN] line is the pause this type makes after
    // its first message.
    ZeroDScript c = eigen();
    c.ev0r = "2.5";
    cases.push_back({"EigenvalueReal", c,
                     Lines{} << c2("   *******EIGENVALUE PROBLEM") << box(12) << "      ITYPE = 3"
                             << "C" << c2(" P8Z = 0.0") << "      linear = .true."
                             << "      t0 = 0.0"
                             << "      dt = 1.0"
                             << "      crankn = .false."
                             << "      noupdt = .true." << box(13) << "      EVCMPX = .FALSE." << box(14)
                             << "      EV0R = 0.0"
                             << "      EV0R ="
                             << "     & 2.5" << box(16) << "      NSTEPS = 25",
                     {std::string(70, ' ') + "[RETURN]", "  EV0R =             (Press [RETURN] to default)"},
                     {"   MESSAGE 15", "   MESSAGE 18", "   MESSAGE 27", "  EV0I =             (Press [RETURN] to default)"}});
  }
  {
    // A complex shift uses message 15 and asks a real and an imaginary part. The real part is left
    // blank, so EV0R keeps its default alone while EV0I gets a second assignment.
    ZeroDScript c = eigen();
    c.complex = true;
    c.ev0i = "-1.0";
    c.nsteps = "40";
    cases.push_back({"EigenvalueComplex", c,
                     Lines{} << "      noupdt = .true." << box(13) << "      EVCMPX = .TRUE." << box(15)
                             << "      EV0R = 0.0"
                             << "      EV0I = 0.0"
                             << "      EV0I ="
                             << "     & -1.0" << box(16) << "      NSTEPS = 25"
                             << "      NSTEPS ="
                             << "     & 40",
                     {"  EV0R =             (Press [RETURN] to default)",
                      "  EV0I =             (Press [RETURN] to default)"},
                     {"   MESSAGE 14"}});
  }
  return cases;
}

TEST(Gen0dProblemType, EachTypeWritesItsSettings) {
  for (const TypeCase& t : type_cases()) {
    // Names the case in the output, as the checks below share their line numbers.
    SCOPED_TRACE(t.name);
    const Outcome o = run0d(t.choices);
    expect_sound(o);
    EXPECT_TRUE(has_lines(o.mainf, t.block));
    for (const auto& l : t.screen_has) EXPECT_TRUE(screen_has(o, l)) << l;
    for (const auto& l : t.screen_lacks) EXPECT_FALSE(screen_has(o, l)) << l;
  }
}

TEST(Gen0dProblemType, OnlyTimeDependentProblemsAskForSavedSolutionsAndPlots) {
  // head holds the NSAVE lines near the top of the program, body the NOUT lines further down. They
  // are apart in main.f, so they are matched as two runs. range is the output menu's range phrase.
  struct Case {
    ZeroDScript c;
    std::vector<std::string> head, body;
    const char* range;
  };
  ZeroDScript t = transient();
  t.nsave = "12";
  // Steady and eigenvalue problems get NSAVE = 1 without a question and a menu that ends at 1. The
  // time-dependent one has the message box, the answered 12, and line plots as choice 2.
  const std::vector<Case> cases = {
      {steady_linear(), {"      PARAMETER (NSAVE = 1)"},
       {c2("   SOLUTION SAVED EVERY NOUT ITERATIONS"), "      NOUT = NSTEPS"}, "in the range 0 to 1"},
      {eigen(), {"      PARAMETER (NSAVE = 1)"},
       {c2("   SOLUTION SAVED EVERY NOUT ITERATIONS"), "      NOUT = NSTEPS"}, "in the range 0 to 1"},
      {t, Lines{} << box(53) << "      PARAMETER (NSAVE = 12)", {}, "in the range 0 to 2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c.type);
    const Outcome o = run0d(k.c);
    expect_sound(o);
    EXPECT_TRUE(has_lines(o.mainf, k.head));
    // The time-dependent case has no body lines to look for; for it the next check makes sure that
    // the NOUT line is absent.
    if (!k.body.empty()) {
      EXPECT_TRUE(has_lines(o.mainf, k.body));
    }
    // True on both sides or false on both: the NOUT line must be missing exactly when the problem
    // is time-dependent.
    EXPECT_EQ(k.c.type == 2, !has_lines(o.mainf, {"      NOUT = NSTEPS"}));
    EXPECT_TRUE(screen_has(o, "|---- Enter an integer value " + std::string(k.range)));
  }
  // A line plot is refused for a steady problem.
  Dialogue d = dialogue(steady_linear());
  // Goes in right before the menu's closing answer, which is the last but one of the dialogue. The
  // refused "2" leaves the prompt open, and the answer that was there before then ends the menu.
  d.answers.insert(d.answers.end() - 2, "2");
  const Outcome o = run(d.terminal());
  expect_sound(o);
  EXPECT_TRUE(screen_has(o, "|---- Illegal input.  Re-enter integer in the range 0 to 1"));
  EXPECT_FALSE(has_lines(o.mainf, {c2("   *******LINE PLOTS")}));
}

// uout(2,neqn,0:nsave) is the only array that answers size, and a local one
// of the main program: with 99 unknowns and the largest NSAVE the prompt
// takes it is still declared, so no NSAVE is refused.
TEST(Gen0dProblemType, TheLargestSavedSolutionsOfNinetyNineUnknownsCompile) {
  ZeroDScript c = transient();
  c.names.clear();
  // Names V1 to V99 have at most three characters, the width in which unknowns are entered.
  for (int i = 1; i <= 99; ++i) c.names.push_back("V" + std::to_string(i));
  // The largest 32-bit integer. The array then has 2 * 99 * 2**31 values, about 3.4e12 bytes in
  // double precision, which still compiles as a local array.
  c.nsave = "2147483647";
  const Outcome o = run0d(c);
  expect_sound(o);
  EXPECT_TRUE(has_lines(o.mainf, {"      PARAMETER (NEQN = 99)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      PARAMETER (NSAVE = 2147483647)"}));
  EXPECT_EQ(o.screen.find("|---- Illegal input\n"), std::string::npos);
}

TEST(Gen0dProblemType, RequiredAnswersRefuseABlankLine) {
  Dialogue d = dialogue(transient());
  // TF, then NSTEPS, each answered blank first.
  auto tf = std::find(d.answers.begin(), d.answers.end(), "1.0");
  d.answers.insert(tf, "");
  // Searched afresh, because the insert above may have moved the storage and left older iterators
  // invalid.
  auto nsteps = std::find(d.answers.begin(), d.answers.end(), "10");
  d.answers.insert(nsteps, "");
  const Outcome o = run(d.terminal());
  expect_sound(o);
  const std::string refused = "|----Illegal blank line. Enter constant or FORTRAN expression---|";
  EXPECT_TRUE(has_lines(o.screen, {"|----Enter constant or FORTRAN expression-----------------------|", refused}));
  const auto screen = trimmed_lines(o.screen);
  // One refusal for each of the two blanks. The blank must not be taken as a default, as it is at
  // prompts that offer [RETURN].
  EXPECT_EQ(std::count(screen.begin(), screen.end(), refused), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"      TF =", "     & 1.0"}));
}

// ---------------------------------------------------------------------------
// Whole routines.

TEST(Gen0dRoutines, SteadyNonlinearWithJacobianHasEveryDerivativeBranch) {
  ZeroDScript c = steady_nonlinear();
  // Names of one, two and three characters show that the copies from uu8z and the labels such as
  // F2.TE are not filled to a fixed width.
  c.names = {"X", "TE", "ABC"};
  c.f = {"X - 1.0", "TE*X", "ABC + 2.0"};
  // Row by row, one equation after the other with one entry for each unknown. The fifth entry is
  // F2.TE: the derivative of TE*X with respect to TE is X.
  c.jacobian = {"1.0", "", "", "", "X", "", "", "", "1.0"};
  const Outcome o = run0d(c);
  expect_sound(o);
  // Expected pair of lines for one derivative. j is 3*k - 2 for unknown k, so the three unknowns
  // use 1, 4 and 7. A blank answer gives the same condition commented out. The four blanks fill a
  // 5-column field, so the helper works for one-digit numbers only.
  auto branch = [](int i, int j, const std::string& answer) {
    const std::string cond = "(i8z.eq.    " + std::to_string(i) + ".and.j8z.eq.    " + std::to_string(j) + ")";
    if (answer.empty()) return std::vector<std::string>{"C     if " + cond + " yd8z =", kCommentedOut};
    return std::vector<std::string>{"      if " + cond + " yd8z =", "     & " + answer};
  };
  Lines l;
  // The two empty strings match the two lines that routine() takes from before the heading.
  l << "" << ""
    << "      subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"
    << "      implicit double precision (a-h,o-z)"
    << "      parameter (neqnmx=  99)" << c2("   un8z(1,I) hold the (rarely used) values")
    << c2("   of UI from the previous iteration or time step") << "      common /dqsv4x/un8z(3,neqnmx)"
    << "      double precision uu8z(3,neqnmx)"
    << "      common/parm8z/ pi"
    << "      X  = uu8z(1, 1)"
    << "      TE  = uu8z(1, 2)"
    << "      ABC  = uu8z(1, 3)"
    << "                          if (i8z.eq.0) then"
    << "      yd8z = 0.0" << box(31) << defined("INTEGRAL1") << "C     if (kint8z.eq.1) yd8z =" << kCommentedOut
    << "                          else" << box(39) << "                if (j8z.eq.0) then"
    << "      yd8z = 0.0" << defined("F1") << "      if (i8z.eq.    1) yd8z ="
    << "     & X - 1.0" << defined("F2") << "      if (i8z.eq.    2) yd8z ="
    << "     & TE*X" << defined("F3") << "      if (i8z.eq.    3) yd8z ="
    << "     & ABC + 2.0"
    << "                else"
    << defined("F1.X") << branch(1, 1, "1.0") << defined("F1.TE") << branch(1, 4, "") << defined("F1.ABC")
    << branch(1, 7, "") << defined("F2.X") << branch(2, 1, "") << defined("F2.TE") << branch(2, 4, "X")
    << defined("F2.ABC") << branch(2, 7, "") << defined("F3.X") << branch(3, 1, "") << defined("F3.TE")
    << branch(3, 4, "") << defined("F3.ABC") << branch(3, 7, "1.0")
    << "                endif"
    << "                          endif"
    << "      return"
    << "      end";
  // Compares the routine from its heading to its end, so a derivative branch written twice, left
  // out or put under the wrong label shows up as a difference.
  EXPECT_TRUE(same_lines(routine(o.mainf, "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"), l.v));
  EXPECT_TRUE(screen_has(o, " F2.TE =   (Press [RETURN] to default, if F2 is a linear function of TE)"));
  // The unknowns are asked as U1..U3, and the nonlinear initial guess is asked.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << "      lsqfit = .false." << box(48) << "      RESTRT = .FALSE."
                                         << "      gridid = .true."));
  // A steady nonlinear problem can fail to converge, so the jump over the output to label 78755 is
  // offered, commented out, for the user to switch on.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << c2("   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED")
                                         << "C      IF (.NOT.NCON8Z) GO TO 78755"));
}

TEST(Gen0dRoutines, LinearOrDifferencedProblemsHaveNoDerivativeBranches) {
  // Two different reasons for having no derivative branches: here the problem is nonlinear but
  // differenced, and below it is linear.
  ZeroDScript fd = steady_nonlinear();
  fd.names = {"A", "B"};
  fd.fdiff = true;
  ZeroDScript lin = transient();
  lin.names = {"A", "B"};
  for (const ZeroDScript& c : {fd, lin}) {
    const Outcome o = run0d(c);
    expect_sound(o);
    // The else branch for derivatives is still written, but nothing stands between it and its
    // endif.
    EXPECT_TRUE(has_lines(o.mainf, {"                else", "                endif", "                          endif"}));
    // Covers commented-out branches too, as these contain the same text.
    EXPECT_EQ(o.mainf.find(".and.j8z.eq."), std::string::npos);
    if (c.linear) {
      EXPECT_TRUE(has_lines(o.mainf, {"      LINEAR = .TRUE."}));
      // A linear problem gets FDIFF = .FALSE. without message 27, since nothing was asked.
      EXPECT_TRUE(has_lines(o.mainf, {"      FDIFF = .FALSE."}));
      EXPECT_FALSE(has_lines(o.mainf, box(27)));
    } else {
      EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(27) << "      FDIFF = .TRUE." << box(28)));
    }
  }
}

TEST(Gen0dRoutines, EigenvalueProblemWithTwoEquationsAsksRhoRowByRow) {
  ZeroDScript c = eigen();
  c.complex = true;
  c.names = {"A", "B"};
  c.f = {"A", "B"};
  // Row by row: RHO(1,1), RHO(1,2), RHO(2,1), RHO(2,2). The dialogue asks each row after its
  // equation, so the four values are not typed in one group.
  c.rho = {"1.0", "0.0", "0.0", "2.0"};
  // The first unknown is left blank and the second gets 1.0, so the routine u8z below shows one
  // commented branch and one live one.
  c.initial = {"", "1.0"};
  const Outcome o = run0d(c);
  expect_sound(o);
  const std::string rho = defined("RHO");
  Lines l;
  // Row 1 of RHO stands between F1 and F2, and row 2 follows F2. The library call comes after both
  // rows and still inside the j8z.eq.0 branch, so it runs when the whole matrix has been set.
  l << "" << ""
    << "      subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"
    << "      implicit double precision (a-h,o-z)"
    << "      parameter (neqnmx=  99)"
    << "      parameter (NEQN=   2)" << c2("   un8z(1,I) hold the (rarely used) values")
    << c2("   of UI from the previous iteration or time step") << "      common /dqsv4x/un8z(3,neqnmx)"
    << "      double precision uu8z(3,neqnmx)"
    << "      dimension rho(neqn,neqn)"
    << "      common/parm8z/ pi"
    << "      A  = uu8z(1, 1)"
    << "      B  = uu8z(1, 2)"
    << "                          if (i8z.eq.0) then"
    << "      yd8z = 0.0" << box(30) << defined("INTEGRAL1") << "C     if (kint8z.eq.1) yd8z =" << kCommentedOut
    << "                          else" << box(34) << "                if (j8z.eq.0) then"
    << "      yd8z = 0.0" << defined("F1") << "      if (i8z.eq.    1) yd8z ="
    << "     & A" << rho << "      RHO(1,1) ="
    << "     & 1.0"
    << "      RHO(1,2) ="
    << "     & 0.0" << defined("F2") << "      if (i8z.eq.    2) yd8z ="
    << "     & B" << rho << "      RHO(2,1) ="
    << "     & 0.0"
    << "      RHO(2,2) ="
    << "     & 2.0"
    << "      call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)"
    << "                else"
    << "                endif"
    << "                          endif"
    << "      return"
    << "      end";
  EXPECT_TRUE(same_lines(routine(o.mainf, "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"), l.v));
  Lines u;
  // The starting value comes from dqsvxx() instead of 0.0, so an unknown with a blank answer keeps
  // that value and one with an answer overwrites it.
  u << "" << ""
    << "      function u8z(i8z,x8z,t0)"
    << "      implicit double precision (a-h,o-z)"
    << "      common/parm8z/ pi"
    << "      u8z = dqsvxx()" << box(45) << defined("A0") << "C     if (i8z.eq.    1) u8z =" << kCommentedOut
    << defined("B0") << "      if (i8z.eq.    2) u8z ="
    << "     & 1.0"
    << "      return"
    << "      end";
  EXPECT_TRUE(same_lines(routine(o.mainf, "function u8z(i8z,x8z,t0)"), u.v));
  EXPECT_TRUE(screen_has(o, " A0 =         (Press [RETURN] to default)"));
  EXPECT_TRUE(screen_has(o, "  RHO(1,2) ="));
  // Rows of one: no spacer between the entries.
  EXPECT_FALSE(has_lines(o.screen, {"", "", "  RHO(1,1) ="}));
  // An eigenvalue problem tests ECON8Z where the steady nonlinear one tests NCON8Z. Both jumps go
  // to label 78755 behind the output.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << "      if (itype.eq.4) go to 78755"
                                         << c2("   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED")
                                         << "C      IF (.NOT.ECON8Z) GO TO 78755"
                                         << c2("   *******call user-written postprocessor")));
}

TEST(Gen0dRoutines, EigenvalueProblemWithOneEquationAsksRhoOnce) {
  ZeroDScript c = eigen();
  c.names = {"W"};
  c.f = {"-W"};
  c.rho = {"3.0"};
  const Outcome o = run0d(c);
  expect_sound(o);
  // With one equation the labels lose their numbers: F instead of F1, and RHO instead of RHO(1,1).
  EXPECT_TRUE(has_lines(o.mainf, {defined("F"), "      if (i8z.eq.    1) yd8z =", "     & -W",
                                  defined("RHO"), "      RHO =", "     & 3.0",
                                  "      call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      parameter (neqnmx=  99)", "      parameter (NEQN=   1)"}));
  // rho is a single variable here, so the declaration seen with two equations must be gone, while
  // the library call keeps the same arguments.
  EXPECT_EQ(o.mainf.find("dimension rho"), std::string::npos);
  EXPECT_TRUE(screen_has(o, "  RHO ="));
}

TEST(Gen0dRoutines, TimeDependentOneEquationHasCapacityMinus101AndIntegrals) {
  ZeroDScript c = transient();
  c.names = {"U"};
  c.linear = false;
  c.fdiff = true;
  // Two integrals, selected in the routine by kint8z equal to 1 and 2; their number also becomes
  // NINT in the main program.
  c.integrals = {"U", "U**2"};
  c.f = {"-U"};
  c.initial = {"1.0"};
  const Outcome o = run0d(c);
  expect_sound(o);
  Lines l;
  // The selector of C is -101, which is -(100*1 + 1), although the label carries no indices. The
  // value was left blank, so the branch is commented out and yd8z = 0.0 above it stays in force.
  l << "" << ""
    << "      subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"
    << "      implicit double precision (a-h,o-z)"
    << "      parameter (neqnmx=  99)" << c2("   un8z(1,I) hold the (rarely used) values")
    << c2("   of UI from the previous iteration or time step") << "      common /dqsv4x/un8z(3,neqnmx)"
    << "      double precision uu8z(3,neqnmx)"
    << "      common/parm8z/ pi"
    << "      U  = uu8z(1, 1)"
    << "                          if (i8z.eq.0) then"
    << "      yd8z = 0.0" << box(29) << defined("INTEGRAL1") << "      if (kint8z.eq.    1) yd8z ="
    << "     & U" << defined("INTEGRAL2") << "      if (kint8z.eq.    2) yd8z ="
    << "     & U**2"
    << "                          else" << box(41) << "                if (j8z.eq.0) then"
    << "      yd8z = 0.0" << defined("C") << "C     if (i8z.eq. -101) yd8z =" << kCommentedOut << defined("F")
    << "      if (i8z.eq.    1) yd8z ="
    << "     & -U"
    << "                else"
    << "                endif"
    << "                          endif"
    << "      return"
    << "      end";
  EXPECT_TRUE(same_lines(routine(o.mainf, "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)"), l.v));
  // Checks the stretch from the finite difference setting to the first library call as a whole.
  // NINT has to match the two integrals, and nbint stays 0 because no boundary integrals exist in
  // this class.
  EXPECT_TRUE(same_lines(span(o.mainf, "      FDIFF = .TRUE.", "      call dqsv1q(nxgrid,neqn,ii8z,ir8z)"),
                         Lines{} << "      FDIFF = .TRUE." << box(28) << "      NINT =          2"
                                 << "      nbint = 0"
                                 << "      lsqfit = .false." << box(48) << "      RESTRT = .FALSE."
                                 << "      gridid = .true."
                                 << "      iperdc = 0"
                                 << "      npts8z = 1"
                                 << "      xout8z(0) = 0.0"
                                 << "      call dqsv1q(nxgrid,neqn,ii8z,ir8z)"));
  EXPECT_TRUE(screen_has(o, " C =         (Press [RETURN] to default to 0)"));
  EXPECT_TRUE(screen_has(o, " INTEGRAL1 ="));
  EXPECT_TRUE(screen_has(o, " U0 =         (Press [RETURN] to default to 0)"));
  // Here the default is 0.0, unlike the eigenvalue routine, and the answer 1.0 replaces it for
  // unknown 1.
  EXPECT_TRUE(same_lines(routine(o.mainf, "function u8z(i8z,x8z,t0)"),
                         Lines{} << "" << ""
                                 << "      function u8z(i8z,x8z,t0)"
                                 << "      implicit double precision (a-h,o-z)"
                                 << "      common/parm8z/ pi"
                                 << "      u8z = 0.0" << box(47) << defined("U0") << "      if (i8z.eq.    1) u8z ="
                                 << "     & 1.0"
                                 << "      return"
                                 << "      end"));
  // A nonlinear time-dependent problem gets no convergence test.
  EXPECT_FALSE(has_lines(o.mainf, {c2("   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED")}));
}

TEST(Gen0dRoutines, TwoEquationsCapacityLabelsAndTheOutputModifier) {
  ZeroDScript c = transient();
  c.names = {"P", "QQ"};
  // Row by row, so the two values are on the diagonal and C(1,2) and C(2,1) are blank. These must
  // still appear, commented out, with the selectors -102 and -201.
  c.capacity = {"1.0", "", "", "2.0"};
  // A blank keeps the first unknown unchanged in the output, so the routine assigns UPRINT(2) and
  // has no line for UPRINT(1).
  c.uprint = {"", "P*QQ"};
  const Outcome o = run0d(c);
  expect_sound(o);
  EXPECT_TRUE(has_lines(o.mainf, {defined("C(1,1)"), "      if (i8z.eq. -101) yd8z =", "     & 1.0", defined("C(1,2)"),
                                  "C     if (i8z.eq. -102) yd8z =", kCommentedOut, defined("F1")}));
  EXPECT_TRUE(has_lines(o.mainf, {defined("C(2,1)"), "C     if (i8z.eq. -201) yd8z =", kCommentedOut, defined("C(2,2)"),
                                  "      if (i8z.eq. -202) yd8z =", "     & 2.0", defined("F2")}));
  EXPECT_TRUE(screen_has(o, " C(1,2) =         (Press [RETURN] to default to 0)"));
  // Also checks that the unknowns are copied under their own names before the expression, since
  // P*QQ would have no values without these lines.
  EXPECT_TRUE(same_lines(routine(o.mainf, "subroutine pmod8z(x8z,t,uu8z,uprint,uxp8z)"),
                         Lines{} << "" << ""
                                 << "      subroutine pmod8z(x8z,t,uu8z,uprint,uxp8z)"
                                 << "      implicit double precision (a-h,o-z)"
                                 << "      dimension uu8z(3,*),uprint(*),uxp8z(*)"
                                 << "      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)"
                                 << "      common/parm8z/ pi"
                                 << "      P  = uu8z(1, 1)"
                                 << "      QQ  = uu8z(1, 2)" << box(50) << c2("   DEFINE UPRINT(*) HERE:")
                                 << "      UPRINT(2) ="
                                 << "     & P*QQ"
                                 << "      return"
                                 << "      end"));
  EXPECT_TRUE(has_lines(o.screen, {"      Replace QQ for postprocessing?",
                                   "  UPRINT(2) =             (Press [RETURN] to default)"}));
}

TEST(Gen0dRoutines, TenEquationsUseTwoColumnLabels) {
  struct Case {
    int neqn;
    // Expected texts for the first and last entries. Each depends on the number of equations,
    // because the index width of the labels is chosen from the total and not from the single
    // index.
    std::string first, second, last, last_branch, last_f, last_copy, prompt, unknown_prompt;
  };
  // With nine equations the last label is C(9,9), with ten the first is already C( 1, 1). The
  // selector -(100*i + j) reaches -1010 for the last entry and then fills its 5 columns
  // completely.
  const std::vector<Case> cases = {
      {9, "C(1,1)", "C(1,2)", "C(9,9)", "      if (i8z.eq. -909) yd8z =", "F9", "      V8  = uu8z(1, 9)",
       " C(9,8) =         (Press [RETURN] to default to 0)", " U9 ="},
      {10, "C( 1, 1)", "C( 1, 2)", "C(10,10)", "      if (i8z.eq.-1010) yd8z =", "F10", "      V9  = uu8z(1,10)",
       " C(10, 9) =         (Press [RETURN] to default to 0)", " U10 ="},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.neqn);
    ZeroDScript c = transient();
    c.names.clear();
    // Counting from 0 keeps the tenth name, V9, at two characters.
    for (int i = 0; i < k.neqn; ++i) c.names.push_back("V" + std::to_string(i));
    c.capacity.assign(k.neqn * k.neqn, "");
    // The first and last entries get values, so their branches are live code and can be told from
    // the blank ones between them.
    c.capacity.front() = "1.0";
    c.capacity.back() = "1.0";
    // The table is asked for the last unknown, which gives IVAR a one-digit value in one case and
    // a two-digit value in the other.
    c.outputs = {table(k.neqn)};
    const Outcome o = run0d(c);
    expect_sound(o);
    EXPECT_TRUE(has_lines(o.mainf, {defined(k.first), "      if (i8z.eq. -101) yd8z =", "     & 1.0", defined(k.second),
                                    "C     if (i8z.eq. -102) yd8z ="}));
    EXPECT_TRUE(has_lines(o.mainf, {defined(k.last), k.last_branch, "     & 1.0", defined(k.last_f)}));
    EXPECT_TRUE(has_lines(o.mainf, {k.last_copy}));
    EXPECT_TRUE(screen_has(o, k.prompt));
    EXPECT_TRUE(screen_has(o, k.unknown_prompt));
    // Four and more equations share the last message of each group.
    for (int m : {32, 44, 52, 58}) EXPECT_TRUE(has_lines(o.mainf, box(m))) << m;
    // IVAR is right-adjusted in 10 columns, so the one-digit 9 needs one blank more than 10 does.
    EXPECT_TRUE(has_lines(o.mainf, {"      IVAR =         " + std::string(k.neqn < 10 ? " " : "") + std::to_string(k.neqn)}));
  }
}

TEST(Gen0dRoutines, MessageVariantFollowsTheNumberOfEquations) {
  for (int n : {1, 2, 3, 7}) {
    ZeroDScript c = steady_nonlinear();
    c.fdiff = true;
    c.names.clear();
    for (int i = 0; i < n; ++i) c.names.push_back("Y" + std::to_string(i));
    c.outputs = {table()};
    const Outcome o = run0d(c);
    expect_sound(o);
    // Each group has four messages: for one, two, three, and four or more equations. For n = 7
    // this gives min(6, 3) = 3, so messages 32, 40, 52 and 58 are expected.
    const int v = std::min(n - 1, 3);
    for (int m : {29 + v, 37 + v, 49 + v, 55 + v}) EXPECT_TRUE(has_lines(o.mainf, box(m))) << n << ": " << m;
    for (int m : {29, 37, 49, 55}) {
      // The other three messages of each group must be absent, or a program could carry two
      // variants and still pass the check above.
      for (int w = 0; w < 4; ++w) {
        if (w != v) {
          EXPECT_FALSE(has_lines(o.mainf, box(m + w))) << n << ": " << m + w;
        }
      }
    }
  }
}

TEST(Gen0dRoutines, UserBlocksLandInTheirRoutines) {
  ZeroDScript c = transient();
  c.extra_blocks = true;
  c.integrals = {"U"};
  c.integral_block = std::vector<std::string>{"      w8zq = 2.0"};
  // The second line is a comment, which shows that lines of a block are copied as typed and not
  // only statements.
  c.coefficient_block = std::vector<std::string>{"      a8zq = 1.0", "C     user note"};
  c.initial_block = std::vector<std::string>{"      b8zq = 3.0"};
  c.output_block = std::vector<std::string>{"      c8zq = 4.0"};
  c.final_block = std::vector<std::string>{"      subroutine extra", "      x = 1.0", "      end"};
  const Outcome o = run0d(c);
  expect_sound(o);
  // With exactly one integral the label is INTEGRAL without a number. The block stands before it,
  // so its variables are set before the integral is evaluated.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(29) << "      w8zq = 2.0" << defined("INTEGRAL")));
  // The block comes before the test of j8z, so what it defines is known to the coefficients and to
  // the derivatives alike.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(41) << "      a8zq = 1.0"
                                         << "C     user note"
                                         << "                if (j8z.eq.0) then"));
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(47) << "      b8zq = 3.0" << defined("U0")));
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(49) << "      c8zq = 4.0" << c2("   DEFINE UPRINT(*) HERE:")));
  const auto lines = trimmed_lines(o.mainf);
  // Guards end() - 5 below.
  ASSERT_GE(lines.size(), 5u);
  // The final block follows the last routine.
  EXPECT_TRUE(same_lines(std::vector<std::string>(lines.end() - 5, lines.end()),
                         {"      return", "      end", "      subroutine extra", "      x = 1.0", "      end"}));
  EXPECT_TRUE(has_lines(o.screen, {"", "  Do you want to write a FORTRAN block to define some parameters to be",
                                   "   used in the definition of the integrals?"}));
  for (const char* what : {"these coefficients?", "the initial values?", "these variables?"}) {
    EXPECT_TRUE(screen_has(o, std::string("   used in the definition of ") + what)) << what;
  }
}

TEST(Gen0dRoutines, BlocksOfTheExtraLevelAreNotOfferedByDefault) {
  ZeroDScript c = transient();
  c.integrals = {"U"};
  const Outcome o = run0d(c);
  expect_sound(o);
  // The block for the coefficients is offered at the default level. The other three questions must
  // be missing, which also means that the script holds no answers for them.
  EXPECT_TRUE(screen_has(o, "   used in the definition of these coefficients?"));
  for (const char* what : {"the integrals?", "the initial values?", "these variables?"}) {
    EXPECT_FALSE(screen_has(o, std::string("   used in the definition of ") + what)) << what;
  }
}

// ---------------------------------------------------------------------------
// Global parameters and names.

TEST(Gen0dNames, GlobalParametersStandInEveryRoutine) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> globals;
    // Expected lines of the statement, trimmed, as they stand in each program unit.
    std::vector<std::string> parm8z;
  };
  // None, exactly six and seven parameters. The first line has room for six names, so six leave an
  // empty continuation line "     &" behind them and the seventh goes onto that line.
  const std::vector<Case> cases = {
      {{}, {"      common/parm8z/ pi"}},
      {{{"A", "1.0"}, {"BB", "2.0"}, {"CCC", "3.0"}, {"DDDD", "4.0"}, {"EEEEE", "5.0"}, {"FFFFFF", "6.0"}},
       {"      common/parm8z/ pi,A     ,BB    ,CCC   ,DDDD  ,EEEEE ,FFFFFF", "     &"}},
      {{{"A", "1.0"}, {"B", "2.0"}, {"C", "3.0"}, {"D", "4.0"}, {"E", "5.0"}, {"F", "6.0"}, {"G", "A*B"}},
       {"      common/parm8z/ pi,A     ,B     ,C     ,D     ,E     ,F", "     &,G"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.globals.size());
    ZeroDScript c = transient();
    c.globals = k.globals;
    const Outcome o = run0d(c);
    expect_sound(o);
    const auto lines = trimmed_lines(o.mainf);
    int statements = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].starts_with("      common/parm8z/")) continue;
      ++statements;
      // Keeps the iterator range below inside the vector if the program ended within the
      // statement.
      ASSERT_LE(i + k.parm8z.size(), lines.size());
      EXPECT_TRUE(same_lines(std::vector<std::string>(lines.begin() + i, lines.begin() + i + k.parm8z.size()), k.parm8z));
      // Nothing more continues the statement.
      if (i + k.parm8z.size() < lines.size()) {
        // Without this check a statement with surplus lines would pass, because the comparison
        // covers just the expected number of lines.
        EXPECT_FALSE(lines[i + k.parm8z.size()].starts_with("     &"));
      }
    }
    // The parameters are shared through this common block, so a routine without the statement
    // would not see their values.
    EXPECT_EQ(statements, 5) << "main program, pdes8z, u8z, pmod8z, postpr";
    // The values are assigned in the main program after message 9.
    Lines values;
    values << box(9);
    for (const auto& [name, value] : k.globals) {
      std::string six = name;
      // In the assignment the name is filled to six columns before the equals sign, the same width
      // as in the common statement.
      six.resize(6, ' ');
      values << "      " + six + " =" << "     & " + value;
    }
    // The comment line and xgrid(1) follow directly, so with no parameters the message box must be
    // followed by nothing but these.
    values << c2(" ") << "      xgrid(1) = 0.0";
    EXPECT_TRUE(has_lines(o.mainf, values.v));
  }
}

TEST(Gen0dNames, IntegerLettersGetANoteAndTheTablesDecide) {
  ZeroDScript c = steady_linear();
  // Refused first: T0, DT, a name of 7 characters, a blank first column.
  c.globals = {{"t0\nDT\nABCDEFG\n X\nN", "2"}, {"kappa", "N*2"}, {"DTX", "1.5"}};
  // Refused first: T, I, N1, PI, pi, TEMP. DT is refused only as a global parameter.
  c.names = {"T\nI\nN1\nPI\npi\nTEMP\nPIX", "DT", "X"};
  const Outcome o = run0d(c);
  expect_sound(o);
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(9) << c2(" Note: N      must be an integer.") << "      N      ="
                                         << "     & 2" << c2(" Note: kappa  must be an integer.")
                                         << "      kappa  ="
                                         << "     & N*2"
                                         << "      DTX    ="
                                         << "     & 1.5"));
  EXPECT_TRUE(has_lines(o.screen, {" Note: N      must be an integer."}));
  const auto screen = trimmed_lines(o.screen);
  // Four refused parameter names and six refused unknowns. PI and pi are refused alike, so case
  // makes no difference.
  EXPECT_EQ(std::count(screen.begin(), screen.end(), "|---- Illegal parameter name, re-enter in columns 1-6"), 4);
  EXPECT_EQ(std::count(screen.begin(), screen.end(), "|---- Illegal variable name, re-enter in columns 1-3"), 6);
  // After a refusal the prompt still says U1: a refused name does not use up the number of the
  // unknown.
  EXPECT_TRUE(has_lines(prescribed(o.screen), {"|---- Illegal variable name, re-enter in columns 1-3", " U1 ="}));
  EXPECT_TRUE(has_lines(o.mainf, {"      PIX  = uu8z(1, 1)", "      DT  = uu8z(1, 2)", "      X  = uu8z(1, 3)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      common/parm8z/ pi,N     ,kappa ,DTX"}));
}

// ---------------------------------------------------------------------------
// The output menu.

TEST(Gen0dOutput, EveryChoiceWritesItsBlockAndChoicesRepeat) {
  ZeroDScript c = transient();
  c.outputs = {table(), line_plot("", "1.0", "Decay"), table(1, "Again")};
  const Outcome o = run0d(c);
  expect_sound(o);
  std::string decay = "      TITLE = 'Decay";
  // "      TITLE = '" is 15 characters long and the title has 40 columns, so the closing quote
  // always comes at column 56, whatever the length of the title.
  decay.resize(15 + 40, ' ');
  std::string again = "      TITLE = 'Again";
  again.resize(15 + 40, ' ');
  // The blank UMIN leaves its default alone, while UMAX gets a second assignment. The plot call is
  // cut at column 72 in the middle of "umin", which the continuation line completes.
  EXPECT_TRUE(same_lines(span(o.mainf, "      call postpr(tout8z,nsave,uout,neqn)", "      end"),
                         Lines{} << "      call postpr(tout8z,nsave,uout,neqn)" << c2("   *******TABULAR OUTPUT") << box(55)
                                 << "      IVAR =          1" << box(59) << "      TITLE = ' '"
                                 << "      call dqsv1f(tout8z,uout(1,ivar,0),nsave,neqn,title)"
                                 << c2("   *******LINE PLOTS") << box(55) << "      IVAR =          1"
                                 << c2("   T IS VARIABLE") << "      ics8z = 2" << box(60) << "      UMIN = 0.0"
                                 << "      UMAX = 0.0"
                                 << "      UMAX ="
                                 << "     & 1.0" << box(59) << "      TITLE = ' '" << decay + "'"
                                 << "      is8z = 0"
                                 << "      ix8z = 0"
                                 << "      call dqsvzp(ics8z,2*ivar-1,tout8z,nsave,xout8z,0,uout,neqn,title,u"
                                 << "     &min,umax,ix8z,is8z)" << c2("   *******TABULAR OUTPUT") << box(55)
                                 << "      IVAR =          1" << box(59) << "      TITLE = ' '" << again + "'"
                                 << "      call dqsv1f(tout8z,uout(1,ivar,0),nsave,neqn,title)"
                                 << "78755 continue"
                                 << "      call endgks"
                                 << "      stop"
                                 << "      end"));
  EXPECT_TRUE(has_lines(o.screen, {"  TITLE =             (Press [RETURN] to default)",
                                   "|----Enter title or name---------------|"}));
  EXPECT_TRUE(has_lines(o.screen, {"  UMIN =             (Press [RETURN] to default)"}));
}

TEST(Gen0dOutput, AnswerZeroAtOnceWritesNoOutputBlock) {
  const Outcome o = run0d(transient());
  expect_sound(o);
  // The label must be there even without output, as it is the target of the jumps past the output
  // and closes the problem loop.
  EXPECT_TRUE(has_lines(o.mainf, {"      call postpr(tout8z,nsave,uout,neqn)", "78755 continue"}));
  EXPECT_FALSE(has_lines(o.mainf, {c2("   *******TABULAR OUTPUT")}));
  EXPECT_FALSE(has_lines(o.mainf, {c2("   *******LINE PLOTS")}));
  EXPECT_FALSE(has_lines(o.mainf, box(55)));
}

TEST(Gen0dOutput, IvarIsLimitedToTheNumberOfEquations) {
  ZeroDScript c = transient();
  c.names = {"A", "B"};
  c.outputs = {table(2)};
  Dialogue d = dialogue(c);
  // "3" is refused before "2" is taken.
  auto ivar = std::find(d.answers.end() - 5, d.answers.end(), "2");
  d.answers.insert(ivar, "3");
  const Outcome o = run(d.terminal());
  expect_sound(o);
  EXPECT_TRUE(has_lines(o.screen, {"  IVAR =", "|---- Enter an integer value in the range 1 to 2"}));
  // The limit is the number of unknowns, here 2, so 3 is the first value outside the range.
  EXPECT_TRUE(screen_has(o, "|---- Illegal input.  Re-enter integer in the range 1 to 2"));
  EXPECT_TRUE(has_lines(o.mainf, {"      IVAR =          2"}));
}

// ---------------------------------------------------------------------------
// GUI mode and replay.

TEST(Gen0dReplay, GuiModeMarksTheAnswersAFrontEndSupplies) {
  ZeroDScript c = transient();
  c.names = {"A", "B"};
  c.globals = {{"G", "1.0"}};
  c.tf = "3.0";
  c.noupdt = true;
  const Dialogue d = dialogue(c);
  // The terminal types just "#@" in this run and has no line to spare for a pause. If the script
  // ever needed one, the test stops here with a clear reason.
  ASSERT_EQ(d.pauses, 0);
  const Outcome o = run_binary("#@\n", d.terminal());
  expect_sound(o);
  const std::string& g = kGuiMarker;
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(9) << g << "      G      =" << "     & 1.0"));
  // The answer to T0 was blank, so its marker has no assignment after it and stands next to the
  // marker of TF. A front end can thus find the place of an answer that was left at its default.
  // LINEAR gets no marker.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(17) << "      T0 = 0.0" << g << g << "      TF ="
                                         << "     & 3.0" << box(18) << "      LINEAR = .TRUE." << box(19) << g
                                         << "      ADAPT = .FALSE."
                                         << "      TOLER(1) = 0.01" << box(20) << g << "      NOUPDT = .TRUE." << box(22)
                                         << g << "      NSTEPS ="
                                         << "     & 10"));
  // A row of C shares one marker, placed before its first entry; C(1,2) and C(2,2) have none of
  // their own.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << "      yd8z = 0.0" << g << defined("C(1,1)")));
  EXPECT_TRUE(has_lines(o.mainf, {kCommentedOut, g, defined("F1")}));
  EXPECT_TRUE(has_lines(o.mainf, {"     & 2.0*A", g, defined("C(2,1)")}));
  EXPECT_TRUE(has_lines(o.mainf, {kCommentedOut, g, defined("F2")}));
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(47) << g << defined("A0")));
  EXPECT_TRUE(has_lines(o.mainf, {kCommentedOut, g, defined("B0")}));
  // One for G, five for T0, TF, ADAPT, NOUPDT and NSTEPS, two for the rows of C, two for F1 and F2
  // and two for the initial values make 12.
  EXPECT_EQ(count_lines(o.mainf, g), 12);
  // The answers came from the replay file: each is echoed on the screen.
  EXPECT_TRUE(has_lines(o.screen, {"|---- Enter yes or no", "n  "}));
  // The log must hold the answers as an ordinary run writes them, with no trace of the GUI mode.
  EXPECT_EQ(o.echo, run(d.terminal()).echo);
}

TEST(Gen0dReplay, GuiModeMarksEigenvalueAnswers) {
  ZeroDScript c = eigen();
  c.names = {"A"};
  Dialogue d = dialogue(c);
  // The pause reads the terminal; every other answer comes from the file.
  d.answers.erase(std::find(d.answers.begin(), d.answers.end(), "3") + 1);
  const Outcome o = run("#@\n\n", d.terminal());
  expect_sound(o);
  // EV0R was left blank, so its marker directly follows the default.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(14) << "      EV0R = 0.0" << kGuiMarker << box(16)));
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << "      yd8z = 0.0" << kGuiMarker << defined("F")));
  // RHO is asked once for this single equation and has a marker of its own after the answer for F.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << "     & 2.0*A" << kGuiMarker << defined("RHO")));
  // The starting vector of an eigenvalue problem is not marked.
  EXPECT_TRUE(has_lines(o.mainf, Lines{} << box(45) << defined("A0")));
  EXPECT_EQ(count_lines(o.mainf, kGuiMarker), 4);
}

TEST(Gen0dReplay, WithoutGuiModeNoMarkers) {
  // The same replay started with "#" alone; the "@" is what switches the markers on.
  const Outcome o = run("#\n", dialogue(transient()).terminal());
  expect_sound(o);
  EXPECT_EQ(count_lines(o.mainf, kGuiMarker), 0);
}

// Replaying a run's log as talax.in (the terminal typing "#" and then only
// the pauses) writes the same main.f.
TEST(Gen0dReplay, TheLogReplaysToTheSameProgram) {
  std::vector<ZeroDScript> runs;
  {
    ZeroDScript c = eigen();
    // The three runs are chosen to differ widely: this one has a pause, a complex shift and an
    // integer parameter with its note.
    c.complex = true;
    c.names = {"A", "BC"};
    c.globals = {{"N", "3"}};
    runs.push_back(c);
  }
  {
    ZeroDScript c = steady_nonlinear();
    // This run adds single precision, a Jacobian with blank entries, more than one problem and a
    // titled table.
    c.dbl = false;
    c.names = {"X", "Y"};
    c.jacobian = {"1.0", "", "", "Y*2.0"};
    c.nprob = "2";
    c.outputs = {table(2, "Steady")};
    runs.push_back(c);
  }
  {
    ZeroDScript c = transient();
    // This run adds the typed FORTRAN blocks, whose lines must come back from the log unchanged,
    // including their leading blanks.
    c.extra_blocks = true;
    c.integrals = {"U", "U*U"};
    c.integral_block = std::vector<std::string>{"      z8zq = 1.0"};
    c.outputs = {line_plot("-1.0", "1.0", "Plot")};
    c.final_block = std::vector<std::string>{"      subroutine extra", "      end"};
    runs.push_back(c);
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    const Dialogue d = dialogue(runs[i]);
    const Outcome first = run(d.terminal());
    expect_sound(first);
    // One empty line for each pause follows the "#", because pauses are read from the terminal and
    // not from the log.
    const std::string pauses = "#\n" + std::string(d.pauses, '\n');
    // The first script goes through run_binary and the others through run, so both ways of running
    // are checked with a replay.
    const Outcome again = i == 0 ? run_binary(pauses, first.echo) : run(pauses, first.echo);
    ASSERT_EQ(again.status, 0) << again.diag;
    EXPECT_EQ(again.mainf, first.mainf);
    // An equal log means that a replay can itself be replayed without drifting.
    EXPECT_EQ(again.echo, first.echo);
  }
}

}  // namespace
}  // namespace talax::testing
