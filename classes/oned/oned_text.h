// Fixed text that the two one-dimensional classes write alike: the middle of
// the main program's declarations, the library COMMON blocks, the output
// grid, the lines around the solver call, and the postprocessor's example
// that writes plot files for MATLAB.
#pragma once

#include "output/writer.h"

namespace talax::oned_text {

// Between the class's dimension statement and its logical statement.
inline constexpr std::string_view kDeclarations = R"(
C      dimension xres8z(nxp8z),ures8z(neqn,nxp8z)
      allocatable iwrk8z(:),rwrk8z(:)
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)
      character*40 title
)";

// The library COMMON blocks after the solver settings (where the Galerkin
// class adds its delta functions) and the convergence flags: the restart
// work area, after which the collocation class adds its periodicity flags.
inline constexpr std::string_view kWorkCommons = R"(
      common/dqsv42/ nxa8z,kd8z
      common/dqsv43/ work8z(nxp8z+3)
)";
// After the problem type: the output ranges and points, and the first
// assignments of the main program.
inline constexpr std::string_view kCommonsLast = R"(
      common/dqsv62/ amin8z(2*neqnmx),amax8z(2*neqnmx)
      common/dqsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)
      pi = 4.0*atan(1.d0)
      nxa8z = nxp8z
      nx18z = nx+1
      kd8z = kdeg8z
)";

// Output points spaced evenly from XA to XB, by default the ends of the grid.
inline constexpr std::string_view kEvenOutputGrid = R"(
C        defaults for xa,xb
      xa = xgrid(1)
      xb = xgrid(nxgrid)
C        DEFINE XA,XB IMMEDIATELY BELOW:
)";

// Between the class's workspace sizing call and its solver call.
inline constexpr std::string_view kWorkspace = R"(
      if (iiwk8z.gt.1) ii8z = iiwk8z
      if (irwk8z.gt.1) ir8z = irwk8z
C        *******allocate workspace
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))
C        *******DRAW GRID POINTS?
      PLOT = .TRUE.
C        *******call pde solver
)";

// After the convergence tests: the restart file, commented out, and the
// call of the user's postprocessor.
inline constexpr std::string_view kRestartAndPostprocessor = R"(
C        *******read from restart file to array ures8z
C      call dqsvr1(1,xres8z,nxp8z,ures8z,neqn)
C        *******write array ures8z back to restart file
C      call dqsvr1(2,xres8z,nxp8z,ures8z,neqn)
C        *******call user-written postprocessor
      call postpr(tout8z,nsave,xout8z,nx,uout,neqn)
)";

inline constexpr std::string_view kPostprocessorDimensions = R"(
      dimension xout(0:nx),tout(0:nsave)
      dimension uout(0:nx,2,neqn,0:nsave)
)";

// After the class's two lines on what UOUT holds.
inline constexpr std::string_view kPostprocessorWhere = R"(
C       (possibly as modified by UPRINT,..)
C       at the point XOUT(I)
C       at time/iteration TOUT(L).
)";

// After the opening of the plot files: the output points, then every saved
// set with its time, unknown by unknown its values and then its second
// quantity at all points.
inline constexpr std::string_view kPostprocessorPoints = R"(
C!      write (lud,78754) nx
C!78754 format (i8)
C!      do 78755 i=0,nx
C!         write (lud,78760) xout(i)
C!78755 continue
)";
inline constexpr std::string_view kPostprocessorIndex[] = {"i=0,nx"};


// The end of the equation routine's IF cascade.
inline constexpr std::string_view kCascadeEnd = R"(
                endif
                          endif
)";

}  // namespace talax::oned_text
