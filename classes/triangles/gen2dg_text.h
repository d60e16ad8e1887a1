// Fixed text of the two-dimensional Galerkin program: the name tables, the
// main program's declarations and solver call, the heads of the equation,
// boundary and output-modifier routines, and the postprocessor's example
// that writes plot files for MATLAB.
#pragma once

#include <string_view>

#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "steps/equations.h"

namespace talax::gen2dg_text {

// The first 28 one-character names are an unknown's, from the fifth on a
// global parameter's (no P, Q: the mapping's variables); the first 40 first
// letters begin a longer name of an unknown or of an interpolation function,
// all 52 a global parameter's; the first 40 forbidden names are an
// unknown's, all 80 a global parameter's.
inline constexpr std::string_view kLet1 = "PQpqCDEFGHORUVWZcdefghoruvwzIJKLMNijklmn";
inline constexpr std::string_view kLet2 = "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn";
inline constexpr std::string_view kForb =
    "A1 A2 A3 A4 A5 A6 A7 A8 A9 PI a1 a2 a3 a4 a5 a6 a7 a8 a9 Pi "
    "B1 B2 B3 B4 B5 B6 B7 B8 B9 pI b1 b2 b3 b4 b5 b6 b7 b8 b9 pi "
    "NX NY DT TF XA XB YA YB SF T0 Nx Ny Dt Tf Xa Xb Ya Yb Sf t0 "
    "nX nY dT tF xA xB yA yB sF S0 nx ny dt tf xa xb ya yb sf s0 ";

inline constexpr NameTables kUnknownNames{kLet1, kLet2, kForb};
inline constexpr NameCounts kUnknownCounts{28, 40, 40};
inline constexpr NameTables kGlobalNames{kLet1.substr(4), kLet2, kForb};
inline constexpr NameCounts kGlobalCounts{36, 52, 80};

inline constexpr std::string_view kTitle = "*** 2D PROBLEM SOLVED (GALERKIN METHOD) ***";

// The main program's declarations and first assignments.
inline constexpr std::string_view kDeclarations = R"(
      dimension vxy(2,nv0+1),iabc(3,nt0+1),iarc(nt0+1),xgrid(nxgrid+1),ygrid(nygrid+1),ixarc(2),iyarc(2),pgrid(npgrid+1),qgrid(nqgrid+1),iparc(2),iqarc(2),xbd8z(nbpt8z,nt0+4),ybd8z(nbpt8z,nt0+4),xout8z(0:nx,0:ny),yout8z(0:nx,0:ny),inrg8z(0:nx,0:ny),xcross(100),ycross(100),tout8z(0:nsave),xd0(ndelmx),yd0(ndelmx)
C      dimension xres8z(nxp8z),yres8z(nyp8z),ures8z(neqn,nxp8z,nyp8z)
      allocatable iwrk8z(:),rwrk8z(:)
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)
      character*40 title
      logical plot,symm,fdiff,evcmpx,crankn,noupdt,adapt,nodist,fillin,econ8z,ncon8z,restrt,gridid
)";
// After the library's solver settings: the grid work area.
inline constexpr std::string_view kGridCommons = R"(
      common/dqsv22/ nxa8z,nya8z,ifgr8z,kd8z,nbp8z
      common/dqsv23/ work8z(nxp8z*nyp8z+6)
)";
// After the convergence flags and the problem type: the output ranges and
// points, and the first assignments.
inline constexpr std::string_view kCommonsLast = R"(
      common/dqsv63/ amin8z(3*neqnmx),amax8z(3*neqnmx)
      common/dqsv65/ intri,iotri
      common/dqsv76/ mdim8z,nx18z,ny18z,xa,xb,ya,yb,uout(0:nx,0:ny,3,neqn,0:nsave)
      pi = 4.0*atan(1.d0)
      nxa8z = nxp8z
      nya8z = nyp8z
      nx18z = nx+1
      ny18z = ny+1
      mdim8z = 3
      kd8z = kdeg8z
      nbp8z = nbpt8z
)";

inline constexpr std::string_view kRestartSizes = R"(
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NBPT8Z=51)
)";

// The workspace, then the solver on the grid lines of the chosen option.
inline constexpr std::string_view kWorkspace = R"(
      call dqsvzz(ntf,ideg,isolve,symm,neqn,ii8z,ir8z)
      if (iiwk8z.gt.1) ii8z = iiwk8z
      if (irwk8z.gt.1) ir8z = irwk8z
C        *******allocate workspace
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))
C        *******DRAW TRIANGULATION PLOTS (OVER
C        *******RECTANGLE (XA,XB) x (YA,YB))?
      PLOT = .TRUE.
C        *******call pde solver
      call dqsv2x($grids$, vxy, nv0, iabc, nt0, iarc, restrt, gridid, neqn, ntf, ideg, isolve, nsteps, nout, t0, dt, plot, symm, fdiff, itype, nint, nbint, ndel, xd0, yd0, crankn, noupdt, xbd8z, ybd8z, nbd8z, xout8z, yout8z, uout, inrg8z, npts8z, ny, tout8z, nsave, iwrk8z, ii8z, rwrk8z, ir8z)
      deallocate (iwrk8z,rwrk8z)
)";
inline constexpr std::string_view kXyGrids = "xgrid, nxgrid, ygrid, nygrid, ixarc, iyarc";
inline constexpr std::string_view kPqGrids = "pgrid, npgrid, qgrid, nqgrid, iparc, iqarc";

// The default output rectangle is the region's bounding box.
inline constexpr std::string_view kOutputRectangle = R"(
C        defaults for xa,xb,ya,yb
      call dqsvv   ($grids$,vxy,nv0,iarc,nt0,xa,xb,ya,yb)
C        DEFINE XA,XB,YA,YB IMMEDIATELY BELOW:
)";
inline constexpr std::string_view kXyRectangle = "xgrid,nxgrid,ygrid,nygrid";
inline constexpr std::string_view kPqRectangle = "pgrid,npgrid,qgrid,nqgrid";

inline constexpr std::string_view kRestartAndPostprocessor = R"(
C        *******read from restart file to array ures8z
C      call dqsvr2(1,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)
C        *******write array ures8z back to restart file
C      call dqsvr2(2,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)
C        *******call user-written postprocessor
      call postpr(tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uout,neqn)
)";

// The equation routine up to its global parameters.
inline constexpr std::string_view kEquationCommons = R"(
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values
C        of UI,UIx,UIy from the previous iteration or time step
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)
      common/dqsv17/normx,normy,iarc
)";
// Each unknown U, its derivatives Ux, Uy and its normal derivative.
inline constexpr std::string_view kEquationCopies = R"(
      $n$  = uu8z(1,$j$)
      $n$x = uu8z(2,$j$)
      $n$y = uu8z(3,$j$)
      $n$norm = $n$x*normx + $n$y*normy
)";

// F, A and B of equation i, selected by 3i - 2, 3i - 1 and 3i; RETURN gives 0.
inline constexpr EquationFunction kEquationFunctions[] = {
    {"F", 3, -2, Kind::default_zero},
    {"A", 3, -1, Kind::default_zero},
    {"B", 3, 0, Kind::default_zero},
};
inline constexpr std::string_view kEigenCall = "call dqsvza (yd8z,i8z,uu8z,un8z,rho,3,neqn)";

// The derivatives of F, A and B with respect to U_k, U_kx and U_ky:
// the function by 3i - 2, 3i - 1, 3i; the variable by 3k - 2, 3k - 1, 3k.
inline constexpr Partial kEquationPartials[] = {
    {"F", 3, -2, "", 3, -2}, {"F", 3, -2, "x", 3, -1}, {"F", 3, -2, "y", 3, 0},
    {"A", 3, -1, "", 3, -2}, {"A", 3, -1, "x", 3, -1}, {"A", 3, -1, "y", 3, 0},
    {"B", 3, 0, "", 3, -2},  {"B", 3, 0, "x", 3, -1},  {"B", 3, 0, "y", 3, 0},
};
// The derivatives of GB(i) with respect to U_k, U_kx, U_ky: k, 100 + k, 200 + k.
inline constexpr Partial kBoundaryPartials[] = {
    {"GB", 1, 0, "", 1, 0},
    {"GB", 1, 0, "x", 1, 100},
    {"GB", 1, 0, "y", 1, 200},
};

inline constexpr std::string_view kDeltaCoordinates[] = {"XD0", "YD0"};

// The free boundary conditions' routine up to its global parameters.
inline constexpr std::string_view kBoundaryCommons = R"(
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values
C        of UI,UIx,UIy from the previous iteration or time step.
C        (normx,normy) is the (rarely used) unit outward normal vector
      common/dqsv4/un8z(3,neqnmx),uu8z(neqnmx,3)
      common/dqsv17/normx,normy,ibarc8z
      common/dqsv49/bign8z
)";
inline constexpr std::string_view kBoundaryCopies = R"(
      $n$  = uu8z($j$,1)
      $n$x = uu8z($j$,2)
      $n$y = uu8z($j$,3)
)";

inline constexpr std::string_view kOutputModifierCommons = R"(
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)
      common/dqsv6/upr8z(3,neqnmx),uab8z(3,neqnmx)
      common/dqsv9/uprint(neqnmx),aprint(neqnmx),bprint(neqnmx)
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)
)";
// Each unknown, its derivatives, and the A and B of its equation.
inline constexpr std::string_view kOutputModifierCopies = R"(
      $n$  = uu8z(1,$j$)
      $n$x = uu8z(2,$j$)
      $n$y = uu8z(3,$j$)
      a$k$ = upr8z(2,$j$)
      b$k$ = upr8z(3,$j$)
)";
inline constexpr std::string_view kReplacedArrays[] = {"UPRINT", "APRINT", "BPRINT"};

// The postprocessor: UOUT at the output points, and an example that writes
// the points and every saved set into talax.rdm, with NaN outside R.
inline constexpr std::string_view kPostprocessorHead = R"(
      dimension xout(0:nx,0:ny),yout(0:nx,0:ny),tout(0:nsave)
      dimension inrg(0:nx,0:ny),uout(0:nx,0:ny,3,neqn,0:nsave)
)";
inline constexpr std::string_view kPostprocessorWhat = R"(
C     UOUT(I,J,IDER,IEQ,L) = U_IEQ, if IDER=1
C                            A_IEQ, if IDER=2
C                            B_IEQ, if IDER=3
C       (possibly as modified by UPRINT,..)
C       at the point (XOUT(I,J) , YOUT(I,J))
C       at time/iteration TOUT(L).
C     INRG(I,J) = 1 if this point is in R
C               = 0 otherwise
)";
inline constexpr std::string_view kPostprocessorSolution = R"(
C!      write (lud,78754) nx
C!      write (lud,78754) ny
C!78754 format (i8)
C!      do 78756 i=0,nx
C!      do 78755 j=0,ny
C!         write (lud,78762) xout(i,j),yout(i,j)
C!78755 continue
C!78756 continue
C!      do 78761 l=0,nsave0
C!         write (lud,78762) tout(l)
C!         do 78760 ieq=1,neqn
C!         do 78759 ider=1,3
C!         do 78758 i=0,nx
C!         do 78757 j=0,ny
C!            if (inrg(i,j).eq.1) then
C!               write (lud,78762) uout(i,j,ider,ieq,l)
C!            else
C!               write (lud,78763)
C!            endif
C!78757    continue
C!78758    continue
C!78759    continue
C!78760    continue
C!78761 continue
C!78762 format (e16.8)
C!78763 format ('NaN')
C       ******* WRITE talax.m 
C!      call mqsv2dg(itype,lun)
)";

}  // namespace talax::gen2dg_text
