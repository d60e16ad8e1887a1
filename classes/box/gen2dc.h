// The class of two-dimensional problems solved by collocation: a system of
// NEQN equations in x, y and t on the image of a rectangle of parameters
// (P1, P2) under a mapping, solved by the box solver with its third
// direction switched off.
#pragma once

namespace talax {

struct Session;

// Runs the rest of the dialogue and assembles main.f.
void gen2dc(Session& s);

}  // namespace talax
