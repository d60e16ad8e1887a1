#include "classes/oned/oned.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "steps/frame.h"
#include "steps/output_pieces.h"
#include "steps/steps.h"
#include "classes/oned/oned_names.h"
#include "classes/oned/oned_text.h"

namespace talax::oned {

using namespace oned_text;

namespace {

bool transient(const ProblemSettings& p) { return p.type == ProblemType::transient; }
bool eigen(const ProblemSettings& p) { return p.type == ProblemType::eigen; }
int neqn_of(const Session& s) { return static_cast<int>(s.names.unknowns.size()); }

// The first and the last grid line must be given, those between keep the
// library's spacing on RETURN.
void x_grid(Session& s, const Grid& f) {
  const auto marker = [&] {
    if (f.markers) gui(s);
  };
  mess(s, 0, f.message);
  text(s, "call dqsvwx(xgrid,nxgrid,0)");
  s.streams.select(Stream::head);
  com(s, 1, "NXGRID = number of X-grid lines");
  marker();
  const int nxgrid = inparm(s, "NXGRID", f.min_lines, 10000);
  s.streams.select(Stream::body);
  com(s, 2, "   XGRID DEFINED");
  marker();
  invar(s, "XGRID(1)", Blank::refused);
  invec(s, "XGRID", 2, nxgrid - 1, Blank::keeps_default);
  marker();
  invar(s, "XGRID(NXGRID)", Blank::refused);
  text(s, "call dqsvwx(xgrid,nxgrid,1)");
}

// The output points: NX + 1 points evenly from XA to XB, or for NX <= 0
// |NX| + 1 points that a user block defines.
void output_grid(Session& s) {
  s.streams.select(Stream::head);
  mess(s, 0, 115);
  const int nx = iread(s, " ", -10000, 10000);
  const long long points = nx > 0 ? nx : -static_cast<long long>(nx);
  line(s, "      PARAMETER (NX = $nx$)", {{"nx", ifmt(points, 10)}});
  s.streams.select(Stream::body);
  if (nx > 0) {
    mess(s, 0, 117);
    emit(s, kEvenOutputGrid);
    invar(s, "XA", Blank::keeps_default);
    invar(s, "XB", Blank::keeps_default);
    text(s, "call dqsvx1(nx,xa,xb,hx8z,xout8z,npts8z)");
  } else {
    text(s, "npts8z = nx+1");
    mess(s, 0, 116);
    iadd(s, 0, " ");
  }
}

// The output variable of a section: an unknown (odd IVAR) or its second
// quantity (even IVAR), equation by equation.
void output_variable(Session& s, std::string_view heading, int message) {
  com(s, 2, heading);
  mess(s, 0, message);
  iread(s, "IVAR", 1, 2 * neqn_of(s));
}

// The range of a plot's values, then its title.
void range_and_title(Session& s, int range_message) {
  value_range(s, range_message);
  section_title(s);
}

void section_loop_end(Session& s, int label) { line(s, "$l$ continue", {{"l", ifmt(label, 5)}}); }

void tabular_output(Session& s, const ProblemSettings& p, int ivar_message) {
  output_variable(s, "   *******TABULAR OUTPUT", ivar_message);
  text(s, "ivara8z = mod(ivar-1,2)+1");
  text(s, "ivarb8z = (ivar-1)/2+1");
  saved_sets(s, p);
  section_title(s);
  const int label = state(s);
  text(s, "call dqsvrx(tout8z,nsave,iset1,iset2,isinc)");
  line(s, "      do $l$ is8z=iset1,iset2,isinc", {{"l", ifmt(label, 5)}});
  text(s, "call dqsv1d(xout8z,uout(0,ivara8z,ivarb8z,is8z),npts8z,title,tout8z(is8z))");
  section_loop_end(s, label);
}

// Kind 1 plots against x, one curve per saved set; kind 2 (time-dependent
// problems only) against t, one curve per chosen point XCROSS.
void line_plots(Session& s, const ProblemSettings& p, int ivar_message) {
  output_variable(s, "   *******LINE PLOTS", ivar_message);
  mess(s, 1, 124);
  const bool against_x = iread(s, " ", 1, transient(p) ? 2 : 1) == 1;
  if (against_x) {
    com(s, 2, "   X IS VARIABLE");
    text(s, "ics8z = 1");
    saved_sets(s, p);
  } else {
    com(s, 2, "   T IS VARIABLE");
    text(s, "ics8z = 2");
    mess(s, 0, 125);
    const int nxvals = iread(s, "NXVALS", 1, 100);
    invec(s, "XCROSS", 1, nxvals, Blank::refused);
  }
  com(s, 2, " ");
  text(s, "alow = amin8z(ivar)");
  text(s, "ahigh = amax8z(ivar)");
  range_and_title(s, 126);
  const int label = state(s);
  if (against_x) {
    text(s, "call dqsvrx(tout8z,nsave,iset1,iset2,isinc)");
    line(s, "      do $l$ is8z=iset1,iset2,isinc", {{"l", ifmt(label, 5)}});
  } else {
    text(s, "is8z = 0");
    line(s, "      do $l$ ixv8z=1,nxvals", {{"l", ifmt(label, 5)}});
    text(s, "call dqsvzy(xcross(ixv8z),xout8z,nx,ix8z)");
  }
  text(s, "call dqsvzp(ics8z,ivar,tout8z,nsave,xout8z,nx,uout,neqn,title,umin,umax,ix8z,is8z)");
  section_loop_end(s, label);
}

void surface_plot(Session& s, int ivar_message) {
  output_variable(s, "   *******SURFACE PLOT", ivar_message);
  view_angles(s);
  range_and_title(s, 60);
  text(s, "call dqsvzd(xout8z,tout8z,uout,nx,nsave,title,neqn,ivar,vlon,vlat,umin,umax)");
}

// Output sections until the answer 0.
void output_options(Session& s, const ProblemSettings& p, int ivar_message) {
  for (;;) {
    mess(s, 1, 118);
    switch (iread(s, " ", 0, transient(p) ? 3 : 2)) {
      case 0:
        return;
      case 1:
        tabular_output(s, p, ivar_message);
        break;
      case 2:
        line_plots(s, p, ivar_message);
        break;
      default:
        surface_plot(s, ivar_message);
        break;
    }
  }
}

// The user's postprocessor, with an example that writes the output points
// and every saved set into talax.rdm.
void postprocessor(Session& s, const Postprocessor& f) {
  open_routine(s, "subroutine postpr(tout,nsave,xout,nx,uout,neqn)");
  emit(s, kPostprocessorDimensions);
  parm8z(s);
  postprocessor_commons(s);
  com(s, 2, f.uout_first);
  com(s, 2, f.uout_second);
  emit(s, kPostprocessorWhere);
  plot_file_opening(s);
  emit(s, kPostprocessorPoints);
  plot_file_solutions(s, {.first_label = 78756, .values = 2, .points = kPostprocessorIndex, .subscript = "i"});
  com(s, 2, "  ******* WRITE talax.m ");
  com(s, 3, f.plot_script);
  emit(s, kEnd);
}

// Functions of x whose values the library interpolates from a data file.
void x_table_functions(Session& s, const Closing& f) {
  const auto reserved = joined({oned_names::kShared, f.program_names, oned_names::kTableFunction});
  table_functions(s, {.intro_message = 129,
                      .nwork_message = 130,
                      .nwork_min = 5,
                      .fname_message = 131,
                      .args = "(x)",
                      .value = " = dqsv1e(fname,iset,work,nwork,kdeg,x)",
                      .let2 = f.let2,
                      .reserved = reserved});
}

}  // namespace

int open_program(Session& s, const Program& f, const Globals& globals, const Grid& grid) {
  frame_start(s, f.title);
  if (f.delta_limit > 0) {
    s.streams.select(Stream::head);
    size_parameter(s, "ndelmx", f.delta_limit);
    s.streams.select(Stream::body);
  }
  text(s, f.dimensions);
  emit(s, kDeclarations);
  text(s, f.logicals);
  emit(s, kCommonsToTolerances);
  if (!f.delta_common.empty()) text(s, f.delta_common);
  emit(s, kCommonsToWork);
  if (!f.periodic_common.empty()) text(s, f.periodic_common);
  emit(s, kCommonsLast);
  const int loop = problem_loop_head(s);
  mess(s, 0, globals.message);
  if (globals.markers) gui(s);
  globp(s, globals.names, globals.counts, joined({oned_names::kShared, globals.program_names}));
  block_level_question(s);
  x_grid(s, grid);
  return loop;
}

void open_sized_routine(Session& s, std::string_view heading, std::span<const Fixed> declarations) {
  s.streams.select(Stream::routines);
  open_routine(s, heading);
  size_parameter(s, "neqnmx", 99);
  emit(s, declarations);
}

void name_unknowns(Session& s, const Unknowns& f, int neqn, std::vector<std::string> extra) {
  mess(s, 1, f.message);
  varnam(s, f.names, f.counts, neqn, UnknownRules{f.routine_names, std::move(extra), f.suffixes});
}

void work_arrays(Session& s) {
  s.streams.select(Stream::head);
  work_array_sizes(s);
  text(s, "PARAMETER (NXP8Z=1001,KDEG8Z=1)");
}

void equation_head(Session& s, const ProblemSettings& p, const EquationHead& f) {
  s.streams.select(Stream::routines);
  open_routine(s, f.heading);
  size_parameter(s, "neqnmx", 99);
  if (eigen(p)) size_parameter(s, "NEQN", p.neqn);
  if (f.delta_limit > 0) size_parameter(s, "ndelmx", f.delta_limit);
  emit(s, f.commons);
  text(s, std::string(s.dbl ? "double precision " : "real ") + std::string(f.real_names));
  if (eigen(p) && p.neqn > 1) text(s, "dimension rho(neqn,neqn)");
  parm8z(s);
  unknown_block(s, f.rows);
}

void close_program(Session& s, const ProblemSettings& p, int loop_label, const Closing& f) {
  output_grid(s);
  saved_solutions(s, p);
  text(s, f.solver.sizing);
  emit(s, kWorkspace);
  text(s, f.solver.call);
  text(s, "deallocate (iwrk8z,rwrk8z)");
  convergence_tests(s, p, loop_label);
  emit(s, kRestartAndPostprocessor);
  output_options(s, p, f.ivar_message + p.variant());
  s.streams.select(Stream::routines);
  empty_routines(s, f.dummies);
  postprocessor(s, f.postprocessor);
  frame_end(s, loop_label, [&f](Session& session) { x_table_functions(session, f); });
}

}  // namespace talax::oned
