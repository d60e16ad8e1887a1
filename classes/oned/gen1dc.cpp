/*
 * Asks for a one-dimensional collocation problem and writes its Fortran program as the answers
 * come in. The main program is opened first, then the problem type and the names of the unknowns
 * are settled, and the routines for the equations, starting values, boundary conditions and
 * printed quantities follow. One Run carries the session and the answers from step to step. The
 * order is fixed by these answers: the boundary routine, for instance, needs the reply about
 * periodicity.
 */
#include "classes/oned/gen1dc.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "steps/problem_type.h"
#include "steps/solver_settings.h"
#include "steps/unknown_copies.h"
#include "classes/oned/gen1dc_text.h"
#include "classes/oned/oned.h"
#include "classes/oned/oned_names.h"
#include "classes/oned/oned_text.h"

namespace talax {

namespace {

using namespace gen1dc_text;

// Holds a reference to the session, which must outlive it; p stays at its defaults until the
// problem type has been asked.
struct Run {
  Session& s;
  ProblemSettings p;
  bool periodic = false;
};

// The equations F(x,t,U,Ux,Uxx) = C * Ut, their integrals, and their
// partial derivatives.
void pdes8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, kEquationHeading);
  oned::equation_head(s, r.p, kEquationHead);
  oned::integral_branch(s, r.p.variant(), kIntegrals);
  oned::coefficients(s, r.p, r.p.derivatives(), kEquations);
}

void periodicity(Run& r) {
  Session& s = r.s;
  // The answer belongs to the main program's body, not to the routines written before and after
  // it.
  StreamScope to(s.out, Stream::body);
  mess(s, Show::both, msg::gen1dc::kPeriodicity);
  gui(s.out);
  r.periodic = iread(s, "IPERDC", 0, 1) == 1;
}

// The boundary conditions G(x,t,U,Ux) = 0 at each end, or nothing to ask
// when the library sets periodic ones.
void gb8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)");
  oned::sized_declarations(s.out, kBoundaryHead);
  text(s.out, "$real$ none");
  parm8z(s);
  text(s.out, "none = dqsvlx(2)");
  unknown_block(s, 2);
  text(s.out, "if (j8z.eq.0) gd8z = 0.0");
  mess(s, Show::both, msg::gen1dc::kBoundary[r.p.variant()]);
  // Both ends get their own IF block on ifac8z, 1 and then 2, even when periodic conditions leave
  // nothing to ask.
  for (int end = 1; end <= 2; ++end) {
    line(s.out, "            if (ifac8z.eq.$l$) then", {{"l", ifmt(end, 2)}});
    mess(s, Show::both, msg::gen1dc::kEndpoint.choice(end));
    if (r.periodic) {
      s.screen << "\n   IPERDC = " << ifmt(1, 1) << ", so periodic boundary conditions set automatically\n";
      paws(s);
    } else {
      iadd(s, 3, "the boundary conditions (at this endpoint only)");
    }
    // With periodic conditions the call is still made, but silent and with skip set, so that the
    // note takes the place of the questions.
    oned::boundary_functions(s,
                             {.label = "G",
                              .kind = r.periodic ? Kind::silent : Kind::required,
                              .derivatives = r.p.derivatives(),
                              .partials = kBoundaryPartials,
                              .skip = r.periodic,
                              .note = r.periodic ? "   PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)" : ""});
    text(s.out, "      endif");
  }
}

// The quantities printed and saved in place of U and Ux.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine pmod8z(x,t,uu8z,uprint,uxprint)");
  print(s.out, kOutputModifierHead);
  print(s.out, library::kModifierIntegralsCommon);
  parm8z(s);
  unknown_block(s, 3);
  // q = 0 names the unknown itself and any other q its derivative: U, then Ux.
  oned::replacements(s, r.p.variant(), kReplacements,
                     [&s](std::size_t j, std::size_t q) { return s.names.unknowns[j] + (q ? "x" : ""); });
}

}  // namespace

void gen1dc(Session& s) {
  Run r{s, {}};
  // The label returned here is needed again by close_program, which ends what is opened now.
  const int loop =
      oned::open_program(s, kProgram, {msg::gen1dc::kGlobals, kNames, kGlobalCounts, oned_names::kCollocation},
                         {.message = msg::gen1dc::kGrid, .min_lines = 2});
  r.p = problem_type_block(s, BlockVariant::collocation);
  std::vector<std::string> extra;
  // An eigenvalue problem has rho as a further name, passed along when the unknowns are named.
  if (r.p.eigen()) extra.push_back("rho");
  oned::name_unknowns(
      s, {msg::gen1dc::kUnknowns, kNames, kUnknownCounts, oned_names::kCollocationRoutines, oned_names::kCollocationSuffixes},
      r.p.neqn, extra);
  // Must be settled before pdes8z and gb8z, which both consult r.p.derivatives().
  r.p.fdiff = fdiff_question(s, r.p);
  pdes8z(r);
  initial_values(s, r.p, kInitialValues);
  periodicity(r);
  gb8z(r);
  pmod8z(r);
  oned::work_arrays(s.out);
  oned::close_program(s, r.p, loop,
                      {kSolver, msg::gen1dc::kOutputVariable, kDummies, kPostprocessor, kNames.let2, oned_names::kCollocation});
}

}  // namespace talax
