// What the steps of the two-dimensional Galerkin class share while the
// dialogue runs: the answers that later steps read, and the steps each file
// of the class writes.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/picture.h"
#include "steps/problem_type.h"
#include "steps/region_picture.h"
#include "steps/output_limits.h"

namespace talax {

struct Session;

namespace triangles {

// How the first, coarse triangulation is given.
enum class Intri { xy_grid = 1, pq_grid = 2, user = 3 };

// A curved arc of xy8z, as its answers give it: by formulas X(S), Y(S)
// over S0..SF, or through a table of points.
struct ArcAnswers {
  int number = 0;
  std::optional<Formulas> ends;   // S0, SF
  std::optional<Formulas> curve;  // X, Y of S
  std::vector<std::optional<Point3>> points;
};

// What the region dialogue accepted, evaluated where it was answered, for
// the picture of the region.
struct RegionAnswers {
  // Options 1 and 2: the grid lines of each direction, first to last, and
  // the arc numbers of the sides (first, last of each direction).
  std::array<std::vector<std::optional<double>>, 2> lines;
  std::array<std::array<std::optional<int>, 2>, 2> side_arcs;
  // Option 2: X and Y of P and Q.
  std::optional<Formulas> map;
  // Option 3: the vertices, the triangles' vertex numbers and arc numbers,
  // the curved arcs.
  std::vector<std::optional<Point3>> vertices;
  std::vector<std::array<std::optional<int>, 3>> corners;
  std::vector<std::optional<int>> triangle_arcs;
  std::vector<ArcAnswers> arcs;
  // The names that made a value unknown.
  std::set<std::string> unknown;
};

struct Run {
  explicit Run(Session& session) : s(session) {}
  Session& s;
  Intri intri = Intri::xy_grid;
  long long least_triangles = 0;  // the smallest final number of triangles
  RegionAnswers region;
  ProblemSettings p;
  int ny = 0;  // 0: the output points come from the user's code
  long double points = 1;  // output points: (NX + 1)(NY + 1)
  // Whether uout(0:nx,0:ny,3,neqn,0:nsave), a COMMON block of the main
  // program, holds `points` output points for `sets` saved solutions in a
  // size the compiler declares.
  bool output_fits(long double points, long double sets) const {
    return declarable(s.out, points * 3 * p.neqn * sets);
  }
};

// The region, its initial triangulation, the density of the final one, the
// solver and the degree of the elements (region.cpp). Body stream before
// and after.
void region(Run& r);

// The picture of the region from its answers (region_picture.cpp).
Picture region_picture(Run& r);

// pdes8z, u8z with the restart settings, fb8z, gb8z and pmod8z
// (routines.cpp).
void problem_routines(Run& r);
// The functions that interpolate saved solutions from a data file.
void interpolation_functions(Session& s);

// The output menu in the body stream, then axis8z and postpr in the
// routines stream (output.cpp).
void output_options(Run& r);
void closing_routines(Run& r);

}  // namespace triangles
}  // namespace talax
