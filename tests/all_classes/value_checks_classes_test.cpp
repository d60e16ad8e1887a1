// The value checks in whole dialogues of the classes: the wrong answers a
// new user typed (vertex numbers 2.5 and 99 of 11 vertices, a grid typed in
// reverse, ISINC = 0, K = 0.5, 1/2 in a coefficient) are refused or noted
// where they are typed, the dialogue goes on with the answer given then, and
// every program compiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/box_script.h"
#include "fixtures/triangles_script.h"
#include "tests/support/compile_all.h"
#include "tests/support/harness.h"
#include "tests/support/oned_script.h"

namespace talax::testing {
namespace {

struct Dialogue {
  const char* what;
  std::string terminal;
  // Runs of lines that follow each other on the screen and in main.f.
  std::vector<std::vector<std::string>> screen, mainf;
  int division_notes = 0;  // notes on integer divisions
};

// The unit square cut by its centre, vertex 5, into four triangles, with
// wrong vertex and arc numbers typed first.
Dialogue triangles() {
  TwoDGalerkinScript d;
  d.region = {"3", "5", "0", "0", "1", "0", "1", "1", "0", "1", "0.5", "0.5", "4",
              "5", "2.5", "1", "99", "2", "1000", "-1",  // triangle 1: refused, then 5 1 2 on arc -1
              "5", "2", "5", "3", "-1",                    // triangle 2: vertex 5 twice
              "5", "3", "4", "-1", "5", "4", "1", "-1", "n"};
  d.ntf = {"4"};
  return {"2D Galerkin, a triangulation of your own",
          d.terminal(),
          {{"|---- Illegal input", "|     IABC(2,1) = 2.5: a vertex number is a whole number from 1 to NV0 = 5",
            "  IABC(2,1) =                        (Press [RETURN] to default)"},
           {"|---- Illegal input", "|     IABC(3,1) = 99: the vertices are numbered 1 to NV0 = 5"},
           {"|---- Illegal input", "|     IARC(1) = 1000: an arc number is a whole number: negative, 0 or 1 to 999"},
           {"|---- Illegal input", "|     IABC(3,2) = 5 is IABC(1,2) again: a triangle has 3 different vertices"}},
          {{"      IABC(2,1) =", "     & 1"},
           {"      IABC(3,1) =", "     & 2"},
           {"      IARC(1) =", "     & -1"},
           {"      IABC(3,2) =", "     & 3"}}};
}

// A grid typed in reverse, output points outside it, an integer global
// parameter given a fraction and integer divisions.
Dialogue reversed_grid() {
  OneDScript d;
  d.grid = {"3", "1.0", "", "0.0", "2.0"};
  d.globals = {"K", "0.5", "ALPHA", "1/2", ""};
  d.equations = {"n", "-Uxx+1/2"};
  d.output_grid = {"5", "3", "1.5", ""};
  return {"1D collocation, the grid in reverse",
          joined_lines(d.answers()),
          {{"|     note: K is an INTEGER name (I to N), so the value 0.5 becomes 0"},
           {"|     note: 1/2 is 0 (integer division); write 1.0/2 for the fraction", " Parameter name = (type blank line to terminate)"},
           {"|---- Illegal input", "|     XGRID(3) = 0.0 is not greater than XGRID(1) = 1.0: grid lines increase",
            "  XGRID(NXGRID) ="},
           {"|---- Illegal input", "|     XA = 3.0 lies outside the XGRID lines, 1.0 to 2.0"}},
          {{"      XGRID(NXGRID) =", "     & 2.0"}, {"      XA =", "     & 1.5"}, {"     & -Uxx+1/2"}},
          2};  // ALPHA = 1/2 and the coefficient
}

// The 3D grid in reverse, P1GRID(1) = ROUT and P1GRID(NP1GRID) =
// RIN, and an output rectangle that leaves the grid.
Dialogue reversed_box() {
  BoxScript d = gen3d_script();
  d.globals = {"RIN", "1.0", "ROUT", "2.0", ""};
  d.grids = {"2", "ROUT", "RIN", "3.0", "2", "0", "1", "2", "0", "1"};  // P1GRID(2) refused
  d.output_grid = {"2", "2", "2", "0.5", "2.5", "", "", "", "", ""};   // P1A refused
  return {"3D, the grid in reverse",
          d.terminal(),
          {{"|---- Illegal input", "|     P1GRID(2) = 1.0 is not greater than P1GRID(1) = 2.0: grid lines increase",
            "  P1GRID(NP1GRID) ="},
           {"|---- Illegal input", "|     P1A = 0.5 lies outside the P1GRID lines, 2.0 to 3.0"}},
          {{"      P1GRID(NP1GRID) =", "     & 3.0"}, {"      P1A =", "     & 2.5"}}};
}

TEST(ValueChecksInDialogues, WrongValuesAreRefusedWhereTyped) {
  const std::vector<Dialogue> runs = {triangles(), reversed_grid(), reversed_box()};
  std::vector<std::string> programs;
  for (const Dialogue& r : runs) {
    const Outcome o = run(r.terminal);
    ASSERT_EQ(o.status, 0) << r.what << "\n" << o.diag << o.screen.substr(o.screen.size() > 3000 ? o.screen.size() - 3000 : 0);
    for (const auto& lines : r.screen) EXPECT_TRUE(has_lines(o.screen, lines)) << r.what << ": " << lines[1];
    EXPECT_EQ(count_of(o.screen, "|     note: 1/2 is 0 (integer division)"), r.division_notes) << r.what;
    for (const auto& lines : r.mainf) EXPECT_TRUE(has_lines(o.mainf, lines)) << r.what << ": " << lines[0];
    programs.push_back(o.mainf);
  }
  std::filesystem::path dir;
  const auto problems = compile_all(programs, "value-checks", dir);
  EXPECT_TRUE(problems.empty()) << problems.begin()->second;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace talax::testing
