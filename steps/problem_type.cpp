/*
 * Asks for the problem type and writes the matching FORTRAN settings as the answers come in.
 * problem_type_block hands over to one of three functions by type, records whether the problem is
 * linear, and then asks for the number of equations in the head stream. Where a setting has a
 * default, its assignment is written before the question, so that a blank answer can leave it in
 * force; the order of these calls is therefore also the order of the generated statements.
 */
#include "steps/problem_type.h"

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "dialogue/messages.h"

namespace talax {

namespace {

struct Block {
  Session& s;
  BlockVariant variant;
  bool galerkin() const { return variant == BlockVariant::galerkin; }
  // The linearity question, and the LINEAR assignment where the class has one.
  bool linearity() const {
    mess(s, galerkin() ? Show::screen : Show::both, msg::kLinear);
    // The answer matters for the Galerkin classes too: it goes into ProblemSettings, and the
    // callers choose NOUPDT or NSTEPS by it.
    const bool linear = ifyes(s);
    if (!galerkin()) text(s.out, linear ? "LINEAR = .TRUE." : "LINEAR = .FALSE.");
    return linear;
  }
};

void eigenvalue(const Block& b) {
  Session& s = b.s;
  com(s.out, Style::plain, "   *******EIGENVALUE PROBLEM");
  mess(s, Show::both, msg::kEigenvalueProblem);
  paws(s);
  print(s.out, R"(
      ITYPE = 3
C
C      P8Z = 0.0
)");
  // Linearity is not asked here: the value is fixed, and problem_type_block sets p.linear to
  // match.
  if (!b.galerkin()) text(s.out, "linear = .true.");
  print(s.out, R"(
      t0 = 0.0
      dt = 1.0
      crankn = .false.
      noupdt = .true.
)");
  mess(s, Show::both, msg::kComplexEigenvalue);
  if (ifyes(s)) {
    text(s.out, "EVCMPX = .TRUE.");
    mess(s, Show::both, msg::kComplexEstimate);
    print(s.out, R"(
      EV0R = 0.0
      EV0I = 0.0
)");
    invar(s, "EV0R", Blank::keeps_default);
    invar(s, "EV0I", Blank::keeps_default);
  } else {
    text(s.out, "EVCMPX = .FALSE.");
    mess(s, Show::both, msg::kRealEstimate);
    // A real estimate needs no imaginary part, so EV0I is neither written nor asked in this
    // branch.
    text(s.out, "EV0R = 0.0");
    gui(s.out);
    invar(s, "EV0R", Blank::keeps_default);
  }
  mess(s, Show::both, msg::kEigenvalueSteps);
  text(s.out, "NSTEPS = 25");
  invar(s, "NSTEPS", Blank::keeps_default);
}

bool time_dependent(const Block& b) {
  Session& s = b.s;
  print(s.out, R"(
C        *******TIME-DEPENDENT PROBLEM
      itype = 2
)");
  mess(s, Show::both, msg::kTimeInterval);
  text(s.out, "T0 = 0.0");
  // Keeps the recorded constants in step with the T0 = 0.0 just written, since a blank answer
  // below leaves that value standing.
  s.constants.set_main({"T0", {}}, *assigned(Value::of_real(0), implicit_type("T0", s.out.dbl)));
  gui(s.out);
  invar(s, "T0", Blank::keeps_default);
  gui(s.out);
  // No assignment of TF comes before this, so a blank answer would leave it without a value.
  invar(s, "TF", Blank::refused);
  const bool linear = b.linearity();
  mess(s, Show::both, msg::kAdaptive);
  const bool adaptive = ifyes(s);
  gui(s.out);
  if (adaptive) {
    print(s.out, R"(
      ADAPT = .TRUE.
      TOLER(1) = 0.01
)");
    invar(s, "TOLER(1)", Blank::keeps_default);
    // With adaptive steps NOUPDT is .FALSE. even for a linear problem, so the explanation goes to
    // the program alone and no question follows.
    if (linear) mess(s, Show::program, msg::kNoUpdate);
    text(s.out, "NOUPDT = .FALSE.");
    mess(s, Show::both, msg::kAdaptiveSteps);
  } else {
    print(s.out, R"(
      ADAPT = .FALSE.
      TOLER(1) = 0.01
)");
    // Only a linear problem with fixed steps is offered the choice of NOUPDT; a nonlinear one gets
    // .FALSE. unasked.
    if (linear) {
      mess(s, Show::both, msg::kNoUpdate);
      const bool noupdt = ifyes(s);
      gui(s.out);
      text(s.out, noupdt ? "NOUPDT = .TRUE." : "NOUPDT = .FALSE.");
    } else {
      text(s.out, "NOUPDT = .FALSE.");
    }
    mess(s, Show::both, msg::kTimeSteps);
  }
  gui(s.out);
  invar(s, "NSTEPS", Blank::refused);
  // Comes after T0, TF and NSTEPS because it computes from all three. The max keeps NSTEPS = 0
  // from dividing by zero; T0 = 0, TF = 1 and NSTEPS = 50 give dt = 0.02.
  text(s.out, "dt = (tf-t0)/max(nsteps,1)");
  mess(s, Show::both, b.variant == BlockVariant::zero_d ? msg::kCrankNicolsonZeroD : msg::kCrankNicolson);
  text(s.out, ifyes(s) ? "CRANKN = .TRUE." : "CRANKN = .FALSE.");
  return linear;
}

bool steady_state(const Block& b) {
  Session& s = b.s;
  com(s.out, Style::plain, "   *******STEADY-STATE PROBLEM");
  print(s.out, R"(
      itype = 1
      t0 = 0.0
      dt = 1.0
      crankn = .false.
      noupdt = .false.
)");
  const bool linear = b.linearity();
  // Newton's method solves a linear system in one iteration, so the count is fixed at 1 and asked
  // only for a nonlinear problem.
  if (linear) {
    print(s.out, R"(
C        Number of Newton iterations
      NSTEPS = 1
)");
  } else {
    mess(s, Show::both, msg::kNewtonIterations);
    text(s.out, "NSTEPS = 15");
    invar(s, "NSTEPS", Blank::keeps_default);
  }
  return linear;
}

}  // namespace

ProblemSettings problem_type_block(Session& s, BlockVariant variant) {
  const Block b{s, variant};
  ProblemSettings p;
  mess(s, Show::screen, msg::kProblemType);
  // The cast relies on the limits 1 to 3 matching the values of ProblemType; change the two
  // together.
  p.type = static_cast<ProblemType>(iread(s, " ", 1, 3));
  switch (p.type) {
    case ProblemType::eigen:
      eigenvalue(b);
      p.linear = true;
      break;
    case ProblemType::transient:
      p.linear = time_dependent(b);
      break;
    case ProblemType::steady:
      p.linear = steady_state(b);
      break;
  }
  // Opened only after the settings above are written, so that they stay in the body stream; the
  // scope lasts to the end of the function.
  StreamScope to(s.out, Stream::head);
  mess(s, Show::both, msg::kEquationCount);
  p.neqn = inparm(s, "NEQN", 1, 99);
  return p;
}

}  // namespace talax
