// The class of systems without a space variable: ordinary differential or
// algebraic equations, solved on a one-point grid.
#pragma once

namespace talax {

struct Session;

// Runs the rest of the dialogue and assembles main.f.
void gen0d(Session& s);

}  // namespace talax
