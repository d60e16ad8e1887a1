// The routines of the box classes, each written whole, heading to end, by
// one step that reads the class's row: tran8z (the transformation of the
// box of parameters to the region), pdes8z (the equations and their
// integrals), u8z (the initial values), gb8z (the boundary conditions on
// each face) and pmod8z (the quantities saved for output).
#pragma once

#include "classes/box/box.h"

namespace talax::box {

// tran8z: the transformation X(P1,P2,P3), Y, Z, with ITRANS.
void transformation(Run& r);
// pdes8z: the equations, their integrals and partial derivatives.
void pdes8z(Run& r);
// u8z: the initial values (or the first guess).
void u8z(Run& r);
// gb8z: the boundary conditions on each face of the box.
void gb8z(Run& r);
// pmod8z: the quantities saved for output.
void pmod8z(Run& r);

}  // namespace talax::box
