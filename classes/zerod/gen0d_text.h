// Fixed text of the 0D program: declarations, routine bodies and the
// commented example of the postprocessor.
#pragma once

#include "dialogue/messages.h"
#include "dialogue/names.h"
#include "output/writer.h"
#include "steps/library.h"
#include "steps/equations.h"
#include "steps/empty_routines.h"

namespace talax::gen0d_text {

inline constexpr NameTables kNames{
    "ABCDEFGHOPQRSUVWXYZabcdefghopqrsuvwxyzIJKLMNijklmn",
    "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn",
    "PI Pi pI pi DT Dt dT dt TF Tf tF tf T0 t0 ",
};
inline constexpr NameCounts kUnknownCounts{38, 40, 4};
inline constexpr NameCounts kGlobalCounts{50, 52, 14};

// The names the program uses itself in the main program and the routines
// that carry the global parameters: no global parameter may take one.
inline constexpr std::string_view kProgramNames[] = {
    // statements and intrinsic functions
    "allocatable", "allocate", "atan", "call", "character", "common", "continue", "data", "deallocate",
    "dimension", "do", "double", "else", "end", "endif", "function", "go", "if", "implicit", "logical",
    "max", "parameter", "precision", "real", "return", "stop", "subroutine", "then", "to",
    // routines defined or called
    "pdes8z", "u8z", "pmod8z", "postpr", "gb8z", "xy8z", "dis8z", "fb8z", "axis8z", "tran8z", "endgks",
    "dqsv1q", "dqsv1x", "dqsv1f", "dqsvzp", "dqsvsx", "dqsvxx", "dqsvlx", "mqsv0d",
    // COMMON blocks and their members
    "parm8z", "dqsv14", "dqsv15", "dqsv16", "dqsv19", "dqsv30", "dqsv46", "dqsv4x", "dqsv27", "pi",
    "sint8z", "bint8z", "slim8z", "blim8z", "evlr8z", "ev0r", "evli8z", "ev0i", "evcmpx", "p8z", "evr8z",
    "evi8z", "toler", "adapt", "econ8z", "ncon8z", "eps8z", "cgtl8z", "npmx8z", "itype", "near8z", "un8z",
    "sint", "bint", "itask", "npes", "icomm",
    // PARAMETER constants, variables and dummy arguments
    "neqnmx", "neqn", "nxgrid", "nsave", "iiwk8z", "irwk8z", "xgrid", "xout8z", "tout8z", "uout", "iwrk8z",
    "rwrk8z", "title", "linear", "crankn", "noupdt", "nodist", "fillin", "plot", "lsqfit", "fdiff",
    "restrt", "gridid", "nprob", "iprob", "t0", "tf", "dt", "nsteps", "nint", "nbint", "iperdc", "npts8z",
    "nout", "ii8z", "ir8z", "ivar", "ics8z", "umin", "umax", "is8z", "ix8z", "yd8z", "i8z", "j8z", "kint8z",
    "x8z", "t", "uu8z", "rho", "uprint", "uxp8z", "tout", "lun", "lud",
};

// The names of the routines that copy the unknowns (pdes8z, pmod8z): no
// unknown may take one. rho is theirs only in an eigenvalue problem.
inline constexpr std::string_view kRoutineNames[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter",
    "precision", "real", "return", "subroutine", "then", "pdes8z", "pmod8z", "dqsvsx", "dqsv4x", "dqsv14",
    "parm8z", "pi", "neqnmx", "neqn", "yd8z", "i8z", "j8z", "kint8z", "x8z", "t", "uu8z", "un8z",
    "uprint", "uxp8z", "sint", "bint", "slim8z", "blim8z",
};

// pmod8z: UPRINT alone.
inline constexpr std::string_view kReplacedArrays[] = {"UPRINT"};
inline constexpr Replacements kReplacements{msg::zerod::kReplacements, "   DEFINE UPRINT(*) HERE:", kReplacedArrays};

// pdes8z: one copy of each unknown, no boundary integrals.
inline constexpr std::string_view kEquationCommons = R"(
C        un8z(1,I) hold the (rarely used) values
C        of UI from the previous iteration or time step
      common /dqsv4x/un8z(3,neqnmx)
)";
inline constexpr std::string_view kEquationHeading = "subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)";
inline constexpr EquationHead kEquationHead{
    .commons = kEquationCommons,
    .real_names = "uu8z(3,neqnmx)",
    .rows = 1,
};
inline constexpr IntegralForm kIntegrals{.interior_message = msg::zerod::kIntegrals};
// F of equation i, selected by i, and dF/dU_k by 3k - 2.
inline constexpr EquationFunction kEquationFunctions[] = {{"F", 1, 0, Kind::required}};
inline constexpr Partial kEquationPartials[] = {{"F", 1, 0, "", 3, -2}};
inline constexpr EquationForm kEquations{
    msg::zerod::kEquationsEigen, msg::zerod::kEquationsSteady, msg::zerod::kEquationsTransient, kEquationFunctions, "call dqsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)", kEquationPartials};

// u8z: lsqfit is always false and the grid the same.
inline constexpr InitialForm kInitialValues{
    .lsqfit = true,
    .heading = "function u8z(i8z,x8z,t0)",
    .eigen_message = msg::zerod::kStartEigen,
    .steady_message = msg::zerod::kStartSteady,
    .transient_message = msg::zerod::kStartTransient,
    .grid_message = {},
    .fit_message = {},
};

inline constexpr std::string_view kDeclarations = R"(
      dimension xgrid(nxgrid),xout8z(0:0),tout8z(0:nsave),uout(2,neqn,0:nsave)
      allocatable iwrk8z(:),rwrk8z(:)
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)
      character*40 title
      logical linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfit,fdiff,econ8z,ncon8z,restrt,gridid
)";

inline constexpr std::string_view kWorkspaceAndSolver = R"(
      call dqsv1q(nxgrid,neqn,ii8z,ir8z)
      if (iiwk8z.gt.1) ii8z = iiwk8z
      if (irwk8z.gt.1) ir8z = irwk8z
C        *******allocate workspace
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))
      plot = .false.
C        *******call pde solver
      call dqsv1x(xgrid, -1, neqn, nint, nbint, xout8z, uout, tout8z, iperdc, plot, lsqfit, fdiff, npts8z, t0, dt, nsteps, nout, nsave, crankn, noupdt, itype, linear, rwrk8z, ir8z, iwrk8z, ii8z, restrt, gridid)
      deallocate (iwrk8z,rwrk8z)
)";

inline constexpr std::string_view kPostprocessorCall = R"(
C        *******call user-written postprocessor
      call postpr(tout8z,nsave,uout,neqn)
)";

// The routines of other classes that the library may name.
inline constexpr EmptyRoutine kDummies[] = {
    library::kEmptyGb8z, library::kEmptyXy8z,   library::kEmptyDis8z,
    library::kEmptyFb8z, library::kEmptyAxis8z, library::kEmptyTran8z,
};

inline constexpr std::string_view kPostprocessorHead = R"(
      dimension tout(0:nsave)
      dimension uout(2,neqn,0:nsave)
)";

// The lines of the postprocessor around the shared ones: what UOUT holds,
// and the part of the commented example that writes the saved solutions.
inline constexpr std::string_view kPostprocessorWhat = R"(
C     UOUT(1,IEQ,L) = U_IEQ
C       (possibly as modified by UPRINT,..)
C       at time/iteration TOUT(L).
)";

inline constexpr std::string_view kPostprocessorSolution = R"(
C!78754 format (i8)
C!      do 78756 l=0,nsave0
C!         write (lud,78757) tout(l)
C!         do 78755 ieq=1,neqn
C!            write (lud,78757) uout(1,ieq,l)
C!78755    continue
C!78756 continue
C!78757 format (e16.8)
C       ******* WRITE talax.m
C!      call mqsv0d(itype,lun)
)";

}  // namespace talax::gen0d_text
