/*
 * Writes a box class's main program around the user's answers. Text common to both classes stands
 * here as literals, and whatever differs is read from the row r.b. Output is split between a head
 * and a body stream, so that a count can be placed ahead of the statements using it even though
 * both are asked in one step. Answers needed later stay in Run: open_program() leaves the loop
 * label, grids() the lines for the picture, and output_grid() the number of points that limits the
 * saved sets.
 */
#include "classes/box/box_main_program.h"

#include <string>
#include <vector>

#include "classes/box/box_names.h"
#include "classes/box/box_row.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/array_sizes.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "steps/output_limits.h"
#include "steps/output_pieces.h"
#include "steps/region_picture.h"
#include "steps/solver_settings.h"

namespace talax::box {

namespace {

std::string digit(int d) { return std::to_string(d); }

// The output points of a grid of NP1 by NP2 by NP3 intervals (NP3 = 0 in two
// dimensions, NP2 = NP3 = 0 for NP1 + 1 points of the user's).
long double output_points(int np1, int np2, int np3) {
  // The 1.0L keeps the product out of integer arithmetic: three counts of 10000 give about 1.0e12
  // points, too many for a 32-bit int. A count of 0 contributes a factor of 1, so an unused
  // direction leaves the product unchanged.
  return (np1 + 1.0L) * (np2 + 1.0L) * (np3 + 1.0L);
}

// Writes one dqsvwx call per direction. grids() uses it twice, with a last argument of 0 before
// any grid line is assigned and of 1 once all of them are.
void grid_calls(Run& r, int last) {
  for (int d = 1; d <= r.b.dims; ++d) {
    text(r.s.out, "call dqsvwx(p$d$grid,np$d$grid,$last$)", {{"d", digit(d)}, {"last", digit(last)}});
  }
}

}  // namespace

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
  // The label is kept because solver() hands it to the convergence tests and may write a jump to
  // it, and the end of the frame needs it again.
  r.loop = problem_loop_head(s);
  mess(s, Show::both, r.b.main.globals);
  gui(s.out);
  globp(s, r.b.names.tables, r.b.names.global_counts, joined({box_names::kProgram, r.b.names.program}));
  block_level_question(s);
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
      // Only the count goes to the head stream. The scope ends with this block, so the grid line
      // values below go to the body again.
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
    // The values are kept as optionals for the picture of the region; names that prevent
    // evaluation are gathered in r.unknown across all directions.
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

void periodicity(Run& r) {
  Session& s = r.s;
  s.out.streams.select(Stream::body);
  mess(s, Show::both, r.b.gb8z.periodicity);
  gui(s.out);
  // The row supplies both the upper limit and the values refused, so this step needs no test of
  // the dimension.
  r.iperdc = iread_except(s, "IPERDC", 0, r.b.iperdc_max(), r.b.refused_iperdc(), "this class's periodicities");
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
                         // With NP1 = 10 and NP2 = 20 in three dimensions, the test assumes NP3 =
                         // 1: 11 * 21 * 2 = 462 points, times 4 values, NEQN and 2 sets. NP2 = 0
                         // rules out a third count, so nothing is added for it.
                         return unless(r.output_fits(output_points(np1, n, third && n != 0 ? 1 : 0), 2), kNotDeclarable);
                       });
  int np3 = 0;
  if (third) {
    // NP2 = 0 narrows the range to 0 alone, since the user's own points form a single list;
    // otherwise at least one interval is required.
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
    // This agrees with r.points, which is NP1 + 1 when NP2 and NP3 are both 0.
    text(s.out, "npts8z = np1+1");
    mess(s, Show::both, r.b.output_grid.own_points);
    iadd(s, 0, " ");
    if (!r.b.output_grid.own_points_after.empty()) {
      // A new statement label is drawn only when the row has text to carry it.
      print(s.out, r.b.output_grid.own_points_after, {{"l", ifmt(state(s.out), 5)}});
    }
  }
}

void solver(Run& r) {
  Session& s = r.s;
  // The dqsvqx call must precede the allocation, as ii8z and ir8z give the sizes of the arrays. A
  // value of iiwk8z or irwk8z above 1 replaces the corresponding size.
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
  // For an eigenvalue problem the jump to the loop label is written here, after the postprocessor
  // call, unless the row sets jump_first.
  if (r.p.eigen() && !r.b.solver.convergence.jump_first) {
    line(s.out, "      if (itype.eq.4) go to $l$", {{"l", ifmt(r.loop, 5)}});
  }
}

void table_functions_of(Run& r) {
  // A table function's name must clash neither with the main program's names nor with those used
  // inside the function, so both lists are joined, each with the class's additions.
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

}  // namespace talax::box
