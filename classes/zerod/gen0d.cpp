/*
 * Asks the user about a system of equations with no space variable and prints the Fortran program
 * that solves it while the answers arrive. The main function opens the program frame, fixes the
 * problem type and the names of the unknowns, and then has one helper write each problem routine.
 * The session and the problem settings travel together through these helpers, so the settings must
 * be filled in before the first routine is written. Output choices, the remaining routines and the
 * closing of the frame come last.
 */
#include "classes/zerod/gen0d.h"

#include <ostream>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "dialogue/messages.h"
#include "classes/zerod/gen0d_text.h"
#include "output/printer.h"
#include "steps/problem_type.h"
#include "steps/equations.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/array_sizes.h"
#include "steps/empty_routines.h"
#include "steps/plot_file.h"
#include "steps/solver_settings.h"
#include "steps/unknown_copies.h"

namespace talax {

namespace {

using namespace gen0d_text;

struct Run {
  Session& s;
  ProblemSettings p;
};

void pdes8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, kEquationHeading);
  equation_head(s, r.p, kEquationHead);
  {
    // This class marks neither the number of integrals nor the integrals.
    const Unmarked unmarked(s.out);
    integral_branch(s, r.p.variant(), kIntegrals);
  }
  coefficients(s, r.p, r.p.derivatives(), kEquations);
}

// Called in the body stream, which receives "iperdc = 0" after the function.
void u8z(Run& r) {
  Session& s = r.s;
  initial_values(s, r.p, kInitialValues);
  text(s.out, "iperdc = 0");
}

// The replaced quantities are named after the unknowns alone, so the callback ignores its second
// index.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine pmod8z(x8z,t,uu8z,uprint,uxp8z)");
  print(s.out, R"(
      dimension uu8z(3,*),uprint(*),uxp8z(*)
)");
  print(s.out, library::kModifierIntegralsCommon);
  parm8z(s);
  unknown_block(s, 1);
  replacements(s, r.p.variant(), kReplacements, [&s](std::size_t j, std::size_t) { return s.names.unknowns[j]; });
}

// The heading of a section and the unknown it shows.
void output_variable(Run& r, std::string_view heading) {
  com(r.s.out, Style::plain, heading);
  mess(r.s, Show::both, msg::zerod::kOutputVariable[r.p.variant()]);
  // Must run before the lines that use ivar as an index into uout; with three equations the prompt
  // takes 1 to 3.
  iread(r.s, "IVAR", 1, r.p.neqn);
}

void table(Run& r) {
  output_variable(r, "   *******TABULAR OUTPUT");
  section_title(r.s);
  text(r.s.out, "call dqsv1f(tout8z,uout(1,ivar,0),nsave,neqn,title)");
}

// Against t, for a time-dependent problem only.
void line_plot(Run& r) {
  Session& s = r.s;
  output_variable(r, "   *******LINE PLOTS");
  print(s.out, R"(
C        T IS VARIABLE
      ics8z = 2
)");
  value_range(s, msg::kValueRange);
  section_title(s);
  // The variable's position counts through uout(2,neqn,0:nsave) in Fortran order, where element
  // (1,ivar) is number 2*ivar-1: unknown 3 gives 5.
  print(s.out, R"(
      is8z = 0
      ix8z = 0
      call dqsvzp(ics8z,2*ivar-1,tout8z,nsave,xout8z,0,uout,neqn,title,umin,umax,ix8z,is8z)
)");
}

// The sections write no loops.
constexpr MenuEntry<Run> kMenu[] = {{table, 0}, {line_plot, 0}};

// The count limits the menu to its leading entries, so the line plot must stay second to be left
// out when the problem is not time-dependent.
void output_choices(Run& r) { output_menu(r.s, r, msg::zerod::kOutputChoice, kMenu, r.p.transient() ? 2 : 1); }

void dummies_and_postpr(Session& s) {
  empty_routines(s.out, kDummies);
  postprocessor(s, {.heading = "subroutine postpr(tout,nsave,uout,neqn)",
                    .declarations = kPostprocessorHead,
                    .uout = kPostprocessorWhat,
                    .rest = kPostprocessorSolution});
}

}  // namespace

void gen0d(Session& s) {
  Run r{s, {}};
  frame_start(s, "*** 0D PROBLEM SOLVED ***");
  print(s.out, kDeclarations);
  print(s.out, library::kSolverCommons);
  print(s.out, library::kConvergenceCommon);
  print(s.out, library::kProblemCommon);
  text(s.out, "pi = 4.0*atan(1.d0)");
  // The value is kept because both the convergence tests and the end of the frame need it.
  const int loop = problem_loop_head(s);
  mess(s, Show::both, msg::zerod::kGlobals);
  gui(s.out);
  globp(s, kNames, kGlobalCounts, kProgramNames);
  block_level_question(s);
  print(s.out, R"(
C
      xgrid(1) = 0.0
)");
  // Replaces the empty settings given at the start; the number of equations, the variant and the
  // eigenvalue test are all read from here on.
  r.p = problem_type_block(s, BlockVariant::zero_d);
  mess(s, Show::screen, msg::zerod::kUnknowns);
  UnknownRules rules{kRoutineNames, {}, {}};
  if (r.p.eigen()) rules.extra.push_back("rho");
  varnam(s, kNames, kUnknownCounts, r.p.neqn, rules);
  r.p.fdiff = fdiff_question(s, r.p);
  pdes8z(r);
  u8z(r);
  pmod8z(r);
  {
    // The scope sends the parameter to the head stream and ends before the next prints, which
    // belong to the body.
    StreamScope to(s.out, Stream::head);
    text(s.out, "parameter (nxgrid = 1)");
    work_array_sizes(s.out);
  }
  print(s.out, R"(
      npts8z = 1
      xout8z(0) = 0.0
)");
  // uout(2,neqn,0:nsave), 2 * 99 * 2^31 reals at the most, is declared for
  // every NSAVE the prompt takes: it needs no limit.
  saved_solutions(s, r.p);
  print(s.out, kWorkspaceAndSolver);
  convergence_tests(s.out, r.p, loop);
  print(s.out, kPostprocessorCall);
  output_choices(r);
  dummies_and_postpr(s);
  frame_end(s, loop);
}

}  // namespace talax
