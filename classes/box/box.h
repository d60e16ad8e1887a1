// Collocation on a box of parameters mapped to the region: the classes whose
// programs call the library's box solver dqsv3x, in three dimensions and in
// two (the third direction switched off, held by names ending in 8z). The
// dialogue runs the same steps in the same order for both; each class is a
// row `Box` of what it writes differently, and the steps read the row.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/names.h"
#include "steps/equations.h"
#include "steps/library.h"
#include "steps/problem_type.h"
#include "steps/region_picture.h"
#include "steps/steps.h"

namespace talax {

struct Session;

namespace box {

// The catalogue messages a box class shows where the two classes differ.
struct Messages {
  Message globals;             // before the global parameters
  Message itrans;              // the transformation
  Message grids;               // the grid lines
  Message unknowns;            // the names of the unknowns
  Message integrals;           // explanation of the integrals, in variants
  Message boundary_integrals;  // in variants
  Message eigen, steady, transient;                          // the equations, in variants
  Message eigen_initial, steady_initial, transient_initial;  // the initial values
  Message iperdc;            // the periodicity
  Message boundary;          // the boundary conditions, in variants
  Message output_modifier;   // pmod8z, in variants
  Message output_grid;       // NP1, NP2 (and NP3)
  Message output_bounds;     // P1A, P1B ... of a rectangular output grid
  Message output_points;     // output points the user writes
  Message function_intro;    // before a table function's name
  Message function_nwork;    // before its NWORK
};

// One value of an unknown copied out of uu8z: the piece after the name
// ("1 = uu8z(" reads U1 = uu8z(2,j)) and its slot.
struct Copy {
  std::string_view piece;
  int slot;
};

struct Run;

// Everything a box class writes differently. Templates are printer
// templates (output/printer.h); `$u$` stands for an unknown's name, `$real$`
// for "double precision" or "real".
struct Box {
  int dims;  // grid directions P1 .. P<dims>; faces 1 to 2 * dims
  std::string_view title;
  std::string_view dimensions;     // the main program's first declaration
  std::string_view output_common;  // its last COMMON statement and first assignments
  Messages msg;

  // Names: the class's tables, the counts passed for global parameters and
  // for unknowns, the names its programs use themselves where the global
  // parameters are visible and where the unknowns are copied, and the names
  // derived from an unknown U (U + suffix).
  NameTables names;
  NameCounts global_counts, unknown_counts;
  std::span<const std::string_view> program_names;
  std::span<const std::string_view> routine_names;
  std::span<const std::string_view> suffixes;
  std::span<const std::string_view> function_names;  // inside a table function

  // tran8z: heading, its COMMON statement, the refused ITRANS answers, the
  // names asked for ITRANS = 3 ("" puts a spacer between groups) and for
  // ITRANS = -3, the subjects of their user blocks, and the lines before
  // its return.
  std::string_view tran8z_heading;
  std::string_view tran8z_common;
  std::span<const int> refused_itrans;
  std::span<const std::string_view> full_map;
  std::string_view full_map_subject;
  std::span<const std::string_view> map_only;
  std::string_view map_only_subject;
  std::string_view tran8z_tail;

  std::string_view grids_after;  // before the grid calls with last argument 1

  // pdes8z: heading, the COMMON statements and declarations of step 4, the
  // lines after the parm8z statement, the copies of each unknown, the calls
  // that give the point and its normal, the dqsvcc call of an unknown (with
  // `$ends$` for its last two arguments), the normal derivative, the kinds
  // of partial derivatives of F.
  std::string_view pdes_heading;
  std::string_view pdes_commons;
  std::string_view after_parm8z;
  std::span<const Copy> copies;
  std::string_view point_call;    // dqsvcd
  std::string_view normal_call;   // dqsvcb with last argument 3
  std::string_view derivatives_call;
  std::string_view normal_line;
  std::span<const Partial> f_partials;

  std::string_view u8z_heading;
  std::string_view u8z_point;  // after the parm8z statement

  // Periodicity: for each IPERDC from 0 the periodic directions, and the
  // answers refused.
  std::span<const std::array<bool, 3>> periodic;
  std::span<const int> refused_iperdc;

  // gb8z: heading, declarations up to the parm8z statement, lines after
  // "none = dqsvlx(2)", the dqsvcb call of an unknown, the kinds of partial
  // derivatives of G.
  std::string_view gb_heading;
  std::string_view gb_commons;
  std::string_view gb_after;
  std::string_view gb_derivatives_call;
  std::span<const Partial> g_partials;

  // pmod8z: heading, declarations, the printed derivatives of an unknown
  // (`$j$` its number), the comment, the arrays replaced.
  std::string_view pmod_heading;
  std::string_view pmod_commons;
  std::string_view pmod_prints;
  std::string_view pmod_comment;
  std::span<const std::string_view> replaced;

  std::string_view work_head;      // in the head before the work-array sizes
  std::string_view restart_sizes;  // the restart arrays' PARAMETER statement

  // Output grid: the defaults of a rectangular grid, the bounds asked, the
  // call that spaces the points, and the loop after the user's own points
  // (`$l$` its label), "" for none.
  std::string_view output_defaults;
  std::span<const std::string_view> bounds;
  std::string_view output_call;
  std::string_view output_points_after;

  std::string_view solver_call;
  ConvergenceForm convergence;
  std::string_view postprocessor_call;

  // The output section: function axis8z, the output menu, the dummy
  // routines and postpr (routines stream afterwards).
  void (*output)(Run&);

  // Table functions: their arguments, the library call that interpolates.
  std::string_view function_args;
  std::string_view function_value;
  int nwork_min;

  // The largest IPERDC.
  int iperdc_max() const { return static_cast<int>(periodic.size()) - 1; }
  // How many of `copies` gb8z makes: the unknown and its first derivatives.
  int gb_copies() const { return dims + 1; }
  // Whether NP3 is asked.
  bool third_count() const { return dims == 3; }
};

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
