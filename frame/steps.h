// Steps that several classes write the same way: routine openings, the
// finite-difference question, the work-array sizes, the saved solutions,
// the convergence tests after the solver call.
#pragma once

#include <cstddef>
#include <string_view>

#include "frame/problem_type.h"

namespace talax {

struct Session;

// Two blank statement lines, the heading and the implicit statement.
void open_routine(Session& s, std::string_view heading);
// "      parameter (neqnmx=  99)" (and the others of that form).
void size_parameter(Session& s, std::string_view name, int value);

// Asks whether the library differences the derivatives (never for a linear
// problem) and writes FDIFF into the body stream.
bool fdiff_question(Session& s, const ProblemSettings& p);

// The head-stream lines of the automatically sized work arrays.
void work_array_sizes(Session& s);

// NSAVE for a time-dependent problem, else one saved solution every NSTEPS;
// the body stream is current afterwards.
void saved_solutions(Session& s, const ProblemSettings& p);

// The tests after the solver call that skip the postprocessing of a problem
// that did not converge.
void convergence_tests(Session& s, const ProblemSettings& p, int loop_label);

// The lines that copy each unknown U out of uu8z, unknown by unknown: U,
// then with two or three rows also Ux and Uxx.
void unknown_block(Session& s, int rows);
// The same lines for unknown j (0-based) alone.
void unknown_lines(Session& s, std::size_t j, int rows);

// The postprocessor's library blocks, and its return on all processes but
// the first.
void postprocessor_commons(Session& s);
// The start of the postprocessor's commented-out example: the invitation to
// add code, the opening of talax.m and talax.rdm, the last saved set that
// holds a solution, and the first numbers of the data file.
void plot_file_opening(Session& s);

}  // namespace talax
