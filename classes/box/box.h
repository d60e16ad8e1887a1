// Collocation on a box of parameters mapped to the region: the classes whose
// programs call the library's box solver dqsv3x, in three dimensions and in
// two (the third direction switched off, held by names ending in 8z). The
// dialogue runs the same steps in the same order for both; each class is a
// row `Box` of what it writes differently (box_row.h), and the steps read
// the row.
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

// Pieces of the output menus.
// IVAR: message `message`, quantities `per` per unknown; with `parts` the
// program also computes the value number and the unknown of IVAR.
void output_variable(Run& r, MessageId message, int per, bool parts = true);
// The range of the plotted values after `head` (the lines that find the
// bounds of IVAR), explained by message `message`.
void value_range(Run& r, std::string_view head, MessageId message);

// The one-dimensional cross-section plots: values along lines of one
// variable direction (or against T) through chosen values of the others.
struct SectionDirection {
  std::string_view count;   // "NP1VALS"
  std::string_view values;  // "P1CROSS"
  std::string_view loop;    // "ixv8z=1,np1vals"
  std::string_view index;   // "call dqsvzx(p1cross(ixv8z),p1a,p1b,np1,ix8z)"
};
struct LineChoice {
  std::string_view comment;     // "   P1 IS VARIABLE"
  int ics;                      // written as ics8z
  MessageId message;            // explains the choice
  bool time;                    // T is variable: no saved-set loop, no ISET
  std::span<const int> constant;  // directions (0-based) whose values are asked
};
struct LinePlots {
  Message ivar_message;  // in variants
  int per;           // quantities per unknown
  bool ivar_parts;   // the value number and unknown of IVAR are computed
  Message choice_message;
  // The choices; those with `time` come last and are offered for
  // time-dependent problems only.
  std::span<const LineChoice> choices;
  std::span<const SectionDirection> directions;
  std::string_view range_head;  // for value_range
  std::string_view call;        // the library call of the plot
};
void line_plots(Run& r, const LinePlots& f);

// Sections of constant P1, P2 (and P3): the directions of the cross-section
// plots, in both classes.
inline constexpr SectionDirection kDirections[] = {
    {"NP1VALS", "P1CROSS", "ixv8z=1,np1vals", "call dqsvzx(p1cross(ixv8z),p1a,p1b,np1,ix8z)"},
    {"NP2VALS", "P2CROSS", "jyv8z=1,np2vals", "call dqsvzx(p2cross(jyv8z),p2a,p2b,np2,jy8z)"},
    {"NP3VALS", "P3CROSS", "kzv8z=1,np3vals", "call dqsvzx(p3cross(kzv8z),p3a,p3b,np3,kz8z)"},
};

// The routines of the Galerkin classes that the box solver names too.
inline constexpr EmptyRoutine kDummies[] = {
    library::kEmptyXy8z,
    library::kEmptyDis8z,
    library::kEmptyFb8z,
};

}  // namespace box
}  // namespace talax
