// The pieces the two one-dimensional classes write alike: the opening of the
// program up to the x-grid, the integrals of the equation routine, the
// coefficient and boundary cascades, the initial values, and the close of
// the program from the output grid to the table functions. Each class passes
// what it writes differently: its messages and its fixed lines.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "output/writer.h"
#include "steps/equations.h"
#include "steps/problem_type.h"
#include "steps/empty_routines.h"

namespace talax {

struct Session;

namespace oned {

// The main program's declarations that differ between the classes.
struct Program {
  std::string_view title;
  int delta_limit = 0;                    // ndelmx in the head, 0 for none
  std::string_view dimensions;            // the first declaration
  std::string_view logicals;              // the logical statement
  std::string_view delta_common = {};     // after the tolerances, "" for none
  std::string_view periodic_common = {};  // after the restart work area, "" for none
};

// The global parameters, after their explanation: they may take none of
// the names both classes use nor the class's own `program_names`.
struct Globals {
  Message message;
  NameTables names;
  NameCounts counts;
  std::span<const std::string_view> program_names;
};

// The grid lines XGRID(1) to XGRID(NXGRID), NXGRID from `min_lines` up.
struct Grid {
  Message message;
  int min_lines;
};

// From the class title to the x-grid: precision, declarations, COMMON
// blocks and first assignments, the problem loop, the global parameters,
// the block level and the grid. Returns the problem-loop label; the body
// stream is current after.
int open_program(Session& s, const Program& f, const Globals& globals, const Grid& grid);

// The declarations that follow a routine's heading: neqnmx and
// `declarations` (a template).
void sized_declarations(Output& out, std::string_view declarations);

// The head-stream sizes of the work arrays and of the restart arrays; the
// current stream stays as it was.
void work_arrays(Output& out);

// The names of the unknowns, checked against the names of the routines that
// copy them and, for each unknown, its derived names.
struct Unknowns {
  Message message;
  NameTables names;
  NameCounts counts;
  std::span<const std::string_view> routine_names;  // of the routines that copy them
  std::span<const std::string_view> suffixes;       // the derived names: U + suffix
};
void name_unknowns(Session& s, const Unknowns& f, int neqn, std::vector<std::string> extra);


// The routine pieces every class writes alike (steps/equations.h).
using talax::BoundaryForm;
using talax::EquationForm;
using talax::EquationFunction;
using talax::InitialForm;
using talax::IntegralForm;
using talax::Partial;
using talax::Replacements;
using talax::boundary_functions;
using talax::coefficients;
using talax::initial_values;
using talax::integral_branch;
using talax::replacements;

using talax::EmptyRoutine;
using talax::EquationHead;
using talax::equation_head;

// The call that sizes the workspace, and the solver call.
struct Solver {
  std::string_view sizing;
  std::string_view call;
};

// The postprocessor's two lines on what UOUT holds, and the call that
// writes talax.m in its example.
struct Postprocessor {
  std::string_view uout_first;
  std::string_view uout_second;
  std::string_view plot_script;
};

// What differs in the close of the program.
struct Closing {
  Solver solver;
  Message ivar_message;  // explains IVAR, in variants
  std::span<const EmptyRoutine> dummies;
  Postprocessor postprocessor;
  std::string_view let2;                            // first letters of a table function's name
  std::span<const std::string_view> program_names;  // besides those both classes use
};

// From the output grid to the end of the run: the output points, the saved
// solutions, the solver call, the convergence tests, the postprocessor call,
// the output sections, the dummy routines, the postprocessor, and the frame
// end with the table functions.
void close_program(Session& s, const ProblemSettings& p, int loop_label, const Closing& f);

}  // namespace oned
}  // namespace talax
