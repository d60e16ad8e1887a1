// Fixed text of the 1D collocation program: the name tables, the lines that
// differ from the Galerkin class in the main program, and the equation,
// boundary and output-modifier routines.
#pragma once

#include "dialogue/names.h"
#include "output/writer.h"
#include "classes/oned/oned.h"
#include "steps/library.h"
#include "classes/oned/oned_names.h"

namespace talax::gen1dc_text {

inline constexpr NameTables kNames{
    "ABCDEFGHOPQRSUVWYZabcdefghopqrsuvwyzIJKLMNijklmn",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "PI Pi pI pi NX Nx nX nx DT Dt dT dt TF Tf tF tf XA Xa xA xa XB Xb xB xb T0 t0 ",
};
inline constexpr NameCounts kGlobalCounts{48, 52, 26};
inline constexpr NameCounts kUnknownCounts{36, 40, 4};

inline constexpr oned::Program kProgram{
    .title = "*** 1D PROBLEM SOLVED (COLLOCATION METHOD) ***",
    .dimensions = "dimension xgrid(nxgrid),xout8z(0:nx),xcross(100),tout8z(0:nsave)",
    .logicals =
        "logical "
        "linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfit,fdiff,econ8z,ncon8z,restrt,gridid",
    .periodic_common = "common/dqsv45/ perdc(neqnmx)",
};

inline constexpr std::string_view kEquationCommons = R"(
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values
C        of UI,UIx,UIxx from the previous iteration or time step
      common /dqsv4x/un8z(3,neqnmx)
      common /dqsv11/normx
)";

// pdes8z: the integrals and the boundary integrals.
inline constexpr IntegralForm kIntegrals{.interior_message = msg::gen1dc::kIntegrals,
                                         .boundary_message = msg::gen1dc::kBoundaryIntegrals};

// u8z: the LSQFIT question for a time-dependent problem.
inline constexpr InitialForm kInitialValues{.lsqfit = true, .fit_message = msg::kLeastSquaresFit};

// pmod8z: UPRINT and UXPRINT.
inline constexpr std::string_view kReplacedArrays[] = {"UPRINT", "UXPRINT"};
inline constexpr Replacements kReplacements{msg::gen1dc::kReplacements, "   DEFINE UPRINT(*),UXPRINT(*) HERE:", kReplacedArrays};

inline constexpr std::string_view kEquationHeading = "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x,t,uu8z)";
inline constexpr oned::EquationHead kEquationHead{
    .commons = kEquationCommons,
    .real_names = "normx,uu8z(3,neqnmx)",
    .rows = 3,
};

// F of equation i, selected by i; an answer is required.
inline constexpr oned::EquationFunction kEquationFunctions[] = {{"F", 1, 0, Kind::required}};
inline constexpr std::string_view kEigenCall = "call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)";

// dF/dU, dF/dUx and dF/dUxx, selected by 3k - 2, 3k - 1 and 3k.
inline constexpr oned::Partial kEquationPartials[] = {
    {"F", 1, 0, "", 3, -2},
    {"F", 1, 0, "x", 3, -1},
    {"F", 1, 0, "xx", 3, 0},
};
inline constexpr EquationForm kEquations{
    msg::gen1dc::kEquationsEigen, msg::gen1dc::kEquationsSteady, msg::gen1dc::kEquationsTransient, kEquationFunctions, kEigenCall, kEquationPartials};

// dG/dU and dG/dUx.
inline constexpr oned::Partial kBoundaryPartials[] = {
    {"G", 1, 0, "", 3, -2},
    {"G", 1, 0, "x", 3, -1},
};

inline constexpr std::string_view kBoundaryHead = R"(
      dimension uu8z(3,neqnmx)
C        un8z(1,I),un8z(2,I) hold the (rarely used) values
C        of UI,UIx from the previous iteration or time step
      common /dqsv4x/ un8z(3,neqnmx)
)";

inline constexpr std::string_view kOutputModifierHead = R"(
      dimension uu8z(3,*),uprint(*),uxprint(*)
)";

inline constexpr oned::EmptyRoutine kDummies[] = {
    library::kEmptyXy8z, library::kEmptyDis8z, library::kEmptyFb8z, library::kEmptyAxis8z, library::kEmptyTran8z,
};

// The call that sizes the workspace, and the solver call.
inline constexpr oned::Solver kSolver{
    "call dqsv1q(nxgrid,neqn,ii8z,ir8z)",
    "call dqsv1x(xgrid, nxgrid, neqn, nint, nbint, xout8z, uout, tout8z, iperdc, plot, lsqfit, fdiff, "
    "npts8z, t0, dt, nsteps, nout, nsave, crankn, noupdt, itype, linear, rwrk8z, ir8z, iwrk8z, ii8z, "
    "restrt, gridid)",
};

// UOUT holds each unknown and its x-derivative.
inline constexpr oned::Postprocessor kPostprocessor{"UOUT(I,IDER,IEQ,L) = U_IEQ,  if IDER=1",
                                                    "                     Ux_IEQ, if IDER=2",
                                                    " call mqsv1dc(itype,lun)"};

}  // namespace talax::gen1dc_text
