// The two-dimensional collocation class where the golden files do not look:
// the faces that ask nothing, the message variants of every count of
// unknowns and problem type, single precision and GUI mode against the
// plain double precision run, the saved sets of the output menu, and what
// its prompts refuse when a program would no longer compile. Every dialogue
// here replays from its echo.out to the same program, and every program
// written here compiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/box_script.h"
#include "tests/support/compile_all.h"
#include "tests/support/expected_lines.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

using Answers = BoxScript::Answers;

Answers operator+(Answers a, const Answers& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Steady-state, nonlinear, the partial derivatives of F and G asked (FDIFF
// false): dF/dU, dF/dUx, dF/dUy, dF/dUxx, dF/dUyy, dF/dUxy.
BoxScript steady_nonlinear() {
  BoxScript d;
  d.problem = {"1", "n", ""};
  d.fdiff = {"n"};
  d.equations = {"n", "Uxx+Uyy-U**3", "-3*U**2", "", "", "1", "1", ""};
  d.initial = {"", "n"};  // U0, no restart
  return d;
}

// Time-dependent, linear, fixed steps, three saved sets.
BoxScript time_dependent() {
  BoxScript d;
  d.problem = {"2", "", "1.0", "y", "n", "y", "20", "n"};  // T0, TF, LINEAR, ADAPT, NOUPDT, NSTEPS, CRANKN
  d.equations = {"n", "1.0", "Uxx+Uyy"};                    // C, F
  d.initial = {"X*Y", "n", "n"};                            // U0, LSQFIT, RESTRT
  d.saved = {"3"};
  return d;
}

// An eigenvalue problem in the unknowns U and W, with a real eigenvalue.
BoxScript eigenvalue_two() {
  BoxScript d;
  d.problem = {"3", "", "n", "", ""};  // the pause, EVCMPX, EV0R, NSTEPS
  d.neqn = {"2"};
  d.names = {"U", "W"};
  d.equations = {"n", "-Uxx-Uyy", "1.0", "0.0", "-Wxx-Wyy+U", "0.0", "1.0"};  // F and the row of RHO
  d.initial = {"", "", "n"};
  d.boundary = {"U", "W", "U", "W", "U", "W", "U", "W"};
  d.output_modifier = Answers(6, "");
  return d;
}

// Each output option once, the saved sets answered by `iset` (nothing for a
// problem that is not time-dependent); the plot against T only with
// `against_t`.
Answers every_output(const Answers& iset, bool against_t) {
  Answers out = Answers{"1", "1"} + iset + Answers{"TABLE"};
  out = out + Answers{"2", "1"} + iset + Answers{"", "", "", "", "SURFACE"};
  out = out + Answers{"3", "1"} + iset + Answers{"n", "", "", "n", "CONTOURS"};
  out = out + Answers{"4", "2", "3"} + iset + Answers{"n", "", "", "GRADIENT"};
  out = out + Answers{"5", "1", "1", "1", "0.5"} + iset + Answers{"", "", "ALONG P1"};
  out = out + Answers{"5", "1", "2", "2", "0.25", "0.75"} + iset + Answers{"", "", "ALONG P2"};
  if (against_t) out = out + Answers{"5", "1", "3", "1", "0.5", "1", "0.5", "", "", "AGAINST T"};
  return out + Answers{"0"};
}

int count_starting(const std::vector<std::string>& lines, const std::string& head) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(head); }));
}

// Where two programs first differ, "" when they are the same.
std::string first_difference(const std::string& a, const std::string& b) {
  const auto x = lines_of(a), y = lines_of(b);
  for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
    if (l != r) return "line " + std::to_string(i + 1) + ":\n" + l + "\n" + r;
  }
  return "";
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// ---------------------------------------------------------------------------
// The faces of the box.

// How gb8z treats a face: its conditions asked, set by the library for a
// periodic direction, or not needed in a direction of one grid line.
enum class Face { asked, periodic, none };

TEST(Gen2dcFaces, PeriodicSidesAndSidesOfOneGridLineAskNothingAndSayWhy) {
  using enum Face;
  const Answers three{"3", "0.0", "", "1.0"};
  const Answers one{"1", "0.5"};
  struct Case {
    const char* what;
    const char* iperdc;
    Answers p1, p2;  // the grid lines of each direction
    std::array<Face, 4> faces;
  };
  const Case cases[] = {
      {"nothing periodic", "0", three, three, {asked, asked, asked, asked}},
      {"P1 periodic", "1", three, three, {periodic, periodic, asked, asked}},
      {"P2 periodic", "2", three, three, {asked, asked, periodic, periodic}},
      {"both periodic", "4", three, three, {periodic, periodic, periodic, periodic}},
      {"one P1 line", "0", one, three, {none, none, asked, asked}},
      {"one P2 line", "0", three, one, {asked, asked, none, none}},
      {"P2 periodic on one P2 line", "2", three, one, {asked, asked, periodic, periodic}},
      {"P1 periodic, one P2 line", "1", three, one, {periodic, periodic, none, none}},
  };
  const std::string periodic_note = "   IPERDC = $, so periodic boundary conditions set automatically";
  const std::string none_note = "   No boundary conditions required on this face";
  std::vector<std::string> programs;
  for (const Case& c : cases) {
    BoxScript d = steady_nonlinear();
    d.grids = c.p1 + c.p2;
    d.periodicity = {c.iperdc};
    d.boundary.clear();
    for (int f = 1; f <= 4; ++f) {
      // G, then dG/dU, dG/dUx, dG/dUy; or the pause.
      d.boundary = d.boundary + (c.faces[f - 1] == asked ? Answers{"U-" + std::to_string(f), "1", "", ""} : Answers{""});
    }
    const Outcome o = generate(d);
    ASSERT_EQ(o.status, 0) << c.what;
    programs.push_back(o.mainf);
    std::string note_p = periodic_note;
    note_p.replace(note_p.find('$'), 1, c.iperdc);
    const int periodic_faces = static_cast<int>(std::count(c.faces.begin(), c.faces.end(), periodic));
    const int none_faces = static_cast<int>(std::count(c.faces.begin(), c.faces.end(), none));
    EXPECT_EQ(count_of(o.screen, note_p + "\n"), periodic_faces) << c.what;
    EXPECT_EQ(count_of(o.screen, none_note + "\n"), none_faces) << c.what;
    for (int f = 1; f <= 4; ++f) {
      const std::string where = std::string(c.what) + ", face " + std::to_string(f);
      const std::string message = "   MESSAGE " + std::to_string(312 + f);
      const auto block = face_block(o.mainf, f);
      const int statements = count_starting(block, "      if (i8z.eq.");
      const int commented = count_starting(block, "C     if (i8z.eq.");
      if (c.faces[f - 1] == asked) {
        EXPECT_TRUE(has_lines(o.screen, {message, " G ="})) << where;
        EXPECT_TRUE(holds(block, "     & U-" + std::to_string(f))) << where;
        EXPECT_EQ(statements, 2) << where << ": G and dG/dU";
        EXPECT_EQ(commented, 2) << where << ": dG/dUx and dG/dUy";
        continue;
      }
      // G and its three derivatives written as commented defaults, after the
      // reason on the screen and in the program.
      const bool by_periodicity = c.faces[f - 1] == periodic;
      EXPECT_TRUE(has_lines(o.screen, {message, "", by_periodicity ? note_p : none_note})) << where;
      EXPECT_TRUE(holds(block, by_periodicity ? "C        PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)"
                                              : "C        NO BOUNDARY CONDITIONS REQUIRED ON THIS FACE"))
          << where;
      EXPECT_EQ(statements, 0) << where;
      EXPECT_EQ(commented, 4) << where;
    }
  }
  EXPECT_EQ(compile_problems(programs, "gen2dc-faces"), "");
}

// ---------------------------------------------------------------------------
// Several unknowns: each explanation that has variants for one, two, three
// and four or more unknowns shows the one of the count, in every problem
// type.

BoxScript with_unknowns(int type, int neqn) {
  static const char* const kNames[] = {"U", "V", "W", "Q", "R"};
  BoxScript d;
  if (type == 2) d = time_dependent();
  if (type == 3) d = eigenvalue_two();
  d.neqn = {std::to_string(neqn)};
  d.names.assign(kNames, kNames + neqn);
  d.equations = {"n"};
  for (int i = 0; i < neqn; ++i) {
    const std::string u = kNames[i];
    if (type == 2) {
      for (int k = 0; k < neqn; ++k) d.equations.push_back(k == i ? "1.0" : "");
    }
    d.equations.push_back(type == 3 ? "-" + u + "xx-" + u + "yy" : u + "xx+" + u + "yy");
    if (type == 3) {
      for (int k = 0; k < neqn; ++k) d.equations.push_back(k == i ? "1.0" : "0.0");
    }
  }
  d.initial.clear();
  if (type != 1) d.initial.assign(neqn, "");
  if (type == 2) d.initial.push_back("n");  // LSQFIT
  if (type != 1) d.initial.push_back("n");  // RESTRT
  d.boundary.clear();
  for (int f = 0; f < 4; ++f) d.boundary.insert(d.boundary.end(), d.names.begin(), d.names.end());
  d.output_modifier.assign(3 * neqn, "");
  const Answers iset = type == 2 ? Answers{"", "", ""} : Answers{};
  d.output = Answers{"1", "1"} + iset + Answers{"", "4", "1", "2"} + iset + Answers{"n", "", "", "", "0"};
  return d;
}

TEST(Gen2dcUnknowns, EachExplanationShowsTheVariantOfTheCountOfUnknowns) {
  struct Family {
    const char* what;
    int base;
    int type;  // the problem type that shows it, 0 for all
  };
  const Family families[] = {
      {"integrals", 284, 0},          {"boundary integrals", 288, 0}, {"eigenvalue equations", 292, 3},
      {"steady-state equations", 296, 1}, {"time-dependent equations", 300, 2}, {"boundary conditions", 309, 0},
      {"output modifiers", 319, 0},   {"output quantity", 327, 0},    {"vector components", 331, 0},
  };
  std::vector<std::string> programs;
  for (int type = 1; type <= 3; ++type) {
    for (int neqn = 1; neqn <= 5; ++neqn) {
      const Outcome o = generate(with_unknowns(type, neqn));
      ASSERT_EQ(o.status, 0) << type << " " << neqn;
      programs.push_back(o.mainf);
      const int v = std::min(neqn - 1, 3);
      for (const Family& f : families) {
        for (int w = 0; w < 4; ++w) {
          const bool shown = (f.type == 0 || f.type == type) && w == v;
          EXPECT_EQ(has_lines(o.mainf, box(f.base + w)), shown)
              << f.what << ", type " << type << ", " << neqn << " unknowns: message " << f.base + w;
        }
      }
    }
  }
  EXPECT_EQ(compile_problems(programs, "gen2dc-unknowns"), "");
}

// ---------------------------------------------------------------------------
// Precision and GUI mode, each against the plain double precision run.

// The double precision program as single precision must write it: every
// library name with a blank for its leading d (so that each line keeps its
// length), and real for double precision.
std::string as_single(const std::string& mainf) {
  auto replace_all = [](std::string& l, const std::string& from, const std::string& to) {
    for (std::size_t at = l.find(from); at != std::string::npos; at = l.find(from, at + to.size())) {
      l.replace(at, from.size(), to);
    }
  };
  std::string out;
  for (std::string l : trimmed_lines(mainf)) {
    replace_all(l, "dqsv", " qsv");
    replace_all(l, "      implicit double precision", "      implicit real");
    if (l.starts_with("      double precision ")) l.replace(6, 16, "real");
    replace_all(l, "data work(1) /0.0d0/", "data work(1) /0.0/");
    out += l + "\n";
  }
  return out;
}

std::string trimmed_text(const std::string& mainf) {
  std::string out;
  for (const std::string& l : trimmed_lines(mainf)) out += l + "\n";
  return out;
}

TEST(Gen2dcPrecision, SingleIsTheDoubleProgramWithEveryLibraryNameBlanked) {
  const Answers table_function{"y", "TAB", "10", "t.dat", "", "1", "n"};  // name, NWORK, FNAME, ISET, KDEG
  struct Case {
    const char* what;
    BoxScript d;
  };
  Case cases[] = {{"time-dependent, every output", time_dependent()},
                  {"eigenvalue, output points of the user's", eigenvalue_two()},
                  {"nonlinear, periodic, a transformation given", steady_nonlinear()}};
  cases[0].d.output = every_output({"", "", ""}, true);
  cases[0].d.table_functions = table_function;
  cases[1].d.output_grid = {"4", "0", "      do 10 i=0,np1", "         p1out8z(i,0) = 0.25*i", "   10 continue", ""};
  cases[1].d.output = {"1", "4", "", "0"};
  cases[1].d.table_functions = table_function;
  cases[2].d.itrans = {"-3", "P1*COS(P2)", "P1*SIN(P2)"};
  cases[2].d.grids = {"3", "1.0", "", "2.0", "3", "0.0", "", "1.0"};
  cases[2].d.fdiff = {};  // finite differences with a transformation
  cases[2].d.equations = {"n", "Uxx+Uyy-U**3"};
  cases[2].d.periodicity = {"2"};
  cases[2].d.boundary = {"U", "U-1", "", ""};
  std::vector<std::string> programs;
  for (Case& c : cases) {
    const Outcome dbl = generate(c.d);
    c.d.precision = {"n"};
    const Outcome sgl = generate(c.d);
    ASSERT_EQ(sgl.status, 0) << c.what;
    EXPECT_EQ(first_difference(trimmed_text(sgl.mainf), as_single(dbl.mainf)), "") << c.what;
    EXPECT_EQ(statement(sgl.mainf, "      call  qsv3x(").size(), 265u) << c.what;
    programs.insert(programs.end(), {dbl.mainf, sgl.mainf});
  }
  EXPECT_EQ(compile_problems(programs, "gen2dc-precision"), "");
}

// In GUI mode a marker stands before each answer a front end supplies: the
// global parameters, the counts and the first and last lines of each grid,
// the mapping given alone (ITRANS = -3), T0, TF, ADAPT, NOUPDT, NSTEPS or
// EV0R of the problem-type block, NINT and each volume integral, each C, F
// and RHO row, each initial value of a problem that is not an eigenvalue
// problem, IPERDC, and each G of a face that asks. Without its markers the
// program is the plain one, and the screen is the same.
TEST(Gen2dcGui, MarkersStandOnlyBeforeTheAnswersAFrontEndSupplies) {
  struct Case {
    const char* what;
    BoxScript d;
    int markers;
  };
  Case cases[] = {
      {"steady-state, linear", BoxScript{}, 14},  // 1 + 6 (grids) + NINT + F + IPERDC + 4 G
      {"both directions periodic, one P1 line", BoxScript{}, 10},
      {"the mapping given alone", BoxScript{}, 16},
      {"the mapping given with its derivatives", BoxScript{}, 14},
      {"time-dependent, one volume integral", time_dependent(), 22},  // 14 + 5 (block) + integral + C + U0
      {"eigenvalue, two unknowns", eigenvalue_two(), 22},              // 14 + EV0R + F + 2 RHO + 4 G
  };
  cases[1].d.grids = {"1", "0.5", "3", "0.0", "", "1.0"};
  cases[1].d.periodicity = {"4"};
  cases[1].d.boundary = {"", "", "", ""};
  cases[2].d.itrans = {"-3", "P1", "P2"};
  cases[3].d.itrans = {"3", "P1", "P2", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0"};
  cases[4].d.integrals = {"1", "U", "0"};
  std::vector<std::string> programs;
  for (const Case& c : cases) {
    const Outcome plain = generate(c.d);
    const Outcome gui = run("#@\n" + c.d.terminal());  // no talax.in: the terminal answers on
    ASSERT_EQ(gui.status, 0) << c.what << gui.diag;
    EXPECT_EQ(count_of(gui.mainf, kGuiMarker), c.markers) << c.what;
    std::string unmarked;
    for (const std::string& l : lines_of(gui.mainf)) {
      if (!l.starts_with(kGuiMarker)) unmarked += l + "\n";
    }
    EXPECT_EQ(first_difference(unmarked, plain.mainf), "") << c.what;
    EXPECT_EQ(first_difference(gui.screen, plain.screen), "") << c.what;
    programs.push_back(gui.mainf);
  }
  EXPECT_EQ(compile_problems(programs, "gen2dc-gui"), "");
}

// ---------------------------------------------------------------------------
// The output menu and the output arrays.

// A time-dependent problem asks for each output which saved sets it shows,
// but for the plot against T, which shows them all; other problems show
// every saved set without a question, and accept no plot against T.
TEST(Gen2dcOutputMenu, OnlyATimeDependentProblemAsksForTheSavedSets) {
  BoxScript transient = time_dependent();
  transient.output = every_output({"1", "3", "2"}, true);
  BoxScript steady;
  // A plot against T refused (3), then one along P1.
  steady.output = Answers{"5", "1", "3", "1", "1", "0.5", "", "", "ALONG P1"} + every_output({}, false);
  const Outcome t = generate(transient);
  const Outcome s = generate(steady);
  ASSERT_EQ(t.status, 0);
  ASSERT_EQ(s.status, 0);
  EXPECT_EQ(count_of(t.mainf, "C     MESSAGE 123 "), 6);
  EXPECT_EQ(count_of(t.mainf, "      ISET1 = 0"), 6);
  EXPECT_EQ(count_of(trimmed_text(t.mainf), "      ISET1 =\n     & 1\n      ISET2 =\n     & 3\n      ISINC =\n     & 2\n"), 6);
  EXPECT_EQ(count_of(t.mainf, "      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)"), 6);
  EXPECT_EQ(count_of(t.mainf, "      is8z = 0"), 1);
  EXPECT_TRUE(has_lines(t.mainf, {"      PARAMETER (NSAVE = 3)"}));
  EXPECT_EQ(t.mainf.find("NOUT = NSTEPS"), std::string::npos);

  EXPECT_EQ(s.mainf.find("MESSAGE 123 "), std::string::npos);
  EXPECT_EQ(count_of(s.mainf, "      ISET1 = 1"), 7);
  EXPECT_EQ(count_of(s.mainf, "      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)"), 7);
  EXPECT_EQ(s.mainf.find("is8z = 0"), std::string::npos);
  EXPECT_EQ(count_of(s.screen, "|---- Illegal input.  Re-enter integer in the range 1 to 2"), 1);
  EXPECT_TRUE(has_lines(s.mainf, {"      PARAMETER (NSAVE = 1)"}));
  EXPECT_TRUE(has_lines(s.mainf, {"      NOUT = NSTEPS"}));
  EXPECT_EQ(compile_problems({t.mainf, s.mainf}, "gen2dc-saved"), "");
}

// With output points of the user's own (NP2 = 0) only tables are offered,
// and the third coordinates of the points are set to 0 after the user's
// block.
TEST(Gen2dcOutputMenu, OutputPointsOfTheUsersOwnOfferOnlyTables) {
  BoxScript d;
  d.output_grid = {"4", "0", "      do 10 i=0,np1", "         p1out8z(i,0) = 0.25*i", "   10 continue", ""};
  d.output = {"2", "1", "1", "", "0"};  // a surface plot refused
  const Outcome o = generate(d);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input.  Re-enter integer in the range 0 to 1"), 1);
  EXPECT_TRUE(has_lines(o.mainf, {"   10 continue"}));
  EXPECT_EQ(o.mainf.find("call dqsvx3("), std::string::npos);
  EXPECT_EQ(o.mainf.find("SURFACE PLOTS"), std::string::npos);
  EXPECT_EQ(count_of(o.mainf, "C        *******TABULAR OUTPUT"), 1);
  EXPECT_EQ(compile_problems({o.mainf}, "gen2dc-points"), "");
}

// The output array uout(0:np1,0:np2,4,neqn,0:nsave) sits in a COMMON block
// of the main program: a count that would make it larger than the compiler
// declares is refused at its prompt, and the largest accepted one compiles.
TEST(Gen2dcOutputGrid, CountsWhoseOutputArraysCouldNotBeDeclaredAreRefused) {
  struct Case {
    const char* what;
    bool single;
    bool transient;
    Answers counts;  // NP1, NP2 (the refused one, then the accepted one)
    Answers nsave;
    std::string parameter;
  };
  const Case cases[] = {
      {"NP2, double precision", false, false, {"2147483647", "33554432", "33554431"}, {},
       "      PARAMETER (NP2 = 33554431)"},
      {"NP2, single precision", true, false, {"2147483647", "67108864", "67108863"}, {},
       "      PARAMETER (NP2 = 67108863)"},
      {"NSAVE", false, true, {"10000", "10000"}, {"1440863693", "1440863692"},
       "      PARAMETER (NSAVE = 1440863692)"},
  };
  std::vector<std::string> programs;
  for (const Case& c : cases) {
    BoxScript d = c.transient ? time_dependent() : BoxScript{};
    if (c.single) d.precision = {"n"};
    d.output_grid = c.counts + Answers{"", "", "", ""};
    d.saved = c.nsave;
    const Outcome o = generate(d);
    ASSERT_EQ(o.status, 0) << c.what;
    EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 1) << c.what;
    EXPECT_TRUE(has_lines(o.mainf, {c.parameter})) << c.what;
    programs.push_back(o.mainf);
  }
  EXPECT_EQ(compile_problems(programs, "gen2dc-sizes"), "");
}

// Statement labels are written in 5 columns and run from 78755 to 99999. A
// one-dimensional plot takes two, the other options one: an option that
// would need more than are left is refused, the others stay open. (Not
// compiled here: gfortran takes minutes over a program of 400000 lines.)
TEST(Gen2dcOutputMenu, AnOptionWhoseLabelsNoLongerFitIsRefused) {
  // 10621 one-dimensional plots take 21242 of the 21244 labels after the
  // problem loop's; a table takes one more, a line plot is refused, a
  // second table takes the last label, and a third is refused.
  const Answers line_plot{"5", "1", "1", "1", "0.5", "", "", ""};
  const Answers table{"1", "1", ""};
  BoxScript d = gen2dc_script();
  Answers& output = d.output;
  output.clear();
  for (int k = 0; k < 10621; ++k) output.insert(output.end(), line_plot.begin(), line_plot.end());
  output.insert(output.end(), table.begin(), table.end());
  output.push_back("5");
  output.insert(output.end(), table.begin(), table.end());
  output.insert(output.end(), {"1", "0"});
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"99999 continue"}));
  EXPECT_EQ(o.mainf.find("***** continue"), std::string::npos);
  EXPECT_EQ(count_of(o.mainf, "C        *******TABULAR OUTPUT"), 2);
}

// The fixture's defaults are the dialogue of the golden file steady_linear.
TEST(Gen2dcScript, TheDefaultsAreTheGoldenSteadyLinearDialogue) {
  EXPECT_EQ(gen2dc_script().terminal(),
            read_file(std::string(TALAX_SOURCE_DIR) + "/tests/golden/gen2dc/steady_linear.in"));
}

}  // namespace
}  // namespace talax::testing
