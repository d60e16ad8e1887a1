// The class of two-dimensional problems solved by the Galerkin method on a
// triangulated region: a rectangle of X and Y grid lines, the image of a
// P-Q grid under the user's mapping, or the user's own initial
// triangulation with curved boundary arcs.
#pragma once

namespace talax {

struct Session;

// Runs the rest of the dialogue and assembles main.f.
void gen2dg(Session& s);

}  // namespace talax
