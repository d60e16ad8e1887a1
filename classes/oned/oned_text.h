// Fixed text that the two one-dimensional classes write alike: the middle of
// the main program's declarations, the library COMMON blocks, the output
// grid, the lines around the solver call, and the postprocessor's example
// that writes plot files for MATLAB.
#pragma once

#include "output/writer.h"

namespace talax::oned_text {

// Between the class's dimension statement and its logical statement.
inline constexpr Fixed kDeclarations[] = {
    {Fixed::com2, " dimension xres8z(nxp8z),ures8z(neqn,nxp8z)"},
    {Fixed::text, "allocatable iwrk8z(:),rwrk8z(:)"},
    {Fixed::com2, " dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)"},
    {Fixed::text, "character*40 title"},
};

// The library COMMON blocks up to the tolerances; the Galerkin class adds
// its delta functions after them.
inline constexpr Fixed kCommonsToTolerances[] = {
    {Fixed::text, "common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)"},
    {Fixed::text, "common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx"},
    {Fixed::text, "common/dqsv16/ p8z,evr8z(50),evi8z(50)"},
    {Fixed::text, "common/dqsv19/ toler(neqnmx),adapt"},
};
// Then up to the restart work area; the collocation class adds its
// periodicity flags after them.
inline constexpr Fixed kCommonsToWork[] = {
    {Fixed::text, "common/dqsv30/ econ8z,ncon8z"},
    {Fixed::text, "common/dqsv42/ nxa8z,kd8z"},
    {Fixed::text, "common/dqsv43/ work8z(nxp8z+3)"},
};
// The rest, and the first assignments of the main program.
inline constexpr Fixed kCommonsLast[] = {
    {Fixed::text, "common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z"},
    {Fixed::text, "common/dqsv62/ amin8z(2*neqnmx),amax8z(2*neqnmx)"},
    {Fixed::text, "common/dqsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)"},
    {Fixed::text, "pi = 4.0*atan(1.d0)"},
    {Fixed::text, "nxa8z = nxp8z"},
    {Fixed::text, "nx18z = nx+1"},
    {Fixed::text, "kd8z = kdeg8z"},
};

// Output points spaced evenly from XA to XB, by default the ends of the grid.
inline constexpr Fixed kEvenOutputGrid[] = {
    {Fixed::com2, "   defaults for xa,xb"},
    {Fixed::text, "xa = xgrid(1)"},
    {Fixed::text, "xb = xgrid(nxgrid)"},
    {Fixed::com2, "   DEFINE XA,XB IMMEDIATELY BELOW:"},
};

// Between the class's workspace sizing call and its solver call.
inline constexpr Fixed kWorkspace[] = {
    {Fixed::text, "if (iiwk8z.gt.1) ii8z = iiwk8z"}, {Fixed::text, "if (irwk8z.gt.1) ir8z = irwk8z"},
    {Fixed::com2, "   *******allocate workspace"},   {Fixed::text, "allocate (iwrk8z(ii8z),rwrk8z(ir8z))"},
    {Fixed::com2, "   *******DRAW GRID POINTS?"},    {Fixed::text, "PLOT = .TRUE."},
    {Fixed::com2, "   *******call pde solver"},
};

// After the convergence tests: the restart file, commented out, and the
// call of the user's postprocessor.
inline constexpr Fixed kRestartAndPostprocessor[] = {
    {Fixed::com2, "   *******read from restart file to array ures8z"},
    {Fixed::com2, " call dqsvr1(1,xres8z,nxp8z,ures8z,neqn)"},
    {Fixed::com2, "   *******write array ures8z back to restart file"},
    {Fixed::com2, " call dqsvr1(2,xres8z,nxp8z,ures8z,neqn)"},
    {Fixed::com2, "   *******call user-written postprocessor"},
    {Fixed::text, "call postpr(tout8z,nsave,xout8z,nx,uout,neqn)"},
};

inline constexpr Fixed kPostprocessorDimensions[] = {
    {Fixed::text, "dimension xout(0:nx),tout(0:nsave)"},
    {Fixed::text, "dimension uout(0:nx,2,neqn,0:nsave)"},
};

// After the class's two lines on what UOUT holds.
inline constexpr Fixed kPostprocessorWhere[] = {
    {Fixed::com2, "  (possibly as modified by UPRINT,..)"},
    {Fixed::com2, "  at the point XOUT(I)"},
    {Fixed::com2, "  at time/iteration TOUT(L)."},
};

// After the opening of the plot files: the output points, then every saved
// set with its time, unknown by unknown its values and then its second
// quantity at all points.
inline constexpr Fixed kPostprocessorPoints[] = {
    {Fixed::com3, " write (lud,78754) nx"},
    {Fixed::com4, "78754 format (i8)"},
    {Fixed::com3, " do 78755 i=0,nx"},
    {Fixed::com3, "    write (lud,78760) xout(i)"},
    {Fixed::com4, "78755 continue"},
};
inline constexpr std::string_view kPostprocessorIndex[] = {"i=0,nx"};

inline constexpr Fixed kEnd[] = {
    {Fixed::text, "return"},
    {Fixed::text, "end"},
};

// The end of the equation routine's IF cascade.
inline constexpr Fixed kCascadeEnd[] = {
    {Fixed::text, "          endif"},
    {Fixed::text, "                    endif"},
};

}  // namespace talax::oned_text
