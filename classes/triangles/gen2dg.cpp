#include "classes/triangles/gen2dg.h"

#include <string>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/galerkin_names.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "steps/output_pieces.h"
#include "steps/problem_type.h"
#include "steps/array_sizes.h"
#include "steps/solver_settings.h"
#include "classes/triangles/gen2dg_text.h"
#include "classes/triangles/triangles.h"
#include "classes/triangles/triangles_names.h"

namespace talax {

namespace {

using namespace gen2dg_text;
using triangles::Intri;
using triangles::Run;

std::span<const std::string_view> program_names() {
  static const std::vector<std::string_view> names =
      joined({triangles_names::kProgram, galerkin_names::kA, galerkin_names::kB});
  return names;
}

// The unknowns, which may not take the names of the routines that copy
// them, nor an array of the main program, nor rho in an eigenvalue problem, nor a10 ... and b10 ... of the
// output modifier; each also names its derivatives and normal derivative.
void unknowns(Run& r) {
  Session& s = r.s;
  std::vector<std::string> extra;
  if (r.p.eigen()) extra.push_back("rho");
  for (int j = 10; j <= r.p.neqn; ++j) {
    extra.push_back("a" + std::to_string(j));
    extra.push_back("b" + std::to_string(j));
  }
  static const std::vector<std::string_view> reserved =
      joined({triangles_names::kRoutines, triangles_names::kMainArrays});
  mess(s, Show::screen, msg::gen2dg::kUnknowns);
  varnam(s, kUnknownNames, kUnknownCounts, r.p.neqn,
         UnknownRules{reserved, std::move(extra), triangles_names::kSuffixes});
}

void symmetry(Run& r) {
  Session& s = r.s;
  const Message& symmetry =
      r.p.by_type(msg::gen2dg::kSymmetryEigen, msg::gen2dg::kSymmetrySteady, msg::gen2dg::kSymmetryTransient);
  yes_no_setting(s, symmetry[r.p.variant()], "SYMM");
}

// The output points: an NX by NY grid over the rectangle XA..XB, YA..YB
// (by default the region's bounding box), or for NY = 0 NX + 1 points that
// the user's code places.
void output_grid(Run& r) {
  Session& s = r.s;
  {
    StreamScope head(s.out, Stream::head);
    mess(s, Show::both, msg::gen2dg::kOutputPoints);
    // A count is refused when uout could no longer be declared with the
    // least of the counts still to come (NY = 0, two saved sets).
    const int nx =
        inparm_where(s, "NX", 1, 10000, [&r](int n) { return unless(r.output_fits(n + 1.0L, 2), kNotDeclarable); });
    r.ny = inparm_where(s, "NY", 0, 10000, [&r, nx](int n) {
      return unless(r.output_fits((nx + 1.0L) * (n + 1.0L), 2), kNotDeclarable);
    });
    r.points = (nx + 1.0L) * (r.ny + 1.0L);
  }
  if (r.ny == 0) {
    text(s.out, "npts8z = nx+1");
    mess(s, Show::both, msg::gen2dg::kUserPoints);
    iadd(s, 0, " ");
    return;
  }
  mess(s, Show::both, msg::gen2dg::kOutputRectangle);
  print(s.out, kOutputRectangle, {{"grids", std::string(r.intri == Intri::pq_grid ? kPqRectangle : kXyRectangle)}});
  for (std::string_view name : {"XA", "XB", "YA", "YB"}) invar(s, name, Blank::keeps_default);
  text(s.out, "call dqsvx2(nx,ny,xa,xb,ya,yb,hx8z,hy8z,xout8z,yout8z,npts8z)");
}

}  // namespace

void gen2dg(Session& s) {
  Run r(s);
  frame_start(s, kTitle);
  {
    StreamScope head(s.out, Stream::head);
    size_parameter(s.out, "ndelmx", 20);
  }
  print(s.out, kDeclarations);
  print(s.out, library::kSolverCommons);
  print(s.out, kGridCommons);
  print(s.out, library::kConvergenceCommon);
  print(s.out, library::kProblemCommon);
  print(s.out, kCommonsLast);
  const int loop = problem_loop_head(s);
  mess(s, Show::both, msg::gen2dg::kGlobals);
  globp(s, kGlobalNames, kGlobalCounts, program_names());
  block_level_question(s);
  triangles::region(r);
  r.p = problem_type_block(s, BlockVariant::galerkin);
  unknowns(r);
  symmetry(r);
  r.p.fdiff = fdiff_question(s, r.p);
  {
    StreamScope head(s.out, Stream::head);
    work_array_sizes(s.out);
    print(s.out, kRestartSizes);
  }
  {
    StreamScope routines(s.out, Stream::routines);
    triangles::problem_routines(r);
  }
  s.out.streams.select(Stream::body);
  output_grid(r);
  saved_solutions(s, r.p, [&r](int nsave) { return unless(r.output_fits(r.points, nsave + 1.0L), kNotDeclarable); });
  print(s.out, kWorkspace, {{"grids", std::string(r.intri == Intri::pq_grid ? kPqGrids : kXyGrids)}});
  convergence_tests(s.out, r.p, loop);
  print(s.out, kRestartAndPostprocessor);
  triangles::output_options(r);
  triangles::closing_routines(r);
  frame_end(s, loop, triangles::interpolation_functions);
  if (s.choices.picture) s.picture = triangles::region_picture(r);
}

}  // namespace talax
