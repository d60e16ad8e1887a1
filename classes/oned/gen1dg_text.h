// Fixed text of the 1D Galerkin program: the name tables, the lines that
// differ from the collocation class in the main program, and the equation,
// boundary and output-modifier routines.
#pragma once

#include "dialogue/names.h"
#include "output/writer.h"
#include "classes/oned/oned.h"
#include "steps/library.h"
#include "classes/oned/oned_names.h"

namespace talax::gen1dg_text {

inline constexpr NameTables kNames{
    "BCDEFGHOPQRSUVWYZbcdefghopqrsuvwyzIJKLMNijklmn",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "A1 A2 A3 A4 A5 A6 A7 A8 A9 PI pI a1 a2 a3 a4 a5 a6 a7 a8 a9 Pi pi NX DT TF XA XB T0 Nx Dt Tf Xa Xb t0 "
    "nX dT tF xA xB nx dt tf xa xb ",
};
inline constexpr NameCounts kGlobalCounts{46, 52, 44};
inline constexpr NameCounts kUnknownCounts{34, 40, 22};

inline constexpr oned::Program kProgram{
    .title = "*** 1D PROBLEM SOLVED (GALERKIN METHOD) ***",
    .delta_limit = 20,
    .dimensions = "dimension xgrid(nxgrid),ixarc(2),xout8z(0:nx),xcross(100),tout8z(0:nsave)",
    .logicals = "logical plot,symm,fdiff,evcmpx,crankn,fixl,fixr,noupdt,adapt,econ8z,ncon8z,restrt,gridid",
    .delta_common = "common/dqsv20/ xd0(ndelmx),ndel,idel8z,jdel8z",
};

inline constexpr std::string_view kEquationCommons = R"(
C        un8z(1,I),un8z(2,I) hold the (rarely used) values
C        of UI,UIx from the previous iteration or time step
      common/dqsv48/un8z(2,neqnmx),uu8z(2,neqnmx)
      common/dqsv11/normx
      common/dqsv20/xd0(ndelmx),ndel,idel8z,jdel8z
)";

// pdes8z: the integrals and the boundary integrals.
inline constexpr IntegralForm kIntegrals{.interior_message = msg::gen1dg::kIntegrals,
                                         .boundary_message = msg::gen1dg::kBoundaryIntegrals};

// pmod8z: UPRINT and APRINT.
inline constexpr std::string_view kReplacedArrays[] = {"UPRINT", "APRINT"};
inline constexpr Replacements kReplacements{msg::gen1dg::kReplacements, "   DEFINE UPRINT(*),APRINT(*) HERE:", kReplacedArrays};

// u8z: no least-squares fit.
inline constexpr InitialForm kInitialValues{.lsqfit = false};

// Point sources at XD0(1..NDEL), with an amplitude in every equation.
inline constexpr std::string_view kDeltaCoordinates[] = {"XD0"};

inline constexpr std::string_view kEquationHeading = "subroutine pdes8z (yd8z,i8z,j8z,kint8z,x,t)";
inline constexpr oned::EquationHead kEquationHead{
    .delta_limit = 20,
    .commons = kEquationCommons,
    .real_names = "normx,delamp(ndelmx,neqnmx)",
    .rows = 2,
};

// F and A of equation i, selected by 2i - 1 and 2i; RETURN gives 0.
inline constexpr oned::EquationFunction kEquationFunctions[] = {
    {"F", 2, -1, Kind::default_zero},
    {"A", 2, 0, Kind::default_zero},
};
inline constexpr std::string_view kEigenCall = "call dqsvza (yd8z,i8z,uu8z,un8z,rho,2,neqn)";

// dF/dU, dF/dUx, dA/dU and dA/dUx: F of equation i is selected by 2i - 1,
// its A by 2i; U_k by 2k - 1, U_kx by 2k.
inline constexpr oned::Partial kEquationPartials[] = {
    {"F", 2, -1, "", 2, -1},
    {"F", 2, -1, "x", 2, 0},
    {"A", 2, 0, "", 2, -1},
    {"A", 2, 0, "x", 2, 0},
};
inline constexpr EquationForm kEquations{
    msg::gen1dg::kEquationsEigen, msg::gen1dg::kEquationsSteady, msg::gen1dg::kEquationsTransient, kEquationFunctions, kEigenCall, kEquationPartials};

// dGB/dU and dGB/dUx, selected by k and 100 + k.
inline constexpr oned::Partial kBoundaryPartials[] = {
    {"GB", 1, 0, "", 1, 0},
    {"GB", 1, 0, "x", 1, 100},
};

// What each endpoint asks in the main program and says in fb8z and gb8z.
struct Endpoint {
  Message setting_message;  // whether the end is fixed
  std::string_view fixed_true, fixed_false;
  std::string_view arc, arc_if_fixed;  // the endpoint's arc, negative when fixed
  Message message;                     // shown before the conditions that are asked
  std::string_view subject;
  std::string_view fixed_opening;  // fb8z
  std::string_view free_opening;   // gb8z
  std::string_view not_fixed[2];   // fb8z, when the end is free
  std::string_view not_free[2];    // gb8z, when the end is fixed
};
inline constexpr Endpoint kEndpoints[] = {
    {msg::gen1dg::kLeftFixed,
     "FIXL = .TRUE.",
     "FIXL = .FALSE.",
     "ixarc(1) = 1",
     "if (fixl) ixarc(1) = -1",
     msg::gen1dg::kLeftConditions,
     "the boundary conditions (left endpoint only)",
     "          if (iarc8z.eq.-1) then",
     "          if (iarc8z.eq.1) then",
     {"   FIXL=.FALSE., SO NO FIXED BCs AT LEFT ENDPOINT.",
      "   IF FIXL CHANGED TO .TRUE., USE MODEL BELOW TO DEFINE BCs"},
     {"   FIXL=.TRUE., SO NO FREE BCs AT LEFT ENDPOINT.",
      "   IF FIXL CHANGED TO .FALSE., USE MODEL BELOW TO DEFINE BCs"}},
    {msg::gen1dg::kRightFixed,
     "FIXR = .TRUE.",
     "FIXR = .FALSE.",
     "ixarc(2) = 2",
     "if (fixr) ixarc(2) = -2",
     msg::gen1dg::kRightConditions,
     "the boundary conditions (right endpoint only)",
     "          if (iarc8z.eq.-2) then",
     "          if (iarc8z.eq.2) then",
     {"   FIXR=.FALSE., SO NO FIXED BCs AT RIGHT ENDPOINT.",
      "   IF FIXR CHANGED TO .TRUE., USE MODEL BELOW TO DEFINE BCs"},
     {"   FIXR=.TRUE., SO NO FREE BCs AT RIGHT ENDPOINT.",
      "   IF FIXR CHANGED TO .FALSE., USE MODEL BELOW TO DEFINE BCs"}},
};

inline constexpr std::string_view kFreeBoundaryHead = R"(
C        un8z(1,I),un8z(2,I) hold the (rarely used) values
C        of UI,UIx from the previous iteration or time step.
      common/dqsv48/un8z(2,neqnmx),uu8z(2,neqnmx)
      common/dqsv49/bign8z
)";

inline constexpr std::string_view kOutputModifierCommons = R"(
      common/dqsv48/un8z(2,neqnmx),uu8z(2,neqnmx)
      common/dqsv68/upr8z(2,neqnmx),uab8z(2,neqnmx)
      common/dqsv9/uprint(neqnmx),aprint(neqnmx),bpr8z(neqnmx)
)";

inline constexpr oned::EmptyRoutine kDummies[] = {
    library::kEmptyAxis8z,
    {"subroutine tran8z(p,q,x,y)", ""},
    library::kEmptyXy8z,
    library::kEmptyDis8z,
};

// The call that sizes the workspace, and the solver call.
inline constexpr oned::Solver kSolver{
    "call dqsvzg(nxgrid,ideg,symm,neqn,ii8z,ir8z)",
    "call dqsvgx(xgrid, nxgrid, ixarc, restrt, gridid, neqn, ideg, nsteps, nout, t0, dt, plot, symm, "
    "fdiff, itype, nint, nbint, crankn, noupdt, xout8z, uout, npts8z, tout8z, nsave, iwrk8z, ii8z, "
    "rwrk8z, ir8z)",
};

// UOUT holds each unknown and the A of its equation.
inline constexpr oned::Postprocessor kPostprocessor{"UOUT(I,IDER,IEQ,L) = U_IEQ, if IDER=1",
                                                    "                     A_IEQ, if IDER=2",
                                                    " call mqsv1dg(itype,lun)"};

}  // namespace talax::gen1dg_text
