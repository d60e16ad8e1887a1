#include "classes/box/box.h"

#include <algorithm>
#include <ostream>

#include "classes/box/box_names.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/equations.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "steps/output_pieces.h"
#include "steps/array_sizes.h"
#include "steps/output_limits.h"
#include "steps/solver_settings.h"

namespace talax::box {

namespace {

std::string digit(int d) { return std::to_string(d); }

// The output points of a grid of NP1 by NP2 by NP3 intervals (NP3 = 0 in two
// dimensions, NP2 = NP3 = 0 for NP1 + 1 points of the user's).
long double output_points(int np1, int np2, int np3) {
  return (np1 + 1.0L) * (np2 + 1.0L) * (np3 + 1.0L);
}

void open_program(Run& r) {
  Session& s = r.s;
  frame_start(s, r.b.main.title);
  text(s.out, r.b.main.dimensions);
  print(s.out, R"(
C      dimension xres8z(nxp8z),yres8z(nyp8z),zres8z(nzp8z),
C     & ures8z(neqn,nxp8z,nyp8z,nzp8z)
      allocatable iwrk8z(:),rwrk8z(:)
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)
      character*40 title
      logical linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfit,fdiff,solid,econ8z,ncon8z,restrt,gridid
)");
  print(s.out, library::kSolverCommons);
  print(s.out, library::kConvergenceCommon);
  print(s.out, R"(
      common/dqsv45/ perdc(neqnmx)
)");
  print(s.out, library::kProblemCommon);
  print(s.out, R"(
      common/dqsv52/ nxa8z,nya8z,nza8z,kd8z
      common/dqsv53/ work8z(nxp8z*nyp8z*nzp8z+9)
      common/dqsv64/ amin8z(4*neqnmx),amax8z(4*neqnmx)
)");
  print(s.out, r.b.main.output_common);
  r.loop = problem_loop_head(s);
  mess(s, Show::both, r.b.main.globals);
  gui(s.out);
  globp(s, r.b.names.tables, r.b.names.global_counts, joined({box_names::kProgram, r.b.names.program}));
  block_level_question(s);
}

// The transformation X(P1,P2,P3), Y, Z: given with its derivatives
// (ITRANS = 3), given alone (ITRANS = -3), or one the library knows.
void transformation(Run& r) {
  Session& s = r.s;
  Routine tran8z(s.out, r.b.tran8z.heading);
  print(s.out, r.b.tran8z.common);
  parm8z(s);
  mess(s, Show::both, r.b.tran8z.itrans);
  r.itrans = iread_except(s, "ITRANS", -3, 3, r.b.tran8z.refused_itrans, "this class's transformations");
  // The prompts X =, Y = (and Z =) of the user's transformation: with ITRANS
  // 3 followed by their derivatives X1 =, ... (Box::full_map), with ITRANS -3
  // alone (Box::map_only). X, Y (and Z) are what the picture maps the grid to.
  std::vector<Expression> map;
  if (r.itrans == 3) {
    iadd(s, 3, r.b.full_map_subject());
    for (const std::string& name : r.b.full_map()) {
      if (name.empty()) {
        spacer(s);
      } else {
        Expression e = invar(s, name, Blank::refused);
        if (name.size() == 1) map.push_back(std::move(e));
      }
    }
  } else if (r.itrans == -3) {
    iadd(s, 3, r.b.map_only_subject());
    for (std::string_view name : r.b.map_only()) {
      gui(s.out);
      map.push_back(invar(s, name, Blank::refused));
    }
  }
  if (!map.empty()) {
    r.map.emplace(s);
    for (std::size_t d = 0; d < map.size(); ++d) r.map->add(std::string(r.b.map_only()[d]), map[d].line);
  }
  print(s.out, r.b.tran8z.tail);
}

void grid_calls(Run& r, int last) {
  for (int d = 1; d <= r.b.dims; ++d) {
    text(r.s.out, "call dqsvwx(p$d$grid,np$d$grid,$last$)", {{"d", digit(d)}, {"last", digit(last)}});
  }
}

// The grid lines of each direction: the first and (with more than one line)
// the last must be given, those between keep the library's spacing on RETURN.
void grids(Run& r) {
  Session& s = r.s;
  s.out.streams.select(Stream::body);
  mess(s, Show::both, r.b.grids.message);
  grid_calls(r, 0);
  for (int d = 1; d <= r.b.dims; ++d) {
    const std::string p = "P" + digit(d);
    const std::string count = "N" + p + "GRID";
    {
      StreamScope to(s.out, Stream::head);
      com(s.out, Style::box, "$count$ = number of $p$-grid lines", {{"count", count}, {"p", p}});
      gui(s.out);
      r.grid_lines[d - 1] = inparm(s, count, 1, 10000);
    }
    const int n = r.grid_lines[d - 1];
    com(s.out, Style::plain, "   $p$GRID DEFINED", {{"p", p}});
    gui(s.out);
    std::vector<Expression> answers{invar(s, p + "GRID(1)", Blank::refused)};
    for (Expression& e : invec(s, p + "GRID", 2, n - 1, Blank::keeps_default)) answers.push_back(std::move(e));
    gui(s.out);
    if (n > 1) answers.push_back(invar(s, p + "GRID(" + count + ")", Blank::refused));
    r.lines[d - 1] = grid_values(s, answers, p + "GRID", r.unknown);
  }
  print(s.out, r.b.grids.after);
  grid_calls(r, 1);
}

void unknowns(Run& r) {
  Session& s = r.s;
  mess(s, Show::screen, r.b.names.unknowns);
  std::vector<std::string> extra;
  if (r.p.eigen()) extra.push_back("rho");
  const auto reserved = joined({box_names::kRoutines, r.b.names.routines});
  varnam(s, r.b.names.tables, r.b.names.unknown_counts, r.neqn(),
         UnknownRules{reserved, extra, r.b.names.suffixes});
}

// The lines that copy values of each unknown out of uu8z.
void copy_unknowns(Run& r, std::span<const Copy> copies) {
  for (std::size_t j = 0; j < r.s.names.unknowns.size(); ++j) {
    for (const Copy& copy : copies) {
      line(r.s.out, "      $u$$piece$$slot$,$j$)",
           {{"u", r.s.names.unknowns[j]},
            {"piece", std::string(copy.piece)},
            {"slot", std::to_string(copy.slot)},
            {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
    }
  }
}

// Per unknown: the library call that gives its derivatives in X, Y (and Z),
// then, when `normal`, its normal derivative.
void derivatives_of_unknowns(Run& r, std::string_view call, std::string_view ends, bool normal) {
  for (const std::string& u : r.s.names.unknowns) {
    print(r.s.out, call, {{"u", u}, {"ends", std::string(ends)}});
    if (normal) print(r.s.out, r.b.point.normal_line, {{"u", u}});
  }
}

// The equations F = C * Ut (or F = lambda * RHO * U), their volume and
// boundary integrals, and their partial derivatives.
void pdes8z(Run& r) {
  Session& s = r.s;
  Routine pdes8z(s.out, r.b.pdes8z.heading);
  size_parameter(s.out, "neqnmx", 99);
  if (r.p.eigen()) size_parameter(s.out, "NEQN", r.neqn());
  print(s.out, R"(
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values
C        of UI,UI1,... from the previous iteration or time step
)");
  print(s.out, r.b.pdes8z.commons);
  text(s.out, "dimension uu8z(10,neqnmx)");
  if (r.p.eigen() && r.neqn() > 1) text(s.out, "dimension rho(neqn,neqn)");
  parm8z(s);
  print(s.out, r.b.point.after_parm8z);
  copy_unknowns(r, r.b.copies());
  print(s.out, r.b.point.point_call);
  print(s.out, r.b.point.normal_call);
  derivatives_of_unknowns(r, r.b.point.derivatives_call, "dvol,darea", true);
  integral_branch(s, r.p.variant(),
                  {.interior_message = r.b.pdes8z.integrals, .boundary_message = r.b.pdes8z.boundary_integrals});
  print(s.out, R"(
      if (kint8z.gt.0) yd8z = yd8z*dvol
      if (kint8z.lt.0) yd8z = yd8z*darea
)");
  static constexpr EquationFunction kF[] = {{"F", 1, 0, Kind::required}};
  const std::vector<Partial> f_partials = r.b.f_partials();
  coefficients(s, r.p, r.p.derivatives(),
               {.eigen_message = r.b.pdes8z.eigen,
                .steady_message = r.b.pdes8z.steady,
                .transient_message = r.b.pdes8z.transient,
                .functions = kF,
                .eigen_call = "call dqsvsx (yd8z,i8z,uu8z,un8z,rho,10,neqn)",
                .partials = f_partials});
}

void u8z(Run& r) {
  initial_values(r.s, r.p,
                 {.lsqfit = true,
                  .heading = r.b.u8z.heading,
                  .point = r.b.u8z.point,
                  .eigen_message = r.b.u8z.eigen,
                  .steady_message = r.b.u8z.steady,
                  .transient_message = r.b.u8z.transient,
                  .grid_message = msg::box::kSameGrid});
}

void periodicity(Run& r) {
  Session& s = r.s;
  s.out.streams.select(Stream::body);
  mess(s, Show::both, r.b.gb8z.periodicity);
  gui(s.out);
  r.iperdc = iread_except(s, "IPERDC", 0, r.b.iperdc_max(), r.b.refused_iperdc(), "this class's periodicities");
}

// The boundary conditions G = 0 on each face of the box: none to ask on the
// faces of a periodic direction (the library sets them) nor on those of a
// direction of one grid line.
void gb8z(Run& r) {
  Session& s = r.s;
  Routine gb8z(s.out, r.b.gb8z.heading);
  size_parameter(s.out, "neqnmx", 99);
  print(s.out, R"(
      dimension uu8z(10,neqnmx)
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values
C        of UI,UI1,... from the previous iteration or time step
)");
  print(s.out, r.b.gb8z.commons);
  parm8z(s);
  text(s.out, "none = dqsvlx(2)");
  print(s.out, r.b.point.after_parm8z);
  const std::vector<Copy> copies = r.b.copies();
  copy_unknowns(r, std::span(copies).first(r.b.gb_copies()));
  print(s.out, r.b.point.point_call);
  print(s.out, r.b.point.normal_call);
  derivatives_of_unknowns(r, r.b.gb8z.derivatives_call, "", true);
  text(s.out, "if (j8z.eq.0) gd8z = 0.0");
  mess(s, Show::both, r.b.gb8z.conditions[r.p.variant()]);
  const std::vector<Partial> g_partials = r.b.g_partials();
  for (int face = 1; face <= 2 * r.b.dims; ++face) {
    const int d = (face - 1) / 2;
    line(s.out, "            if (ifac8z.eq.$f$) then", {{"f", ifmt(face, 2)}});
    mess(s, Show::both, msg::box::kFace.choice(face));
    std::string_view note;
    if (Box::periodic(r.iperdc, d)) {
      s.screen << "\n   IPERDC = " << ifmt(r.iperdc, 1) << ", so periodic boundary conditions set automatically\n";
      paws(s);
      note = "   PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)";
    } else if (r.grid_lines[d] == 1) {
      s.screen << "\n   No boundary conditions required on this face\n";
      paws(s);
      note = "   NO BOUNDARY CONDITIONS REQUIRED ON THIS FACE";
    } else {
      iadd(s, 3, "the boundary conditions (on this face only)");
    }
    const bool asked = note.empty();
    boundary_functions(s, {.label = "G",
                           .kind = asked ? Kind::required : Kind::silent,
                           .derivatives = r.p.derivatives(),
                           .partials = g_partials,
                           .skip = !asked,
                           .note = note});
    text(s.out, "      endif");
  }
}

// The quantities saved for output in place of each unknown and its
// derivatives.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine pmod8z(s.out, r.b.pmod8z.heading);
  print(s.out, r.b.pmod8z.commons);
  parm8z(s);
  print(s.out, r.b.point.after_parm8z);
  copy_unknowns(r, r.b.copies());
  print(s.out, r.b.point.point_call);
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
    const std::string& u = s.names.unknowns[j];
    print(s.out, r.b.point.derivatives_call, {{"u", u}, {"ends", "dvol8z,dare8z"}});
    print(s.out, r.b.pmod8z.prints, {{"u", u}, {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
  }
  static constexpr std::string_view kSuffix[] = {"", "x", "y", "z"};
  replacements(s, r.p.variant(), {r.b.pmod8z.replacements, r.b.pmod8z.comment, r.b.replaced()},
               [&s](std::size_t j, std::size_t q) { return s.names.unknowns[j] + std::string(kSuffix[q]); });
}

void work_arrays(Run& r) {
  Session& s = r.s;
  s.out.streams.select(Stream::head);
  print(s.out, r.b.work.head);
  work_array_sizes(s.out);
  print(s.out, r.b.work.restart_sizes);
}

// The output points: a rectangular grid of NP1 by NP2 (by NP3) intervals
// over the bounds, or NP1 + 1 points that a user block defines (NP2 = 0).
void output_grid(Run& r) {
  Session& s = r.s;
  s.out.streams.select(Stream::head);
  mess(s, Show::both, r.b.output_grid.counts);
  // Each count is refused when the output arrays could no longer be declared
  // with the least of the counts still to come: one more point in P3, two
  // saved sets.
  const int np1 = inparm(s, "NP1", 1, 10000);
  const bool third = r.b.third_count();
  r.np2 = inparm_where(s, "NP2", 0, 10000,
                       [&](int n) {
                         return unless(r.output_fits(output_points(np1, n, third && n != 0 ? 1 : 0), 2), kNotDeclarable);
                       });
  int np3 = 0;
  if (third) {
    np3 = inparm_where(s, "NP3", r.np2 != 0 ? 1 : 0, r.np2 != 0 ? 10000 : 0,
                       [&](int n) { return unless(r.output_fits(output_points(np1, r.np2, n), 2), kNotDeclarable); });
  }
  r.points = output_points(np1, r.np2, np3);
  s.out.streams.select(Stream::body);
  if (r.np2 != 0) {
    mess(s, Show::both, r.b.output_grid.bounds);
    print(s.out, r.b.output_grid.defaults);
    for (std::string_view name : r.b.bounds()) invar(s, name, Blank::keeps_default);
    print(s.out, r.b.output_grid.call);
  } else {
    text(s.out, "npts8z = np1+1");
    mess(s, Show::both, r.b.output_grid.own_points);
    iadd(s, 0, " ");
    if (!r.b.output_grid.own_points_after.empty()) {
      print(s.out, r.b.output_grid.own_points_after, {{"l", ifmt(state(s.out), 5)}});
    }
  }
}

void solver(Run& r) {
  Session& s = r.s;
  print(s.out, R"(
      call dqsvqx(np1grid,np2grid,np3grid,isolve,neqn,ii8z,ir8z,iperdc)
      if (iiwk8z.gt.1) ii8z = iiwk8z
      if (irwk8z.gt.1) ir8z = irwk8z
C        *******allocate workspace
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))
C        *******DRAW GRID LINES?
      PLOT = .TRUE.
C        *******call pde solver
)");
  text(s.out, r.b.solver.call);
  text(s.out, "deallocate (iwrk8z,rwrk8z)");
  convergence_tests(s.out, r.p, r.loop, r.b.solver.convergence);
  print(s.out, R"(
C        *******read from restart file to array ures8z
C      call dqsvr3(1,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)
C        *******write array ures8z back to restart file
C      call dqsvr3(2,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)
C        *******call user-written postprocessor
)");
  print(s.out, r.b.solver.postprocessor_call);
  if (r.p.eigen() && !r.b.solver.convergence.jump_first) {
    line(s.out, "      if (itype.eq.4) go to $l$", {{"l", ifmt(r.loop, 5)}});
  }
}

void table_functions_of(Run& r) {
  const auto reserved =
      joined({box_names::kProgram, r.b.names.program, box_names::kFunction, r.b.functions.names});
  table_functions(r.s, {.intro_message = r.b.functions.intro,
                        .nwork_message = r.b.functions.nwork,
                        .nwork_min = r.b.functions.nwork_min,
                        .fname_message = msg::kDataFile,
                        .args = r.b.functions.args,
                        .value = r.b.functions.value,
                        .let2 = r.b.names.tables.let2,
                        .reserved = reserved});
}

}  // namespace

bool Run::output_fits(long double points, long double sets) const {
  return declarable(s.out, points * 4 * p.neqn * sets);
}

void output_variable(Run& r, MessageId message, int per, bool parts) {
  Session& s = r.s;
  mess(s, Show::both, message);
  iread(s, "IVAR", 1, per * r.neqn());
  if (!parts) return;
  text(s.out, "ivara8z = mod(ivar-1,$per$)+1", {{"per", digit(per)}});
  text(s.out, "ivarb8z = (ivar-1)/$per$+1", {{"per", digit(per)}});
}

void line_plots(Run& r, const LinePlots& f) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******1D CROSS-SECTION PLOTS");
  output_variable(r, f.ivar_message[r.p.variant()], f.per, f.ivar_parts);
  mess(s, Show::screen, f.choice_message);
  int offered = 0;
  for (const LineChoice& c : f.choices) {
    if (!c.time || r.p.transient()) ++offered;
  }
  const LineChoice& c = f.choices[iread(s, " ", 1, offered) - 1];
  com(s.out, Style::plain, c.comment);
  text(s.out, "ics8z = $k$", {{"k", std::to_string(c.ics)}});
  mess(s, Show::both, c.message);
  for (int d : c.constant) {
    const int count = iread(s, f.directions[d].count, 1, 100);
    invec(s, f.directions[d].values, 1, count, Blank::refused);
  }
  if (!c.time) saved_sets(s, r.p);
  value_range(r, f.range_head, msg::kScale);
  section_title(s);
  // One label per loop, drawn in order; the outermost loop takes the last.
  std::vector<int> labels(c.constant.size() + (c.time ? 0 : 1));
  for (int& l : labels) l = state(s.out);
  auto next = labels.rbegin();
  if (c.time) {
    text(s.out, "is8z = 0");
  } else {
    saved_set_do(s.out, *next++);
  }
  for (int d : c.constant) {
    loop_do(s.out, *next++, f.directions[d].loop);
  }
  for (int d : c.constant) text(s.out, f.directions[d].index);
  text(s.out, f.call);
  for (int l : labels) loop_end(s.out, l);
}

void value_range(Run& r, std::string_view head, MessageId message) {
  print(r.s.out, head);
  talax::value_range(r.s, message);
}

void generate(Session& s, const Box& b) {
  Run r(s, b);
  open_program(r);
  transformation(r);
  grids(r);
  mess(s, Show::both, msg::box::kSolver);
  iread(s, "ISOLVE", 1, 3);
  r.p = problem_type_block(s, BlockVariant::collocation);
  unknowns(r);
  r.p.fdiff = fdiff_question(s, r.p, r.itrans != 0);
  pdes8z(r);
  u8z(r);
  periodicity(r);
  gb8z(r);
  pmod8z(r);
  work_arrays(r);
  output_grid(r);
  saved_solutions(s, r.p, [&r](int nsave) { return unless(r.output_fits(r.points, nsave + 1.0L), kNotDeclarable); });
  solver(r);
  b.output(r);
  frame_end(s, r.loop, [&r](Session&) { table_functions_of(r); });
  if (s.choices.picture) s.picture = region_picture(r);
}

}  // namespace talax::box
