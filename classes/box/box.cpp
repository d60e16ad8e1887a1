/*
 * Runs a box class's dialogue and writes the Fortran program as the answers come in. The steps
 * share one Run, and later ones read what earlier ones stored: unknowns() needs the NEQN set with
 * the problem type, and solver() the loop label from open_program().
 */
#include "classes/box/box.h"

#include "classes/box/box_main_program.h"
#include "classes/box/box_routines.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "steps/frame.h"
#include "steps/output_limits.h"
#include "steps/problem_type.h"
#include "steps/solver_settings.h"

namespace talax::box {

bool Run::output_fits(long double points, long double sets) const {
  return declarable(s.out, points * 4 * p.neqn * sets);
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
  // NSAVE + 1 sets are counted, over the points output_grid() has just fixed.
  saved_solutions(s, r.p, [&r](int nsave) { return unless(r.output_fits(r.points, nsave + 1.0L), kNotDeclarable); });
  solver(r);
  b.output(r);
  frame_end(s, r.loop, [&r](Session&) { table_functions_of(r); });
  if (s.choices.picture) s.picture = region_picture(r);
}

}  // namespace talax::box
