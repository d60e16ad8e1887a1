// The solver library's COMMON groups and the empty routines of other
// classes, each written once here for every class that writes it. A COMMON
// group is a template of one or more lines of main.f (see
// output/printer.h); its library names are in the double-precision form.
#pragma once

#include <string_view>

#include "steps/empty_routines.h"

namespace talax::library {

// The main program's groups of the solver settings: integrals,
// eigenvalues, tolerances.
inline constexpr std::string_view kSolverCommons = R"(
      common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)
      common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx
      common/dqsv16/ p8z,evr8z(50),evi8z(50)
      common/dqsv19/ toler(neqnmx),adapt
)";
// The main program's convergence flags.
inline constexpr std::string_view kConvergenceCommon = R"(
      common/dqsv30/ econ8z,ncon8z
)";
// The main program's problem type and solver tolerances.
inline constexpr std::string_view kProblemCommon = R"(
      common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z
)";
// The integrals as the output modifier sees them.
inline constexpr std::string_view kModifierIntegralsCommon = R"(
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)
)";

// The empty routines of other classes that the library may name.
inline constexpr EmptyRoutine kEmptyGb8z{"subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)", ""};
inline constexpr EmptyRoutine kEmptyXy8z{"subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)", ""};
inline constexpr EmptyRoutine kEmptyDis8z{"subroutine dis8z(x,y,ktri,triden,shape)", ""};
inline constexpr EmptyRoutine kEmptyFb8z{"function fb8z(i8z,iarc8z,ktri,s,x,y,t)", "fb8z = 0"};
inline constexpr EmptyRoutine kEmptyAxis8z{"function axis8z(i8z,x,y,z,ical8z)", "axis8z = 0"};
inline constexpr EmptyRoutine kEmptyTran8z{"subroutine tran8z(itrans,x,y,z)", ""};

}  // namespace talax::library
