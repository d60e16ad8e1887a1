// The catalogue messages that the shared steps show the same in every
// class. A class's own messages are named in its own data.
#pragma once

namespace talax::messages {

inline constexpr int kFiniteDifferences = 27;  // whether the library differences the derivatives
inline constexpr int kIntegralCount = 28;      // NINT
inline constexpr int kRestart = 48;            // restart from a saved run?
inline constexpr int kSavedSolutions = 53;     // NSAVE
inline constexpr int kTitle = 59;              // the title of an output section
inline constexpr int kBoundaryIntegralCount = 74;  // NBINT

}  // namespace talax::messages
