#include "classes/zerod/gen0d.h"

#include <ostream>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/writer.h"
#include "steps/frame.h"
#include "classes/zerod/gen0d_text.h"
#include "steps/problem_type.h"
#include "steps/steps.h"

namespace talax {

namespace {

using namespace gen0d_text;

struct Run {
  Session& s;
  ProblemSettings p;
  int v = 0;
  bool fdiff = false;
  bool eigen() const { return p.type == ProblemType::eigen; }
  bool transient() const { return p.type == ProblemType::transient; }
};

void integral_step(Run& r) {
  Session& s = r.s;
  s.streams.select(Stream::body);
  mess(s, 0, 28);
  const int nint = iread(s, "NINT", 0, 20);
  s.streams.select(Stream::routines);
  integrals(s, {nint, 29 + r.v, "the integrals", "INTEGRAL", 1, false});
  s.streams.select(Stream::body);
  text(s, "nbint = 0");
  s.streams.select(Stream::routines);
}

void pdes8z(Run& r) {
  Session& s = r.s;
  const int neqn = r.p.neqn;
  s.streams.select(Stream::routines);
  open_routine(s, "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)");
  size_parameter(s, "neqnmx", 99);
  if (r.eigen()) size_parameter(s, "NEQN", neqn);
  com(s, 2, "   un8z(1,I) hold the (rarely used) values");
  com(s, 2, "   of UI from the previous iteration or time step");
  text(s, "common /dqsv4x/un8z(3,neqnmx)");
  text(s, s.dbl ? "double precision uu8z(3,neqnmx)" : "real uu8z(3,neqnmx)");
  if (r.eigen() && neqn > 1) text(s, "dimension rho(neqn,neqn)");
  parm8z(s);
  unknown_block(s, 1);
  text(s, "                    if (i8z.eq.0) then");
  text(s, "yd8z = 0.0");
  integral_step(r);
  text(s, "                    else");
  mess(s, 0, (r.eigen() ? 33 : r.transient() ? 41 : 37) + r.v);
  iadd(s, 2, "these coefficients");
  text(s, "          if (j8z.eq.0) then");
  text(s, "yd8z = 0.0");
  for (int i = 1; i <= neqn; ++i) {
    if (r.transient()) time_coefficients(s, i, neqn, true);
    gui(s);
    vecfun(s, "F", i, neqn, i, "yd8z", Kind::required, "i8z");
    if (r.eigen()) rho_row(s, i, neqn, true);
  }
  if (r.eigen()) text(s, "call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)");
  text(s, "          else");
  if (!r.p.linear && !r.fdiff) {
    for (int i = 1; i <= neqn; ++i) {
      for (int k = 1; k <= neqn; ++k) {
        matfun(s, "F", i, neqn, s.names.unknowns[k - 1], i, 3 * k - 2, "yd8z", false);
      }
    }
  }
  emit(s, {{Fixed::text, "          endif"},
           {Fixed::text, "                    endif"},
           {Fixed::text, "return"},
           {Fixed::text, "end"}});
}

void u8z(Run& r) {
  Session& s = r.s;
  open_routine(s, "function u8z(i8z,x8z,t0)");
  parm8z(s);
  text(s, r.eigen() ? "u8z = dqsvxx()" : "u8z = 0.0");
  if (r.p.type == ProblemType::steady && r.p.linear) {
    s.streams.select(Stream::body);
    text(s, "lsqfit = .false.");
    text(s, "RESTRT = .FALSE.");
  } else {
    mess(s, 0, r.eigen() ? 45 : r.transient() ? 47 : 46);
    iadd(s, 3, "the initial values");
    for (int i = 1; i <= r.p.neqn; ++i) {
      if (!r.eigen()) gui(s);
      vecfun(s, s.names.unknowns[i - 1] + "0", 0, 1, i, "u8z", r.eigen() ? Kind::keeps_default : Kind::default_zero,
             "i8z");
    }
    s.streams.select(Stream::body);
    text(s, "lsqfit = .false.");
    mess(s, 0, 48);
    text(s, ifyes(s) ? "RESTRT = .TRUE." : "RESTRT = .FALSE.");
  }
  text(s, "gridid = .true.");
  s.streams.select(Stream::routines);
  text(s, "return");
  text(s, "end");
  s.streams.select(Stream::body);
  text(s, "iperdc = 0");
}

void pmod8z(Run& r) {
  Session& s = r.s;
  s.streams.select(Stream::routines);
  open_routine(s, "subroutine pmod8z(x8z,t,uu8z,uprint,uxp8z)");
  text(s, "dimension uu8z(3,*),uprint(*),uxp8z(*)");
  text(s, "common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)");
  parm8z(s);
  unknown_block(s, 1);
  mess(s, 0, 49 + r.v);
  iadd(s, 3, "these variables");
  com(s, 2, "   DEFINE UPRINT(*) HERE:");
  for (int i = 1; i <= r.p.neqn; ++i) {
    s.screen << "      Replace " << s.names.unknowns[i - 1] << " for postprocessing?\n";
    invec(s, "UPRINT", i, i, Blank::keeps_default);
  }
  text(s, "return");
  text(s, "end");
}

void output_choices(Run& r) {
  Session& s = r.s;
  for (;;) {
    mess(s, 1, 54);
    const int choice = iread(s, " ", 0, r.transient() ? 2 : 1);
    if (choice == 0) return;
    com(s, 2, choice == 1 ? "   *******TABULAR OUTPUT" : "   *******LINE PLOTS");
    mess(s, 0, 55 + r.v);
    iread(s, "IVAR", 1, r.p.neqn);
    if (choice == 1) {
      mess(s, 0, 59);
      text(s, "TITLE = ' '");
      instr(s, "TITLE", Blank::keeps_default);
      text(s, "call dqsv1f(tout8z,uout(1,ivar,0),nsave,neqn,title)");
      continue;
    }
    com(s, 2, "   T IS VARIABLE");
    text(s, "ics8z = 2");
    mess(s, 0, 60);
    text(s, "UMIN = 0.0");
    text(s, "UMAX = 0.0");
    invar(s, "UMIN", Blank::keeps_default);
    invar(s, "UMAX", Blank::keeps_default);
    mess(s, 0, 59);
    text(s, "TITLE = ' '");
    instr(s, "TITLE", Blank::keeps_default);
    text(s, "is8z = 0");
    text(s, "ix8z = 0");
    text(s, "call dqsvzp(ics8z,2*ivar-1,tout8z,nsave,xout8z,0,uout,neqn,title,umin,umax,ix8z,is8z)");
  }
}

void dummies_and_postpr(Session& s) {
  s.streams.select(Stream::routines);
  empty_routines(s, kDummies);
  open_routine(s, "subroutine postpr(tout,nsave,uout,neqn)");
  emit(s, kPostprocessorHead);
  parm8z(s);
  postprocessor_commons(s);
  emit(s, kPostprocessorWhat);
  plot_file_opening(s);
  emit(s, kPostprocessorSolution);
}

}  // namespace

void gen0d(Session& s) {
  Run r{s, {}};
  frame_start(s, "*** 0D PROBLEM SOLVED ***");
  emit(s, kDeclarations);
  const int loop = problem_loop_head(s);
  mess(s, 0, 9);
  gui(s);
  globp(s, kNames, kGlobalCounts, kProgramNames);
  block_level_question(s);
  com(s, 2, " ");
  text(s, "xgrid(1) = 0.0");
  r.p = problem_type_block(s, BlockVariant::zero_d);
  mess(s, 1, 26);
  UnknownRules rules{kRoutineNames, {}, {}};
  if (r.eigen()) rules.extra.push_back("rho");
  varnam(s, kNames, kUnknownCounts, r.p.neqn, rules);
  r.v = r.p.variant();
  r.fdiff = fdiff_question(s, r.p);
  pdes8z(r);
  u8z(r);
  pmod8z(r);
  s.streams.select(Stream::head);
  text(s, "parameter (nxgrid = 1)");
  work_array_sizes(s);
  s.streams.select(Stream::body);
  text(s, "npts8z = 1");
  text(s, "xout8z(0) = 0.0");
  saved_solutions(s, r.p);
  emit(s, kWorkspaceAndSolver);
  convergence_tests(s, r.p, loop);
  emit(s, kPostprocessorCall);
  output_choices(r);
  dummies_and_postpr(s);
  frame_end(s, loop);
}

}  // namespace talax
