// The steps of the box classes' main program, in the order the dialogue
// runs them (generate() in box.cpp): its declarations and the global
// names, the grid lines, the names of the unknowns, the periodicity IPERDC,
// the work arrays, the output grid, the solver call with what follows it,
// and the table functions at the end of the run. The routines between them
// are written by the steps of box_routines.h.
#pragma once

#include "classes/box/box.h"

namespace talax::box {

// The program's heading, declarations, COMMON groups and global names.
void open_program(Run& r);
// The grid lines of each direction: NP1GRID, P1GRID, ...
void grids(Run& r);
// The names of the unknowns.
void unknowns(Run& r);
// IPERDC: the directions in which the solution is periodic.
void periodicity(Run& r);
// The head-stream lines of the work arrays.
void work_arrays(Run& r);
// NP1, NP2 (and NP3) and the points they give.
void output_grid(Run& r);
// The solver call, the convergence tests and the postprocessor call.
void solver(Run& r);
// The table functions the user's expressions may call.
void table_functions_of(Run& r);

}  // namespace talax::box
