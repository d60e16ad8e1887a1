#include "classes/oned/oned.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "dialogue/messages.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/array_sizes.h"
#include "steps/empty_routines.h"
#include "steps/output_limits.h"
#include "steps/plot_file.h"
#include "steps/solver_settings.h"
#include "classes/oned/oned_names.h"
#include "classes/oned/oned_text.h"

namespace talax::oned {

using namespace oned_text;

namespace {

int neqn_of(const Session& s) { return static_cast<int>(s.names.unknowns.size()); }

// The first and the last grid line must be given, those between keep the
// library's spacing on RETURN.
void x_grid(Session& s, const Grid& f) {
  mess(s, Show::both, f.message);
  text(s.out, "call dqsvwx(xgrid,nxgrid,0)");
  int nxgrid = 0;
  {
    StreamScope to(s.out, Stream::head);
    com(s.out, Style::box, "NXGRID = number of X-grid lines");
    gui(s.out);
    nxgrid = inparm(s, "NXGRID", f.min_lines, 10000);
  }
  com(s.out, Style::plain, "   XGRID DEFINED");
  gui(s.out);
  invar(s, "XGRID(1)", Blank::refused);
  invec(s, "XGRID", 2, nxgrid - 1, Blank::keeps_default);
  gui(s.out);
  invar(s, "XGRID(NXGRID)", Blank::refused);
  text(s.out, "call dqsvwx(xgrid,nxgrid,1)");
}

// The output points: NX + 1 points evenly from XA to XB, or for NX <= 0
// |NX| + 1 points that a user block defines. Returns their number.
//
// NX needs no limit of its own: with the most unknowns and the fewest saved
// sets uout(0:nx,2,neqn,0:nsave) stays far below what can be declared for
// any NX, so only NSAVE can make it too large.
long double output_grid(Session& s) {
  int nx = 0;
  long long intervals = 0;
  {
    StreamScope to(s.out, Stream::head);
    mess(s, Show::both, msg::oned::kOutputGrid);
    nx = iread(s, " ", -10000, 10000);
    intervals = nx > 0 ? nx : -static_cast<long long>(nx);
    line(s.out, "      PARAMETER (NX = $nx$)", {{"nx", ifmt(intervals, 10)}});
  }
  if (nx > 0) {
    mess(s, Show::both, msg::oned::kEvenPoints);
    print(s.out, kEvenOutputGrid);
    invar(s, "XA", Blank::keeps_default);
    invar(s, "XB", Blank::keeps_default);
    text(s.out, "call dqsvx1(nx,xa,xb,hx8z,xout8z,npts8z)");
  } else {
    text(s.out, "npts8z = nx+1");
    mess(s, Show::both, msg::oned::kOwnPoints);
    iadd(s, 0, " ");
  }
  return intervals + 1.0L;
}

// The output variable of a section: an unknown (odd IVAR) or its second
// quantity (even IVAR), equation by equation.
void output_variable(Session& s, std::string_view heading, MessageId message) {
  com(s.out, Style::plain, heading);
  mess(s, Show::both, message);
  iread(s, "IVAR", 1, 2 * neqn_of(s));
}

// The range of a plot's values, then its title.
void range_and_title(Session& s, MessageId range_message) {
  value_range(s, range_message);
  section_title(s);
}

void tabular_output(Session& s, const ProblemSettings& p, MessageId ivar_message) {
  output_variable(s, "   *******TABULAR OUTPUT", ivar_message);
  print(s.out, R"(
      ivara8z = mod(ivar-1,2)+1
      ivarb8z = (ivar-1)/2+1
)");
  saved_sets(s, p);
  section_title(s);
  saved_set_loop(s.out, "call dqsv1d(xout8z,uout(0,ivara8z,ivarb8z,is8z),npts8z,title,tout8z(is8z))");
}

// Kind 1 plots against x, one curve per saved set; kind 2 (time-dependent
// problems only) against t, one curve per chosen point XCROSS.
void line_plots(Session& s, const ProblemSettings& p, MessageId ivar_message) {
  output_variable(s, "   *******LINE PLOTS", ivar_message);
  mess(s, Show::screen, msg::oned::kPlotKind);
  const bool against_x = iread(s, " ", 1, p.transient() ? 2 : 1) == 1;
  if (against_x) {
    print(s.out, R"(
C        X IS VARIABLE
      ics8z = 1
)");
    saved_sets(s, p);
  } else {
    print(s.out, R"(
C        T IS VARIABLE
      ics8z = 2
)");
    mess(s, Show::both, msg::oned::kCrossingPoints);
    const int nxvals = iread(s, "NXVALS", 1, 100);
    invec(s, "XCROSS", 1, nxvals, Blank::refused);
  }
  print(s.out, R"(
C
      alow = amin8z(ivar)
      ahigh = amax8z(ivar)
)");
  range_and_title(s, msg::kScale);
  const int label = state(s.out);
  if (against_x) {
    saved_set_do(s.out, label);
  } else {
    text(s.out, "is8z = 0");
    loop_do(s.out, label, "ixv8z=1,nxvals");
    text(s.out, "call dqsvzy(xcross(ixv8z),xout8z,nx,ix8z)");
  }
  text(s.out, "call dqsvzp(ics8z,ivar,tout8z,nsave,xout8z,nx,uout,neqn,title,umin,umax,ix8z,is8z)");
  loop_end(s.out, label);
}

void surface_plot(Session& s, MessageId ivar_message) {
  output_variable(s, "   *******SURFACE PLOT", ivar_message);
  view_angles(s);
  range_and_title(s, msg::kValueRange);
  text(s.out, "call dqsvzd(xout8z,tout8z,uout,nx,nsave,title,neqn,ivar,vlon,vlat,umin,umax)");
}

// What the output sections work on.
struct Sections {
  Session& s;
  const ProblemSettings& p;
  MessageId ivar_message;
};

// The sections and the labels of their loops: a table or a line plot takes
// one, a surface plot none.
constexpr MenuEntry<Sections> kMenu[] = {
    {[](Sections& o) { tabular_output(o.s, o.p, o.ivar_message); }, 1},
    {[](Sections& o) { line_plots(o.s, o.p, o.ivar_message); }, 1},
    {[](Sections& o) { surface_plot(o.s, o.ivar_message); }, 0},
};

// Output sections until the answer 0; a surface plot for a time-dependent
// problem only.
void output_options(Session& s, const ProblemSettings& p, MessageId ivar_message) {
  Sections sections{s, p, ivar_message};
  output_menu(s, sections, msg::oned::kOutputChoice, kMenu, p.transient() ? 3 : 2);
}

// The user's postprocessor, with an example that writes the output points
// and every saved set into talax.rdm.
void postprocessor(Session& s, const Postprocessor& f) {
  Routine routine(s.out, "subroutine postpr(tout,nsave,xout,nx,uout,neqn)");
  postprocessor_declarations(s, kPostprocessorDimensions);
  com(s.out, Style::plain, f.uout_first);
  com(s.out, Style::plain, f.uout_second);
  print(s.out, kPostprocessorWhere);
  plot_file_opening(s.out);
  print(s.out, kPostprocessorPoints);
  plot_file_solutions(s.out, {.first_label = 78756, .values = 2, .points = kPostprocessorIndex, .subscript = "i"});
  com(s.out, Style::plain, "  ******* WRITE talax.m ");
  com(s.out, Style::statement, f.plot_script);
}

// Functions of x whose values the library interpolates from a data file.
void x_table_functions(Session& s, const Closing& f) {
  const auto reserved = joined({oned_names::kShared, f.program_names, oned_names::kTableFunction});
  table_functions(s, {.intro_message = msg::oned::kTableFunction,
                      .nwork_message = msg::oned::kTableWork,
                      .nwork_min = 5,
                      .fname_message = msg::oned::kTableFile,
                      .args = "(x)",
                      .value = " = dqsv1e(fname,iset,work,nwork,kdeg,x)",
                      .let2 = f.let2,
                      .reserved = reserved});
}

}  // namespace

int open_program(Session& s, const Program& f, const Globals& globals, const Grid& grid) {
  frame_start(s, f.title);
  if (f.delta_limit > 0) {
    StreamScope to(s.out, Stream::head);
    size_parameter(s.out, "ndelmx", f.delta_limit);
  }
  text(s.out, f.dimensions);
  print(s.out, kDeclarations);
  text(s.out, f.logicals);
  print(s.out, library::kSolverCommons);
  if (!f.delta_common.empty()) text(s.out, f.delta_common);
  print(s.out, library::kConvergenceCommon);
  print(s.out, kWorkCommons);
  if (!f.periodic_common.empty()) text(s.out, f.periodic_common);
  print(s.out, library::kProblemCommon);
  print(s.out, kCommonsLast);
  const int loop = problem_loop_head(s);
  mess(s, Show::both, globals.message);
  gui(s.out);
  globp(s, globals.names, globals.counts, joined({oned_names::kShared, globals.program_names}));
  block_level_question(s);
  x_grid(s, grid);
  return loop;
}

void sized_declarations(Output& out, std::string_view declarations) {
  size_parameter(out, "neqnmx", 99);
  print(out, declarations);
}

void name_unknowns(Session& s, const Unknowns& f, int neqn, std::vector<std::string> extra) {
  mess(s, Show::screen, f.message);
  varnam(s, f.names, f.counts, neqn, UnknownRules{f.routine_names, std::move(extra), f.suffixes});
}

void work_arrays(Output& out) {
  StreamScope to(out, Stream::head);
  work_array_sizes(out);
  text(out, "PARAMETER (NXP8Z=1001,KDEG8Z=1)");
}

void close_program(Session& s, const ProblemSettings& p, int loop_label, const Closing& f) {
  StreamScope body(s.out, Stream::body);
  // uout(0:nx,2,neqn,0:nsave) is a COMMON block of the main program: an
  // NSAVE for which it could not be declared is refused.
  const long double points = output_grid(s);
  saved_solutions(s, p,
                  [&](int nsave) { return unless(declarable(s.out, points * 2 * p.neqn * (nsave + 1.0L)), kNotDeclarable); });
  text(s.out, f.solver.sizing);
  print(s.out, kWorkspace);
  text(s.out, f.solver.call);
  text(s.out, "deallocate (iwrk8z,rwrk8z)");
  convergence_tests(s.out, p, loop_label);
  print(s.out, kRestartAndPostprocessor);
  output_options(s, p, f.ivar_message[p.variant()]);
  empty_routines(s.out, f.dummies);
  postprocessor(s, f.postprocessor);
  frame_end(s, loop_label, [&f](Session& session) { x_table_functions(session, f); });
}

}  // namespace talax::oned
