// Delta functions (point sources) of the Galerkin classes: their positions
// in the main program, their amplitudes in each equation in the equation
// routine's integral branch. An eigenvalue problem has none.
#pragma once

#include <span>
#include <string_view>

#include "dialogue/messages.h"
#include "steps/problem_type.h"

namespace talax {

struct Session;

struct DeltaForm {
  Message question;           // whether there are any
  Message count_message;      // before NDEL
  Message amplitude_message;  // before the amplitudes
  // The arrays of the positions' coordinates ("XD0", or "XD0" and "YD0").
  // One coordinate is asked for all points at once; several are asked point
  // by point, each point after a spacer.
  std::span<const std::string_view> coordinates;
};

// The settings go into the body stream and the amplitudes into the routines
// stream; the current stream stays as it was.
void delta_functions(Session& s, const ProblemSettings& p, const DeltaForm& f);

}  // namespace talax
