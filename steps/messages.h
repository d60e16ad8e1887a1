// The catalogue messages that the frame, the problem-type block and the
// shared steps show in every class. A class's own messages are named in
// its own data.
#pragma once

namespace talax::messages {

// The frame.
inline constexpr int kPrecision = 7;      // double precision?
inline constexpr int kProblemCount = 8;   // NPROB
inline constexpr int kBlockLevel = 10;    // the extra user-written blocks?
inline constexpr int kFinalBlock = 61;    // a final block of user FORTRAN?
inline constexpr int kClosing = 411;

// The problem-type block.
inline constexpr int kProblemType = 11;
inline constexpr int kEigenvalueProblem = 12;  // then a pause
inline constexpr int kComplexEigenvalue = 13;  // a complex eigenvalue?
inline constexpr int kRealEstimate = 14;       // EV0R
inline constexpr int kComplexEstimate = 15;    // EV0R and EV0I
inline constexpr int kEigenvalueSteps = 16;    // NSTEPS of an eigenvalue problem
inline constexpr int kTimeInterval = 17;       // T0 and TF
inline constexpr int kLinear = 18;             // is the problem linear?
inline constexpr int kAdaptive = 19;           // adaptive time steps?
inline constexpr int kNoUpdate = 20;           // NOUPDT
inline constexpr int kAdaptiveSteps = 21;      // NSTEPS with adaptive steps
inline constexpr int kTimeSteps = 22;          // NSTEPS with fixed steps
inline constexpr int kCrankNicolsonZeroD = 23; // the Crank-Nicolson question of the 0D class
inline constexpr int kNewtonIterations = 24;   // NSTEPS of a nonlinear steady-state problem
inline constexpr int kEquationCount = 25;      // NEQN
inline constexpr int kCrankNicolson = 65;      // the Crank-Nicolson question of the other classes

// Steps every class shares.
inline constexpr int kFiniteDifferences = 27;      // whether the library differences the derivatives
inline constexpr int kIntegralCount = 28;          // NINT
inline constexpr int kRestart = 48;                // restart from a saved run?
inline constexpr int kSavedSolutions = 53;         // NSAVE
inline constexpr int kTitle = 59;                  // the title of an output section
inline constexpr int kPlotRange = 60;              // UMIN and UMAX of a plot
inline constexpr int kBoundaryIntegralCount = 74;  // NBINT

// The output sections and table functions of the classes with an output grid.
inline constexpr int kSavedSets = 123;             // ISET1, ISET2, ISINC
inline constexpr int kView = 127;                  // VLAT and VLON of a surface plot
inline constexpr int kTableFunctionOffer = 128;
inline constexpr int kTableSet = 132;              // ISET
inline constexpr int kTableDegree = 133;           // KDEG
inline constexpr int kAnotherTableFunction = 134;

}  // namespace talax::messages
