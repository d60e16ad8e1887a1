// The main program's settings around the solver call: FDIFF (whether the
// library differences the derivatives), NSAVE and NOUT (the saved
// solutions), and the tests after the call that skip the postprocessing of
// a problem that did not converge.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/answers.h"
#include "steps/problem_type.h"

namespace talax {

struct Output;
struct Session;

// Asks whether the library differences the derivatives (never for a linear
// problem) and writes FDIFF into the body stream. `differenced`: a nonlinear
// problem is differenced without a question (a transformation the library
// computes needs it).
bool fdiff_question(Session& s, const ProblemSettings& p, bool differenced = false);

// NSAVE for a time-dependent problem, else one saved solution every NSTEPS;
// called in the body stream. `fits` refuses an NSAVE whose output arrays
// could not be declared.
void saved_solutions(Session& s, const ProblemSettings& p,
                     const IntegerCheck& fits = [](int) { return std::nullopt; });

// The tests after the solver call that skip the postprocessing of a problem
// that did not converge. An eigenvalue problem first jumps past the
// postprocessing when the library says so (itype 4), unless the class does
// that after its postprocessor call.
struct ConvergenceForm {
  bool jump_first = true;
  std::string_view eigen_test = "IF (.NOT.ECON8Z) GO TO ";
};
void convergence_tests(Output& s, const ProblemSettings& p, int loop_label, const ConvergenceForm& f = {});

}  // namespace talax
