// Steps that several classes write the same way: the finite-difference
// question, the work-array sizes, the saved solutions, the convergence tests
// after the solver call, the copies of the unknowns, the integrals, the
// time coefficients and RHO, the dummy routines, and the postprocessor's
// declarations and plot-file example.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/answers.h"
#include "dialogue/messages.h"
#include "output/routine.h"
#include "steps/problem_type.h"

namespace talax {

struct Output;
struct Session;

// "      parameter (neqnmx=  99)" (and the others of that form).
void size_parameter(Output& s, std::string_view name, int value);

// Asks whether the library differences the derivatives (never for a linear
// problem) and writes FDIFF into the body stream. `differenced`: a nonlinear
// problem is differenced without a question (a transformation the library
// computes needs it).
bool fdiff_question(Session& s, const ProblemSettings& p, bool differenced = false);

// The head-stream lines of the automatically sized work arrays.
void work_array_sizes(Output& s);

// NSAVE for a time-dependent problem, else one saved solution every NSTEPS;
// called in the body stream. `fits` refuses an NSAVE whose output arrays
// could not be declared.
void saved_solutions(Session& s, const ProblemSettings& p,
                     const IntegerCheck& fits = [](int) { return std::nullopt; });

// Whether an array of `values` reals in the run's precision, in a COMMON
// block of the main program, can be declared: 2^62 bytes at the most, well
// below the largest block the compiler accepts. The classes whose output
// arrays are sized by answers refuse the answers that would pass it.
bool declarable(const Output& s, long double values);
// The reason that refuses such an answer.
inline constexpr std::string_view kNotDeclarable =
    "the output arrays would take more than 2**62 bytes, more than a compiler declares";

// The reason that refuses an output section whose loops need `needed`
// statement labels when fewer are left, or nothing.
std::optional<std::string> labels_refusal(const Output& s, int needed);

// The tests after the solver call that skip the postprocessing of a problem
// that did not converge. An eigenvalue problem first jumps past the
// postprocessing when the library says so (itype 4), unless the class does
// that after its postprocessor call.
struct ConvergenceForm {
  bool jump_first = true;
  std::string_view eigen_test = "IF (.NOT.ECON8Z) GO TO ";
};
void convergence_tests(Output& s, const ProblemSettings& p, int loop_label, const ConvergenceForm& f = {});

// The lines that copy each unknown U out of uu8z, unknown by unknown: U,
// then with two or three rows also Ux and Uxx.
void unknown_block(Session& s, int rows);
// The same lines for unknown j (0-based) alone.
void unknown_lines(Session& s, std::size_t j, int rows);

// One set of integrals of the equation routine: interior ones (sign 1,
// selected by kint8z = i) or boundary ones (sign -1, kint8z = -i). With none,
// the first is written as a commented model.
struct IntegralSet {
  int count;
  MessageId message;
  std::string_view subject;
  std::string_view label;
  int sign;
};
void integrals(Session& s, const IntegralSet& g);

// "C", "C(i,k)" or "C( i, k)": the label of a time-derivative coefficient.
std::string coefficient_label(int i, int k, int neqn);
// The coefficients C(i,k) of the time derivatives in equation i.
void time_coefficients(Session& s, int i, int neqn);
// Row i of the matrix RHO of an eigenvalue problem.
void rho_row(Session& s, int i, int neqn);

// A routine of another class that the library may name: its heading and
// the value it returns, "" for none.
struct EmptyRoutine {
  std::string_view heading;
  std::string_view value;
};
// "   dummy routines", then each routine with an empty body, in the routines
// stream.
void empty_routines(Output& s, std::span<const EmptyRoutine> routines);

// The opening of the user's postprocessor, in the routine its caller opened:
// its declarations (a template), parm8z, the library blocks, and its return
// on all processes but the first.
void postprocessor_declarations(Session& s, std::string_view declarations);
// The start of the postprocessor's commented-out example: the invitation to
// add code, the opening of talax.m and talax.rdm, the last saved set that
// holds a solution, and the first numbers of the data file. The example's
// loop takes `first_label`, its format the next one.
void plot_file_opening(Output& s, int first_label = 78753);

// The example's loop over the saved solutions that hold one: each time,
// then every value of uout, the equation outermost, then the value number,
// then the point indices. The point loops take the labels from
// `first_label` (the innermost) outward, the value, equation and time loops
// the next ones, and the real format the label after those.
struct SolutionLoops {
  int first_label;
  int values;                                // value numbers per unknown
  std::span<const std::string_view> points;  // "i=0,np1", "j=0,np2": outermost first
  std::string_view subscript;                // the point indices of uout: "i,j"
};
void plot_file_solutions(Output& s, const SolutionLoops& f);

}  // namespace talax
