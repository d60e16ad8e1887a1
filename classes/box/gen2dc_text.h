// Fixed text of the two-dimensional collocation program: the box solver's
// program with the third direction switched off. The third parameter is the
// reserved p38z, the third coordinate z8z, and only the unknown, its first
// derivatives in X and Y and its second derivatives XX, YY and XY are used.
// In the order of the program: the text of each part of the row, then the
// part itself; then the output section.
#pragma once

#include <string_view>

#include "classes/box/box_names.h"
#include "classes/box/box_row.h"
#include "dialogue/names.h"

namespace talax::gen2dc_text {

inline constexpr std::string_view kTitle = "*** 2D PROBLEM SOLVED (COLLOCATION METHOD) ***";
inline constexpr std::string_view kDimensions =
    "dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid),p1out8z(0:np1,0:np2),p2out8z(0:np1,0:np2),"
    "p3out8z(0:np1,0:np2),p1cross(100),p2cross(100),tout8z(0:nsave)";

// The last COMMON statement, then the first assignments.
inline constexpr std::string_view kOutputCommon = R"(
      common/dqsv76/ mdim8z,nx18z,ny18z,p1a,p1b,p2a,p2b,uout(0:np1,0:np2,4,neqn,0:nsave)
      pi = 4.0*atan(1.d0)
      zr8z = 0.0
      nxa8z = nxp8z
      nya8z = nyp8z
      nza8z = nzp8z
      nx18z = np1+1
      ny18z = np2+1
      mdim8z = 4
      kd8z = kdeg8z
)";

inline constexpr box::MainProgram kMain{
    .title = kTitle,
    .dimensions = kDimensions,
    .output_common = kOutputCommon,
    .globals = msg::gen2dc::kGlobals,
};

// Z and z may name an unknown here: the program's own third coordinate is z8z.
inline constexpr NameTables kNameTables{
    "ABCDEFGHOQRSUVWZabcdefghoqrsuvwzIJKLMNPijklmnp",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "P1 p1 P2 p2 PI Pi pI pi DT TF Dt Tf dT tF dt tf T0 t0 X1 x1 X2 x2 Y1 y1 Y2 y2 ",
};
inline constexpr NameCounts kGlobalCounts{46, 52, 26};
inline constexpr NameCounts kUnknownCounts{32, 40, 8};

inline constexpr box::Names kNames{
    .tables = kNameTables,
    .global_counts = kGlobalCounts,
    .unknown_counts = kUnknownCounts,
    .program = box_names::kGen2dcProgram,
    .routines = box_names::kGen2dcRoutines,
    .suffixes = box_names::kGen2dcSuffixes,
    .unknowns = msg::gen2dc::kUnknowns,
};

inline constexpr std::string_view kTran8zHeading = "subroutine tran8z(itrans,p1,p2,p38z)";
inline constexpr std::string_view kTran8zCommon = R"(
      common /dqsv41/x,y,z8z,x1,x2,x38z,y1,y2,y38z,z18z,z28z,z38z,x11,x21,x31,x12,x22,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,z11,z21,z31,z12,z22,z32,z13,z23,z33
)";
// The three-dimensional codes that have no meaning in the plane.
inline constexpr int kRefusedItrans[] = {2, -2};
// The plane is the slice z8z = p38z of the library's box.
inline constexpr std::string_view kTran8zTail = R"(
C
      z8z = p38z
      z38z = 1
)";

inline constexpr box::Tran8z kTran8z{
    .heading = kTran8zHeading,
    .common = kTran8zCommon,
    .itrans = msg::gen2dc::kTransformation,
    .refused_itrans = kRefusedItrans,
    .tail = kTran8zTail,
};

inline constexpr std::string_view kGridsAfter = R"(
C
      p3grid(1) = 0
)";

inline constexpr box::Grids kGrids{.message = msg::gen2dc::kGrids, .after = kGridsAfter};

// The library's third parameter and coordinate are held at zero in every
// routine called at a point.
inline constexpr std::string_view kAfterParm8z = R"(
      zr8z = 0.0
)";
inline constexpr std::string_view kPointCall = R"(
      call dqsvcd(p1,p2,p38z)
)";
inline constexpr std::string_view kNormalCall = R"(
      call dqsvcb(p1,p2,p38z,norm1,norm2,n38z,x,y,z8z,normx,normy,nz8z,3)
)";
// The derivatives in the third direction land in reserved names.
inline constexpr std::string_view kDerivativesCall = R"(
      call dqsvcc(p1,p2,p38z,
     &          $u$1,$u$2,zr8z,$u$11,$u$22,zr8z,$u$12,zr8z,zr8z,
     & x,y,z8z,$u$x,$u$y,uz8z,$u$xx,$u$yy,uzz8z,$u$xy,uxz8z,uyz8z,
     & $u$yx,uzx8z,uzy8z,$ends$)
)";
inline constexpr std::string_view kNormalLine = R"(
      $u$norm = $u$x*normx + $u$y*normy
)";

inline constexpr box::AtPoint kAtPoint{
    .after_parm8z = kAfterParm8z,
    .point_call = kPointCall,
    .normal_call = kNormalCall,
    .derivatives_call = kDerivativesCall,
    .normal_line = kNormalLine,
};

inline constexpr std::string_view kPdesHeading = "subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p38z,t,uu8z)";
inline constexpr std::string_view kPdesCommons = R"(
      common /dqsv5x/un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,n38z
      $real$ norm1,norm2,n38z,normx,normy,nz8z
)";

inline constexpr box::Pdes8z kPdes8z{
    .heading = kPdesHeading,
    .commons = kPdesCommons,
    .integrals = msg::gen2dc::kIntegrals,
    .boundary_integrals = msg::gen2dc::kBoundaryIntegrals,
    .eigen = msg::gen2dc::kEquationsEigen,
    .steady = msg::gen2dc::kEquationsSteady,
    .transient = msg::gen2dc::kEquationsTransient,
};

inline constexpr std::string_view kU8zHeading = "function u8z(i8z,p1,p2,p38z,t0)";
inline constexpr std::string_view kU8zPoint = R"(
      call dqsvcd(p1,p2,p38z)
      call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)
)";

inline constexpr box::U8z kU8z{
    .heading = kU8zHeading,
    .point = kU8zPoint,
    .eigen = msg::gen2dc::kStartEigen,
    .steady = msg::gen2dc::kStartSteady,
    .transient = msg::gen2dc::kStartTransient,
};

inline constexpr std::string_view kGbHeading = "subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p38z,t,uu8z)";
inline constexpr std::string_view kGbCommons = R"(
      common /dqsv5x/ un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,n38z
      $real$ none,norm1,norm2,n38z,normx,normy,nz8z
)";
inline constexpr std::string_view kGbDerivativesCall = R"(
      call dqsvcb(
     & p1,p2,p38z,$u$1,$u$2,zr8z,x,y,z8z,$u$x,$u$y,uz8z,2)
)";

inline constexpr box::Gb8z kGb8z{
    .periodicity = msg::gen2dc::kPeriodicity,
    .heading = kGbHeading,
    .commons = kGbCommons,
    .derivatives_call = kGbDerivativesCall,
    .conditions = msg::gen2dc::kBoundary,
};

inline constexpr std::string_view kPmodHeading =
    "subroutine pmod8z(p1,p2,p38z,t,uu8z,uprint,uxprint,uyprint,uzp8z)";
inline constexpr std::string_view kPmodCommons = R"(
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzp8z(*)
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)
)";
inline constexpr std::string_view kPmodPrints = R"(
      uxprint($j$) = $u$x
      uyprint($j$) = $u$y
)";
inline constexpr std::string_view kPmodComment = "   DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*) HERE:";

inline constexpr box::Pmod8z kPmod8z{
    .heading = kPmodHeading,
    .commons = kPmodCommons,
    .prints = kPmodPrints,
    .comment = kPmodComment,
    .replacements = msg::gen2dc::kReplacements,
};

inline constexpr std::string_view kWorkHead = R"(
      parameter (np3grid = 1)
)";
inline constexpr std::string_view kRestartSizes = R"(
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NZP8Z=KDEG8Z+1)
)";

inline constexpr box::WorkArrays kWorkArrays{.head = kWorkHead, .restart_sizes = kRestartSizes};

inline constexpr std::string_view kOutputDefaults = R"(
C        defaults for p1a,p1b,p2a,p2b
      p1a = p1grid(1)
      p1b = p1grid(np1grid)
      p2a = p2grid(1)
      p2b = p2grid(np2grid)
C        DEFINE P1A,P1B,P2A,P2B IMMEDIATELY BELOW:
)";
inline constexpr std::string_view kOutputCall = R"(
      call dqsvx3(np1,np2,0,p1a,p1b,p2a,p2b,zr8z,zr8z,hp18z,hp28z,hp38z,p1out8z,p2out8z,p3out8z,npts8z)
)";
// The user's own output points lie in the plane p3 = 0.
inline constexpr std::string_view kOwnPointsAfter = R"(
      do $l$ i8z=0,np1
         p3out8z(i8z,0) = 0
$l$ continue
)";

inline constexpr box::OutputGrid kOutputGrid{
    .counts = msg::gen2dc::kOutputGrid,
    .bounds = msg::gen2dc::kOutputBounds,
    .own_points = msg::gen2dc::kOutputPoints,
    .defaults = kOutputDefaults,
    .call = kOutputCall,
    .own_points_after = kOwnPointsAfter,
};

// -1 lines in the third direction: the library solves in the plane.
inline constexpr std::string_view kSolverCall =
    "call dqsv3x(p1grid, p2grid, p3grid, np1grid,np2grid, -1, neqn, p1out8z, p2out8z, p3out8z, uout, tout8z, "
    "npts8z, t0, dt, nsteps, nout, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, ir8z, iwrk8z, ii8z, "
    "iperdc, plot, lsqfit, fdiff, nint, nbint, restrt, gridid)";
inline constexpr std::string_view kPostprocessorCall = R"(
      call postpr(tout8z,nsave,p1out8z,p2out8z,np1,np2,uout,neqn)
)";

// The eigenvalue jump stands before the convergence tests.
inline constexpr box::Solver kSolver{
    .call = kSolverCall,
    .convergence = {},
    .postprocessor_call = kPostprocessorCall,
};

// The output section: axis8z, the calls of the output menu, postpr.

// The axis quantities of the library's plots are X and Y themselves.
inline constexpr std::string_view kAxis8zHeading = "function axis8z(i8z,p1,p2,p38z,ical8z)";
inline constexpr std::string_view kAxis8zBody = R"(
      call dqsvcd(p1,p2,p38z)
      call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)
      if (i8z.eq.1) axis8z = x
      if (i8z.eq.2) axis8z = y
)";

// The bounds of quantity IVAR in amin8z and amax8z, which keep four values
// per unknown.
inline constexpr std::string_view kRangeHead = R"(
C
      ivar8z = 4*(ivarb8z-1)+ivara8z
      alow = amin8z(ivar8z)
      ahigh = amax8z(ivar8z)
)";

inline constexpr std::string_view kTableCall =
    "call dqsvrc(p1out8z,p2out8z,uout(0,0,ivara8z,ivarb8z,is8z),npts8z,title,tout8z(is8z))";
inline constexpr std::string_view kSurfaceCall =
    "call dqsvlo(p1out8z,p2out8z,p3out8z,uout(0,0,ivara8z,ivarb8z,is8z),np1,np2,0,3,ix8z,jy8z,0,title,vlon,"
    "vlat,umin,umax,tout8z(is8z))";
inline constexpr std::string_view kContourCall =
    "call dqsvln(uout(0,0,ivara8z,ivarb8z,is8z),np1,np2,0,p1a,p1b,p2a,p2b,zr8z,zr8z,3,ix8z,jy8z,0,title,umin,"
    "umax,nodist,fillin,tout8z(is8z),zr8z,zr8z,zr8z,zr8z,2,ical8z)";
// The library's arrows have three components; in the plane the fourth value
// of unknown 1 fills the third.
inline constexpr std::string_view kVectorCall =
    "call dqsvlq(uout(0,0,ivar1a8z,ivar1b8z,is8z),uout(0,0,ivar2a8z,ivar2b8z,is8z),uout(0,0,4,1,is8z),np1,np2,0,"
    "p1a,p1b,p2a,p2b,zr8z,zr8z,3,ix8z,jy8z,0,title,vr1mag,vr2mag,zr8z,zr8z,nodist,tout8z(is8z),zr8z,zr8z,zr8z,"
    "zr8z,2,ical8z)";
inline constexpr std::string_view kVectorComponents2 = R"(
      ivar1a8z = mod(ivar1-1,3)+1
      ivar1b8z = (ivar1-1)/3+1
      ivar2a8z = mod(ivar2-1,3)+1
      ivar2b8z = (ivar2-1)/3+1
)";
inline constexpr std::string_view kVectorMagnitudes = R"(
C
      ivar18z = 4*(ivar1b8z-1)+ivar1a8z
      ivar28z = 4*(ivar2b8z-1)+ivar2a8z
      a1mag = max(abs(amin8z(ivar18z)),abs(amax8z(ivar18z)))
      a2mag = max(abs(amin8z(ivar28z)),abs(amax8z(ivar28z)))
)";
inline constexpr std::string_view kSectionCall =
    "call dqsvpx(ics8z,ivar8z,tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,0,uout,neqn,title,umin,umax,ix8z,jy8z,"
    "0,is8z)";

inline constexpr std::string_view kPostprocessorHeading = "subroutine postpr(tout,nsave,p1out,p2out,np1,np2,uout,neqn)";
inline constexpr std::string_view kPostprocessorDimensions = R"(
      dimension p1out(0:np1,0:np2),p2out(0:np1,0:np2),tout(0:nsave)
      dimension uout(0:np1,0:np2,4,neqn,0:nsave)
)";
inline constexpr std::string_view kPostprocessorUout = R"(
C     UOUT(I,J,IDER,IEQ,L) = U_IEQ,  if IDER=1
C                            Ux_IEQ, if IDER=2
C                            Uy_IEQ, if IDER=3
C       (possibly as modified by UPRINT,..)
C       at the point (P1OUT(I,J) , P2OUT(I,J))
C       at time/iteration TOUT(L).
)";
// After the opening that every class's example shares: the output points
// with their coordinates; then, after every saved solution, the call that
// writes talax.m.
inline constexpr std::string_view kPlotFileRest = R"(
C!      write (lud,78754) np1
C!      write (lud,78754) np2
C!78754 format (i8)
C!      do 78756 i=0,np1
C!      do 78755 j=0,np2
C!         p1 = p1out(i,j)
C!         p2 = p2out(i,j)
C!         p38z = 0.0
C!         call dqsvcd(p1,p2,p38z)
C!         call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,
C!     &   d18z,d28z,d38z,1)
C!         write (lud,78762) p1,p2,x,y
C!78755 continue
C!78756 continue
)";
inline constexpr std::string_view kPlotFileIndices[] = {"i=0,np1", "j=0,np2"};
inline constexpr std::string_view kPlotFileEnd = R"(
C       ******* WRITE talax.m 
C!      call mqsv2dc(itype,lun)
)";

inline constexpr std::string_view kFunctionArgs = "(p1,p2)";
inline constexpr std::string_view kFunctionValue = " = dqsvt(fname,iset,work,nwork,kdeg,p1,p2)";

inline constexpr box::TableFunctions kTableFunctions{
    .intro = msg::gen2dc::kTableFunction,
    .nwork = msg::gen2dc::kTableWork,
    .names = box_names::kGen2dcFunction,
    .args = kFunctionArgs,
    .value = kFunctionValue,
    .nwork_min = 10,
};

}  // namespace talax::gen2dc_text
