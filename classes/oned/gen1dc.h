// The class of one-dimensional problems solved by collocation: a system of
// NEQN equations in x and t on a grid of NXGRID lines, with boundary
// conditions at both ends or periodic ones.
#pragma once

namespace talax {

struct Session;

// Runs the rest of the dialogue and assembles main.f.
void gen1dc(Session& s);

}  // namespace talax
