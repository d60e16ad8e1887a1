// Fixed text of the three-dimensional collocation program. In the order of
// the program: the text of each part of the row, then the part itself; then
// the output section.
#pragma once

#include <string_view>

#include "classes/box/box_names.h"
#include "classes/box/box_row.h"
#include "dialogue/names.h"

namespace talax::gen3d_text {

inline constexpr std::string_view kTitle = "*** 3D PROBLEM SOLVED ***";

// The 100 in p1cross, p2cross and p3cross is the same limit that Output3d::section puts on the
// number of section values it reads, so the two must change together. The output coordinates have
// a full three-dimensional index because each point carries its own P1, P2 and P3.
inline constexpr std::string_view kDimensions =
    "dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid),p1out8z(0:np1,0:np2,0:np3),"
    "p2out8z(0:np1,0:np2,0:np3),p3out8z(0:np1,0:np2,0:np3),p1cross(100),p2cross(100),p3cross(100),"
    "tout8z(0:nsave)";

// The last COMMON statement, then the first assignments.
inline constexpr std::string_view kOutputCommon = R"(
      common/dqsv77/ nx18z,ny18z,nz18z,p1a,p1b,p2a,p2b,p3a,p3b,uout(0:np1,0:np2,0:np3,4,neqn,0:nsave)
      pi = 4.0*atan(1.d0)
      nxa8z = nxp8z
      nya8z = nyp8z
      nza8z = nzp8z
      nx18z = np1+1
      ny18z = np2+1
      nz18z = np3+1
      kd8z = kdeg8z
)";

// The uout declared in kOutputCommon has its fourth index for the quantity, its fifth for the
// equation and its last for the saved set; the plot calls and postpr index it the same way. Its
// point indices start at 0, so np1 = 10 gives nx18z = 11 points.
inline constexpr box::MainProgram kMain{
    .title = kTitle,
    .dimensions = kDimensions,
    .output_common = kOutputCommon,
    .globals = msg::gen3d::kGlobals,
};

inline constexpr NameTables kNameTables{
    "ABCDEFGHOQRSUVWabcdefghoqrsuvwIJKLMNPijklmnp",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "P1 p1 P2 p2 P3 p3 PI Pi pI pi DT TF Dt Tf dT tF dt tf T0 t0 NC Nc nC nc X1 x1 X2 x2 X3 x3 "
    "Y1 y1 Y2 y2 Y3 y3 Z1 z1 Z2 z2 Z3 z3 ",
};
// These are the full lengths: 44 and 52 letters, and 42 two-character names. A name added to a
// table must be counted here too.
inline constexpr NameCounts kGlobalCounts{44, 52, 42};
inline constexpr NameCounts kUnknownCounts{30, 40, 10};

inline constexpr box::Names kNames{
    .tables = kNameTables,
    .global_counts = kGlobalCounts,
    .unknown_counts = kUnknownCounts,
    .program = box_names::kGen3dProgram,
    .routines = box_names::kGen3dRoutines,
    .suffixes = box_names::kGen3dSuffixes,
    .unknowns = msg::gen3d::kUnknowns,
};

inline constexpr std::string_view kTran8zHeading = "subroutine tran8z(itrans,p1,p2,p3)";
// Fortran matches COMMON by position, not by name, so this order is part of the interface. After
// x, y, z come nine names with one digit, then 27 with two, the first digit running fastest: x11,
// x21, x31, x12.
inline constexpr std::string_view kTran8zCommon = R"(
      common /dqsv41/x,y,z,x1,x2,x3,y1,y2,y3,z1,z2,z3,x11,x21,x31,x12,x22,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,z11,z21,z31,z12,z22,z32,z13,z23,z33
)";

inline constexpr box::Tran8z kTran8z{
    .heading = kTran8zHeading,
    .common = kTran8zCommon,
    .itrans = msg::gen3d::kTransformation,
    .refused_itrans = {},
    .tail = "",
};

inline constexpr box::Grids kGrids{.message = msg::gen3d::kGrids, .after = ""};

// This call goes before dqsvcb wherever the texts here make both, as in kU8zPoint and kAxis8zBody.
// Keep that order when adding another evaluation at a point.
inline constexpr std::string_view kPointCall = R"(
      call dqsvcd(p1,p2,p3)
)";
// The last argument of dqsvcb differs with its use: 1 where x, y, z are wanted, 2 for the first
// derivatives in gb8z, 3 here for the normal. The input norm1 to norm3 comes from the COMMON block
// dqsv18 that pdes8z and gb8z declare.
inline constexpr std::string_view kNormalCall = R"(
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)
)";
// Six second derivatives in P go in, and nine in x, y, z come out, since yx, zx and zy are named
// as well as xy, xz and yz. For an unknown V, the placeholder turns $u$12 into V12. The ampersands
// must stay in column 6, where fixed-form Fortran expects a continuation mark.
inline constexpr std::string_view kDerivativesCall = R"(
      call dqsvcc(p1,p2,p3,
     &          $u$1,$u$2,$u$3,$u$11,$u$22,$u$33,$u$12,$u$13,$u$23,
     & x,y,z,$u$x,$u$y,$u$z,$u$xx,$u$yy,$u$zz,$u$xy,$u$xz,$u$yz,
     & $u$yx,$u$zx,$u$zy,$ends$)
)";
// This needs normx, normy, normz from the normal call and the first derivatives from the
// derivatives call, so it must follow both. With the normal (0,0,1) it reduces to Uz.
inline constexpr std::string_view kNormalLine = R"(
      $u$norm = $u$x*normx + $u$y*normy + $u$z*normz
)";

inline constexpr box::AtPoint kAtPoint{
    .after_parm8z = "",
    .point_call = kPointCall,
    .normal_call = kNormalCall,
    .derivatives_call = kDerivativesCall,
    .normal_line = kNormalLine,
};

inline constexpr std::string_view kPdesHeading = "subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p3,t,uu8z)";
// The names beginning with N are declared real because Fortran would otherwise take them as
// integers and cut off their fractions. The 10 in un8z must agree with gb8z, which declares the
// same block.
inline constexpr std::string_view kPdesCommons = R"(
      common /dqsv5x/un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,norm3
      $real$ norm1,norm2,norm3,normx,normy,normz
)";

inline constexpr box::Pdes8z kPdes8z{
    .heading = kPdesHeading,
    .commons = kPdesCommons,
    .integrals = msg::gen3d::kIntegrals,
    .boundary_integrals = msg::gen3d::kBoundaryIntegrals,
    .eigen = msg::gen3d::kEquationsEigen,
    .steady = msg::gen3d::kEquationsSteady,
    .transient = msg::gen3d::kEquationsTransient,
};

inline constexpr std::string_view kU8zHeading = "function u8z(i8z,p1,p2,p3,t0)";
// Turns the parameters into x, y, z, so that the user's formulas for the starting values can be
// written in either set of coordinates.
inline constexpr std::string_view kU8zPoint = R"(
      call dqsvcd(p1,p2,p3)
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)
)";

inline constexpr box::U8z kU8z{
    .heading = kU8zHeading,
    .point = kU8zPoint,
    .eigen = msg::gen3d::kStartEigen,
    .steady = msg::gen3d::kStartSteady,
    .transient = msg::gen3d::kStartTransient,
};

inline constexpr std::string_view kGbHeading = "subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p3,t,uu8z)";
inline constexpr std::string_view kGbCommons = R"(
      common /dqsv5x/ un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,norm3
      $real$ none,norm1,norm2,norm3,normx,normy,normz
)";
// Only first derivatives are converted here, unlike in pdes8z: U1, U2, U3 become Ux, Uy, Uz.
inline constexpr std::string_view kGbDerivativesCall = R"(
      call dqsvcb(
     & p1,p2,p3,$u$1,$u$2,$u$3,x,y,z,$u$x,$u$y,$u$z,2)
)";

inline constexpr box::Gb8z kGb8z{
    .periodicity = msg::gen3d::kPeriodicity,
    .heading = kGbHeading,
    .commons = kGbCommons,
    .derivatives_call = kGbDerivativesCall,
    .conditions = msg::gen3d::kBoundary,
};

inline constexpr std::string_view kPmodHeading = "subroutine pmod8z(p1,p2,p3,t,uu8z,uprint,uxprint,uyprint,uzprint)";
inline constexpr std::string_view kPmodCommons = R"(
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzprint(*)
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)
)";
// The derivatives go into the print arrays at the unknown's number: for a second unknown V the
// first line becomes uxprint(2) = Vx. These fill the places IDER = 2, 3 and 4 of UOUT.
inline constexpr std::string_view kPmodPrints = R"(
      uxprint($j$) = $u$x
      uyprint($j$) = $u$y
      uzprint($j$) = $u$z
)";
inline constexpr std::string_view kPmodComment = "   DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*),UZPRINT(*) HERE:";

inline constexpr box::Pmod8z kPmod8z{
    .heading = kPmodHeading,
    .commons = kPmodCommons,
    .prints = kPmodPrints,
    .comment = kPmodComment,
    .replacements = msg::gen3d::kReplacements,
};

// Fortran ignores case, so these are the nxp8z, nyp8z, nzp8z and kdeg8z that kOutputCommon copies;
// renaming one means changing both texts.
inline constexpr std::string_view kRestartSizes = R"(
      PARAMETER (NXP8Z=41,NYP8Z=41,NZP8Z=41,KDEG8Z=1)
)";

inline constexpr box::WorkArrays kWorkArrays{.head = "", .restart_sizes = kRestartSizes};

// The defaults span the first to the last grid line, so the grids must be set beforehand. The
// user's own bounds come below them and therefore override them.
inline constexpr std::string_view kOutputDefaults = R"(
C        defaults for p1a,p1b,p2a,p2b,p3a,p3b
      p1a = p1grid(1)
      p1b = p1grid(np1grid)
      p2a = p2grid(1)
      p2b = p2grid(np2grid)
      p3a = p3grid(1)
      p3b = p3grid(np3grid)
C        DEFINE P1A,P1B,P2A,P2B,P3A,P3B IMMEDIATELY BELOW:
)";
// Uses the bounds set just before. The coordinates and npts8z named here are passed on to the
// solver and the table call, so this call belongs ahead of both.
inline constexpr std::string_view kOutputCall = R"(
      call dqsvx3(np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,hp18z,hp28z,hp38z,p1out8z,p2out8z,p3out8z,npts8z)
)";

inline constexpr box::OutputGrid kOutputGrid{
    .counts = msg::gen3d::kOutputGrid,
    .bounds = msg::gen3d::kOutputBounds,
    .own_points = msg::gen3d::kOutputPoints,
    .defaults = kOutputDefaults,
    .call = kOutputCall,
    .own_points_after = "",
};

inline constexpr std::string_view kSolverCall =
    "call dqsv3x(p1grid, p2grid, p3grid, np1grid, np2grid, np3grid, neqn, p1out8z, p2out8z, p3out8z, "
    "uout, tout8z, npts8z, t0, dt, nsteps, nout, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, "
    "ir8z, iwrk8z, ii8z, iperdc, plot, lsqfit, fdiff, nint, nbint, restrt, gridid)";
// Its arguments must stay in the order of kPostprocessorHeading, since Fortran pairs them by
// position: tout8z arrives as tout, p1out8z as p1out.
inline constexpr std::string_view kPostprocessorCall = R"(
      call postpr(tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,np3,uout,neqn,p1grid,p2grid,p3grid,np1grid,np2grid,np3grid)
)";
// The eigenvalue jump follows the postprocessor call.
inline constexpr ConvergenceForm kConvergence{.jump_first = false,
                                              .eigen_test = "IF (ITYPE.EQ.3.AND.(.NOT.ECON8Z)) GO TO "};

// The eigenvalue test in kConvergence ends in an open GO TO, so the label of the jump has to be
// appended to it.
inline constexpr box::Solver kSolver{
    .call = kSolverCall,
    .convergence = kConvergence,
    .postprocessor_call = kPostprocessorCall,
};

// The output section: axis8z, the calls of the output menu, postpr.

// axis8z before the menu, which adds the user's axis quantities A1, A2 of
// the cross-section plots.
inline constexpr std::string_view kAxis8zHeading = "function axis8z(i8z,p1,p2,p3,ical8z)";
// The zero is the result for a plot without axis quantities of its own. If plot 1 has ITPLOT = 1
// and plot 2 has ITPLOT = 2, only plot 2 adds an IF block after this text, and plot 1 keeps 0.0.
inline constexpr std::string_view kAxis8zBody = R"(
      call dqsvcd(p1,p2,p3)
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)
      axis8z = 0.0
)";
// The bounds of the axis quantities, asked with ITPLOT = 2.
inline constexpr std::string_view kAxisBounds = R"(
      A1MIN = 0.0
      A1MAX = 0.0
      A2MIN = 0.0
      A2MAX = 0.0
)";

// The bounds of quantity IVAR, before its range is asked.
inline constexpr std::string_view kRangeHead = R"(
C
      alow = amin8z(ivar)
      ahigh = amax8z(ivar)
)";

// Passing the element uout(0,0,0,...) hands over the block of values that starts there: one
// quantity of one equation at saved set is8z, over all output points.
inline constexpr std::string_view kTableCall =
    "call dqsvdx(p1out8z,p2out8z,p3out8z,uout(0,0,0,ivara8z,ivarb8z,is8z),npts8z,title,tout8z(is8z))";
inline constexpr std::string_view kContourSurfaceCall =
    "call dqsvax(uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,vlon,vlat,title,nc,umin,"
    "umax,solid,tout8z(is8z))";
inline constexpr std::string_view kSurfaceCall =
    "call dqsvlo(p1out8z,p2out8z,p3out8z,uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,ics8z,ix8z,jy8z,kz8z,"
    "title,vlon,vlat,umin,umax,tout8z(is8z))";
// ical8z must be the number that Output3d::axis has just given the plot, because the IF blocks in
// axis8z are chosen by it.
inline constexpr std::string_view kContourCall =
    "call dqsvln(uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,ics8z,ix8z,jy8z,kz8z,"
    "title,umin,umax,nodist,fillin,tout8z(is8z),a1min,a1max,a2min,a2max,itplot,ical8z)";
inline constexpr std::string_view kVectorCall =
    "call dqsvlq(uout(0,0,0,ivar1a8z,ivar1b8z,is8z),uout(0,0,0,ivar2a8z,ivar2b8z,is8z),uout(0,0,0,ivar3a8z,"
    "ivar3b8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,ics8z,ix8z,jy8z,kz8z,title,vr1mag,vr2mag,vr3min,vr3max,"
    "nodist,tout8z(is8z),a1min,a1max,a2min,a2max,itplot,ical8z)";
// Splits a running number into quantity and equation. IVAR1 = 7 gives mod(6,4)+1 = 3 and 6/4+1 =
// 2, the Uy of the second equation; the integer division must round down.
inline constexpr std::string_view kVectorComponents3 = R"(
      ivar1a8z = mod(ivar1-1,4)+1
      ivar1b8z = (ivar1-1)/4+1
      ivar2a8z = mod(ivar2-1,4)+1
      ivar2b8z = (ivar2-1)/4+1
      ivar3a8z = mod(ivar3-1,4)+1
      ivar3b8z = (ivar3-1)/4+1
)";
// The larger absolute bound covers both signs: a range from -3 to 2 gives 3.
inline constexpr std::string_view kVectorMagnitudes = R"(
C
      a1mag = max(abs(amin8z(ivar1)),abs(amax8z(ivar1)))
      a2mag = max(abs(amin8z(ivar2)),abs(amax8z(ivar2)))
)";
// The third component is drawn under the arrows, within its range.
inline constexpr std::string_view kUnderArrowRange = R"(
C
      a3low = amin8z(ivar3)
      a3high = amax8z(ivar3)
)";
// Unlike the other plot calls, this one passes the whole uout and an unsplit ivar.
inline constexpr std::string_view kSectionCall =
    "call dqsvpx(ics8z,ivar,tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,np3,uout,neqn,title,umin,umax,ix8z,"
    "jy8z,kz8z,is8z)";

inline constexpr std::string_view kPostprocessorHeading =
    "subroutine postpr(tout,nsave,p1out,p2out,p3out,np1,np2,np3,uout,neqn,p1grid,p2grid,p3grid,np1grid,np2grid,"
    "np3grid)";
// The declarations of the postprocessor.
inline constexpr std::string_view kPostprocessorDimensions = R"(
      dimension p1out(0:np1,0:np2,0:np3),p2out(0:np1,0:np2,0:np3)
      dimension p3out(0:np1,0:np2,0:np3),tout(0:nsave)
      dimension uout(0:np1,0:np2,0:np3,4,neqn,0:nsave)
      dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid)
)";
// IDER and IEQ combine to IVAR = 4*(IEQ-1)+IDER, the numbering that the plot menus ask for.
inline constexpr std::string_view kPostprocessorUout = R"(
C     UOUT(I,J,K,IDER,IEQ,L) = U_IEQ,  if IDER=1
C                              Ux_IEQ, if IDER=2
C                              Uy_IEQ, if IDER=3
C                              Uz_IEQ, if IDER=4
C       (possibly as modified by UPRINT,..)
C       at the point (P1OUT(I,J,K) , P2OUT(I,J,K) , P3OUT(I,J,K))
C       at time/iteration TOUT(L).
)";
// After the opening that every class's example shares: the grid points
// and the output points with their coordinates; then, after every saved
// solution but of an eigenvalue problem, the call that writes talax.m.
inline constexpr int kPlotFileLabel = 78750;
// Deleting the two characters C! activates a line and puts labels in column 1 and statements in
// column 7. Labels 78751 to 78757 are taken here and the solution loops start at 78758. The IF
// opened at the end is closed in kPlotFileEnd.
inline constexpr std::string_view kPlotFileRest = R"(
C!      write (lud,78751) np1grid
C!      write (lud,78751) np2grid
C!      write (lud,78751) np3grid
C!      write (lud,78751) np1
C!      write (lud,78751) np2
C!      write (lud,78751) np3
C!78751 format (i8)
C!      do 78754 i=1,np1grid
C!      do 78753 j=1,np2grid
C!      do 78752 k=1,np3grid
C!         p1 = p1grid(i)
C!         p2 = p2grid(j)
C!         p3 = p3grid(k)
C!         call dqsvcd(p1,p2,p3)
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)
C!         write(lud,78764) x,y,z
C!78752 continue
C!78753 continue
C!78754 continue
C!      do 78757 i=0,np1
C!      do 78756 j=0,np2
C!      do 78755 k=0,np3
C!         p1 = p1out(i,j,k)
C!         p2 = p2out(i,j,k)
C!         p3 = p3out(i,j,k)
C!         call dqsvcd(p1,p2,p3)
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)
C!         write(lud,78764) p1,p2,p3,x,y,z
C!78755 continue
C!78756 continue
C!78757 continue
C!            if (itype.ne.4) then
)";
// The loops start at 0 like the output arrays, and their order matches the subscript i,j,k given
// with them.
inline constexpr std::string_view kPlotFileIndices[] = {"i=0,np1", "j=0,np2", "k=0,np3"};
// The call stands after the endif, so it does not depend on ITYPE.
inline constexpr std::string_view kPlotFileEnd = R"(
C!            endif
C       ******* WRITE talax.m 
C!      call mqsv3d(itype,lun)
)";

inline constexpr std::string_view kFunctionArgs = "(p1,p2,p3)";
// The names passed on must be the dummy arguments listed in kFunctionArgs.
inline constexpr std::string_view kFunctionValue = " = dqsvex(fname,iset,work,nwork,kdeg,p1,p2,p3)";

inline constexpr box::TableFunctions kTableFunctions{
    .intro = msg::gen3d::kTableFunction,
    .nwork = msg::gen3d::kTableWork,
    .names = box_names::kGen3dFunction,
    .args = kFunctionArgs,
    .value = kFunctionValue,
    .nwork_min = 17,
};

}  // namespace talax::gen3d_text
