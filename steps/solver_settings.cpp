/*
 * Settles what surrounds the solver call of the Fortran program being written: differencing, saved
 * solutions and convergence tests. The problem type decides in each case whether a line is
 * written, a question asked or neither. The tests after the call are written as comments, except
 * for the eigenvalue jump, which is active.
 */
#include "steps/solver_settings.h"

#include <string>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/messages.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/output.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

bool fdiff_question(Session& s, const ProblemSettings& p, bool differenced) {
  bool fdiff = false;
  // A linear problem gets .FALSE. and a nonlinear one with `differenced` gets .TRUE., both without
  // a question; only the remaining nonlinear problems leave the choice to the user.
  if (!p.linear && differenced) {
    fdiff = true;
  } else if (!p.linear) {
    mess(s, Show::both, msg::kFiniteDifferences);
    fdiff = ifyes(s);
  }
  text(s.out, fdiff ? "FDIFF = .TRUE." : "FDIFF = .FALSE.");
  return fdiff;
}

void saved_solutions(Session& s, const ProblemSettings& p, const IntegerCheck& fits) {
  if (p.transient()) {
    StreamScope to(s.out, Stream::head);
    mess(s, Show::both, msg::kSavedSolutions);
    inparm_where(s, "NSAVE", 1, 10000, fits);
    return;
  }
  {
    StreamScope to(s.out, Stream::head);
    text(s.out, "PARAMETER (NSAVE = 1)");
  }
  print(s.out, R"(
C        SOLUTION SAVED EVERY NOUT ITERATIONS
      NOUT = NSTEPS
)");
}

void convergence_tests(Output& s, const ProblemSettings& p, int loop_label, const ConvergenceForm& f) {
  const std::string l = ifmt(loop_label, 5);
  if (p.eigen()) {
    if (f.jump_first) line(s, "      if (itype.eq.4) go to $l$", {{"l", l}});
    com(s, Style::plain, "   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED");
    line(s, "C      $test$$l$", {{"test", std::string(f.eigen_test)}, {"l", l}});
  } else if (p.steady() && !p.linear) {
    com(s, Style::plain, "   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED");
    line(s, "C      IF (.NOT.NCON8Z) GO TO $l$", {{"l", l}});
  }
}

}  // namespace talax
