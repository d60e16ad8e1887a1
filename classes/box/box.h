// Collocation on a box of parameters mapped to the region: the classes whose
// programs call the library's box solver dqsv3x, in three dimensions and in
// two (the third direction switched off, held by names ending in 8z). The
// dialogue runs the same steps in the same order for both; each class is a
// row `Box` of what it writes differently (box_row.h), and the steps read
// the row. The order of the steps is generate() (box.cpp); the steps of the
// main program are in box_main_program.h, the routines in box_routines.h,
// the pieces of the output sections in box_output.h.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classes/box/box_row.h"
#include "dialogue/names.h"
#include "steps/equations.h"
#include "steps/library.h"
#include "steps/problem_type.h"
#include "steps/region_picture.h"
#include "steps/empty_routines.h"

namespace talax {

struct Session;

namespace box {

// The answers of one run that later steps read.
struct Run {
  Run(Session& session, const Box& row) : s(session), b(row) {}
  Session& s;
  const Box& b;
  int loop = 0;  // the problem-loop label
  int itrans = 0;
  std::array<int, 3> grid_lines{1, 1, 1};
  ProblemSettings p;
  int iperdc = 0;
  int np2 = 0;
  long double points = 1;  // output points: (NP1 + 1)(NP2 + 1)(NP3 + 1)
  // For the picture of the region: X, Y (and Z) of the parameters when the
  // user gives the transformation, the grid lines of each direction, and
  // the names that made a value unknown.
  std::optional<Formulas> map;
  std::array<std::vector<std::optional<double>>, 3> lines;
  std::set<std::string> unknown;

  // Whether uout, which holds 4 values of every unknown at `points` output
  // points for `sets` saved solutions in a COMMON block of the main program,
  // can be declared.
  bool output_fits(long double points, long double sets) const;

  int neqn() const { return p.neqn; }
};

// The picture of the region from the answers of the run (box_picture.cpp).
Picture region_picture(Run& r);

// The whole dialogue of a box class; ends the run.
void generate(Session& s, const Box& b);

// The routines of the Galerkin classes that the box solver names too.
inline constexpr EmptyRoutine kDummies[] = {
    library::kEmptyXy8z,
    library::kEmptyDis8z,
    library::kEmptyFb8z,
};

}  // namespace box
}  // namespace talax
