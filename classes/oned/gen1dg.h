// The class of one-dimensional problems solved by the Galerkin method: a
// system of NEQN equations in weak form on a grid of NXGRID lines, with
// fixed or free conditions at each end and optional delta functions.
#pragma once

namespace talax {

struct Session;

// Runs the rest of the dialogue and assembles main.f.
void gen1dg(Session& s);

}  // namespace talax
