// Fixed text of the three-dimensional collocation program: the main
// program's declarations, the transformation, the routines of the
// equations, boundary conditions and output quantities, the solver call.
#pragma once

#include <array>
#include <string_view>

#include "classes/box/box.h"
#include "dialogue/names.h"

namespace talax::gen3d_text {

inline constexpr std::string_view kTitle = "*** 3D PROBLEM SOLVED ***";

inline constexpr box::Messages kMessages{
    .globals = msg::gen3d::kGlobals,
    .itrans = msg::gen3d::kTransformation,
    .grids = msg::gen3d::kGrids,
    .unknowns = msg::gen3d::kUnknowns,
    .integrals = msg::gen3d::kIntegrals,
    .boundary_integrals = msg::gen3d::kBoundaryIntegrals,
    .eigen = msg::gen3d::kEquationsEigen,
    .steady = msg::gen3d::kEquationsSteady,
    .transient = msg::gen3d::kEquationsTransient,
    .eigen_initial = msg::gen3d::kStartEigen,
    .steady_initial = msg::gen3d::kStartSteady,
    .transient_initial = msg::gen3d::kStartTransient,
    .iperdc = msg::gen3d::kPeriodicity,
    .boundary = msg::gen3d::kBoundary,
    .output_modifier = msg::gen3d::kReplacements,
    .output_grid = msg::gen3d::kOutputGrid,
    .output_bounds = msg::gen3d::kOutputBounds,
    .output_points = msg::gen3d::kOutputPoints,
    .function_intro = msg::gen3d::kTableFunction,
    .function_nwork = msg::gen3d::kTableWork,
};

inline constexpr NameTables kNames{
    "ABCDEFGHOQRSUVWabcdefghoqrsuvwIJKLMNPijklmnp",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "P1 p1 P2 p2 P3 p3 PI Pi pI pi DT TF Dt Tf dT tF dt tf T0 t0 NC Nc nC nc X1 x1 X2 x2 X3 x3 "
    "Y1 y1 Y2 y2 Y3 y3 Z1 z1 Z2 z2 Z3 z3 ",
};
inline constexpr NameCounts kGlobalCounts{44, 52, 42};
inline constexpr NameCounts kUnknownCounts{30, 40, 10};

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

inline constexpr std::string_view kTran8zCommon = R"(
      common /dqsv41/x,y,z,x1,x2,x3,y1,y2,y3,z1,z2,z3,x11,x21,x31,x12,x22,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,z11,z21,z31,z12,z22,z32,z13,z23,z33
)";

// ITRANS = 3: the transformation, its first derivatives and its second
// derivatives, each group of one coordinate after a spacer.
inline constexpr std::string_view kFullMap[] = {
    "X",   "Y",   "Z",   "",    "X1",  "X2",  "X3",  "",    "Y1",  "Y2",  "Y3",  "",    "Z1",
    "Z2",  "Z3",  "",    "X11", "X12", "X13", "X22", "X23", "X33", "",    "Y11", "Y12", "Y13",
    "Y22", "Y23", "Y33", "",    "Z11", "Z12", "Z13", "Z22", "Z23", "Z33",
};
inline constexpr std::string_view kMapOnly[] = {"X", "Y", "Z"};

inline constexpr std::string_view kPdesCommons = R"(
      common /dqsv5x/un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,norm3
      $real$ norm1,norm2,norm3,normx,normy,normz
)";

// U, U1, U2, U3, U11, U22, U33, U12 (= U21), U13 (= U31), U23 (= U32).
inline constexpr box::Copy kCopies[] = {
    {"  = uu8z(", 1}, {"1 = uu8z(", 2}, {"2 = uu8z(", 3},  {"3 = uu8z(", 4},  {"11= uu8z(", 5},
    {"22= uu8z(", 6}, {"33= uu8z(", 7}, {"12= uu8z(", 8},  {"21= uu8z(", 8},  {"13= uu8z(", 9},
    {"31= uu8z(", 9}, {"23= uu8z(", 10}, {"32= uu8z(", 10},
};

inline constexpr std::string_view kPointCall = R"(
      call dqsvcd(p1,p2,p3)
)";
inline constexpr std::string_view kNormalCall = R"(
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)
)";
inline constexpr std::string_view kDerivativesCall = R"(
      call dqsvcc(p1,p2,p3,
     &          $u$1,$u$2,$u$3,$u$11,$u$22,$u$33,$u$12,$u$13,$u$23,
     & x,y,z,$u$x,$u$y,$u$z,$u$xx,$u$yy,$u$zz,$u$xy,$u$xz,$u$yz,
     & $u$yx,$u$zx,$u$zy,$ends$)
)";
inline constexpr std::string_view kNormalLine = R"(
      $u$norm = $u$x*normx + $u$y*normy + $u$z*normz
)";

// dF/dU, dF/dUx ... dF/dUyz of unknown k, selected by 10k - 9 to 10k.
inline constexpr Partial kFPartials[] = {
    {"F", 1, 0, "", 10, -9},   {"F", 1, 0, "x", 10, -8},  {"F", 1, 0, "y", 10, -7},  {"F", 1, 0, "z", 10, -6},
    {"F", 1, 0, "xx", 10, -5}, {"F", 1, 0, "yy", 10, -4}, {"F", 1, 0, "zz", 10, -3}, {"F", 1, 0, "xy", 10, -2},
    {"F", 1, 0, "xz", 10, -1}, {"F", 1, 0, "yz", 10, 0},
};
// dG/dU, dG/dUx, dG/dUy, dG/dUz.
inline constexpr Partial kGPartials[] = {
    {"G", 1, 0, "", 10, -9}, {"G", 1, 0, "x", 10, -8}, {"G", 1, 0, "y", 10, -7}, {"G", 1, 0, "z", 10, -6}};

inline constexpr std::string_view kU8zPoint = R"(
      call dqsvcd(p1,p2,p3)
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)
)";

// P1 is periodic for IPERDC 1, 4, 5, 7; P2 for 2, 4, 6, 7; P3 for 3, 5, 6, 7.
inline constexpr std::array<bool, 3> kPeriodic[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
};

inline constexpr std::string_view kGbCommons = R"(
      common /dqsv5x/ un8z(10,neqnmx)
      common /dqsv18/norm1,norm2,norm3
      $real$ none,norm1,norm2,norm3,normx,normy,normz
)";
inline constexpr std::string_view kGbDerivativesCall = R"(
      call dqsvcb(
     & p1,p2,p3,$u$1,$u$2,$u$3,x,y,z,$u$x,$u$y,$u$z,2)
)";

inline constexpr std::string_view kPmodCommons = R"(
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzprint(*)
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)
)";
inline constexpr std::string_view kPmodPrints = R"(
      uxprint($j$) = $u$x
      uyprint($j$) = $u$y
      uzprint($j$) = $u$z
)";
inline constexpr std::string_view kReplaced[] = {"UPRINT", "UXPRINT", "UYPRINT", "UZPRINT"};

inline constexpr std::string_view kRestartSizes = R"(
      PARAMETER (NXP8Z=41,NYP8Z=41,NZP8Z=41,KDEG8Z=1)
)";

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
inline constexpr std::string_view kBounds[] = {"P1A", "P1B", "P2A", "P2B", "P3A", "P3B"};
inline constexpr std::string_view kOutputCall = R"(
      call dqsvx3(np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,hp18z,hp28z,hp38z,p1out8z,p2out8z,p3out8z,npts8z)
)";

inline constexpr std::string_view kSolverCall =
    "call dqsv3x(p1grid, p2grid, p3grid, np1grid, np2grid, np3grid, neqn, p1out8z, p2out8z, p3out8z, "
    "uout, tout8z, npts8z, t0, dt, nsteps, nout, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, "
    "ir8z, iwrk8z, ii8z, iperdc, plot, lsqfit, fdiff, nint, nbint, restrt, gridid)";

inline constexpr std::string_view kPostprocessorCall = R"(
      call postpr(tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,np3,uout,neqn,p1grid,p2grid,p3grid,np1grid,np2grid,np3grid)
)";

// The declarations of the postprocessor.
inline constexpr std::string_view kPostprocessorDimensions = R"(
      dimension p1out(0:np1,0:np2,0:np3),p2out(0:np1,0:np2,0:np3)
      dimension p3out(0:np1,0:np2,0:np3),tout(0:nsave)
      dimension uout(0:np1,0:np2,0:np3,4,neqn,0:nsave)
      dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid)
)";

// The headings of the routines, the comment of pmod8z, the convergence
// tests after the solver call, and what a table function takes.
inline constexpr std::string_view kTran8zHeading = "subroutine tran8z(itrans,p1,p2,p3)";
inline constexpr std::string_view kPdesHeading = "subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p3,t,uu8z)";
inline constexpr std::string_view kU8zHeading = "function u8z(i8z,p1,p2,p3,t0)";
inline constexpr std::string_view kGbHeading = "subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p3,t,uu8z)";
inline constexpr std::string_view kPmodHeading = "subroutine pmod8z(p1,p2,p3,t,uu8z,uprint,uxprint,uyprint,uzprint)";
inline constexpr std::string_view kPmodComment = "   DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*),UZPRINT(*) HERE:";
inline constexpr std::string_view kFunctionArgs = "(p1,p2,p3)";
inline constexpr std::string_view kFunctionValue = " = dqsvex(fname,iset,work,nwork,kdeg,p1,p2,p3)";
inline constexpr ConvergenceForm kConvergence{.jump_first = false,
                                          .eigen_test = "IF (ITYPE.EQ.3.AND.(.NOT.ECON8Z)) GO TO "};
inline constexpr int kNworkMin = 17;

}  // namespace talax::gen3d_text
