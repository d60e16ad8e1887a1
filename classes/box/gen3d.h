// Three-dimensional problems by collocation on a box of parameters (P1, P2,
// P3) mapped to the region by the user's transformation.
#pragma once

namespace talax {

struct Session;

void gen3d(Session& s);

}  // namespace talax
