// The row of a box class: what its program writes differently from the
// other box class, grouped by the part of the generated program it goes
// into, in the order the dialogue writes them. Templates are printer
// templates (output/printer.h); `$u$` stands for an unknown's name, `$real$`
// for "double precision" or "real". What follows from the number of
// directions alone (which faces, copies, derivatives, bounds and
// periodicities there are) is computed from `dims`, not written in the row.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/messages.h"
#include "dialogue/names.h"
#include "steps/equations.h"
#include "steps/solver_settings.h"

namespace talax::box {

struct Run;

// The main program's opening: its banner, its first declaration, its last
// COMMON statement with the first assignments, and the message before the
// global parameters.
struct MainProgram {
  std::string_view title;
  std::string_view dimensions;
  std::string_view output_common;
  Message globals;
};

// The names: the class's tables, the counts passed for global parameters
// and for unknowns, the names its programs use themselves where the global
// parameters are visible and where the unknowns are copied, the names
// derived from an unknown U (U + suffix), and the message before the names
// of the unknowns.
struct Names {
  NameTables tables;
  NameCounts global_counts, unknown_counts;
  std::span<const std::string_view> program;
  std::span<const std::string_view> routines;
  std::span<const std::string_view> suffixes;
  Message unknowns;
};

// tran8z: heading, its COMMON statement, the message of ITRANS and the
// answers refused, and the lines before its return.
struct Tran8z {
  std::string_view heading;
  std::string_view common;
  Message itrans;
  std::span<const int> refused_itrans;
  std::string_view tail;
};

// The grid lines in the main program: the message before them, and the
// lines before the grid calls with last argument 1.
struct Grids {
  Message message;
  std::string_view after;
};

// What pdes8z, gb8z and pmod8z write alike: the lines after the parm8z
// statement, the calls that give the point and its normal, the dqsvcc call
// of an unknown (with `$ends$` for its last two arguments), the normal
// derivative.
struct AtPoint {
  std::string_view after_parm8z;
  std::string_view point_call;   // dqsvcd
  std::string_view normal_call;  // dqsvcb with last argument 3
  std::string_view derivatives_call;
  std::string_view normal_line;
};

// pdes8z: heading, the COMMON statements and declarations of the normal,
// and the explanations of the integrals and of the equations, in variants.
struct Pdes8z {
  std::string_view heading;
  std::string_view commons;
  Message integrals, boundary_integrals;
  Message eigen, steady, transient;
};

// u8z: heading, the calls that give the point, the explanations of the
// initial values.
struct U8z {
  std::string_view heading;
  std::string_view point;
  Message eigen, steady, transient;
};

// gb8z: the message of the periodicity, asked in the main program just
// before gb8z, which decides its faces; heading, declarations up to the
// parm8z statement, the dqsvcb call of an unknown, the explanation of the
// boundary conditions in variants.
struct Gb8z {
  Message periodicity;
  std::string_view heading;
  std::string_view commons;
  std::string_view derivatives_call;
  Message conditions;
};

// pmod8z: heading, declarations, the printed derivatives of an unknown
// (`$j$` its number), the comment before the replacements and their
// explanation in variants.
struct Pmod8z {
  std::string_view heading;
  std::string_view commons;
  std::string_view prints;
  std::string_view comment;
  Message replacements;
};

// The work arrays in the head of the program: the lines before their sizes
// and the restart arrays' PARAMETER statement.
struct WorkArrays {
  std::string_view head;
  std::string_view restart_sizes;
};

// The output points: the message of the counts, of the bounds of a
// rectangular grid and of the user's own points; the defaults of the
// bounds, the call that spaces the points, and the loop after the user's
// own points (`$l$` its label), "" for none.
struct OutputGrid {
  Message counts, bounds, own_points;
  std::string_view defaults;
  std::string_view call;
  std::string_view own_points_after;
};

// The solver call, the convergence tests after it, the postprocessor call.
struct Solver {
  std::string_view call;
  ConvergenceForm convergence;
  std::string_view postprocessor_call;
};

// Table functions: the messages before the name and before NWORK, the
// names the function uses itself, its arguments, the library call that
// interpolates, the least NWORK.
struct TableFunctions {
  Message intro, nwork;
  std::span<const std::string_view> names;
  std::string_view args;
  std::string_view value;
  int nwork_min;
};

// One value of an unknown copied out of uu8z: the piece after the name
// ("1 = uu8z(" reads U1 = uu8z(2,j)) and its slot.
struct Copy {
  std::string_view piece;
  int slot;
};

struct Box {
  int dims;  // grid directions P1 .. P<dims>; faces 1 to 2 * dims
  MainProgram main;
  Names names;
  Tran8z tran8z;
  Grids grids;
  AtPoint point;
  Pdes8z pdes8z;
  U8z u8z;
  Gb8z gb8z;
  Pmod8z pmod8z;
  WorkArrays work;
  OutputGrid output_grid;
  Solver solver;
  // The output section: function axis8z, the output menu, the dummy
  // routines and postpr.
  void (*output)(Run&);
  TableFunctions functions;

  // The names asked for ITRANS = -3: X, Y (and Z), and the subject of
  // their user block.
  std::span<const std::string_view> map_only() const;
  std::string map_only_subject() const;
  // The names asked for ITRANS = 3: X, Y (and Z); then each coordinate's
  // derivatives in P1, P2 (P3); then its second derivatives, each group
  // after a spacer (""). And the subject of their user block.
  std::vector<std::string> full_map() const;
  std::string full_map_subject() const;
  // The largest IPERDC: the last code that makes only the class's own
  // directions periodic; those below it that make another one periodic are
  // refused.
  int iperdc_max() const;
  std::vector<int> refused_iperdc() const;
  // Whether IPERDC makes direction d (0-based) periodic.
  static bool periodic(int iperdc, int d);
  // The values of an unknown copied out of uu8z (pdes8z and pmod8z): the
  // unknown and its derivatives in the class's own directions.
  std::vector<Copy> copies() const;
  // How many of `copies()` gb8z makes: the unknown and its first derivatives.
  int gb_copies() const { return dims + 1; }
  // The kinds of partial derivatives of F (pdes8z) and of G (gb8z).
  std::vector<Partial> f_partials() const;
  std::vector<Partial> g_partials() const;
  // The arrays pmod8z replaces: UPRINT and one per direction.
  std::span<const std::string_view> replaced() const;
  // The bounds of a rectangular output grid: P1A, P1B, P2A ...
  std::span<const std::string_view> bounds() const;
  // Whether NP3 is asked.
  bool third_count() const { return dims == 3; }
};

}  // namespace talax::box
