// The problem-type block every class asks at the same point of its dialogue:
// steady-state, time-dependent or eigenvalue settings of the solver call,
// ending with the number of equations.
#pragma once

#include "dialogue/messages.h"

namespace talax {

struct Session;

enum class ProblemType { steady = 1, transient = 2, eigen = 3 };

// The 0D block; the collocation classes ask Crank-Nicolson with their own message;
// the Galerkin classes also write no LINEAR assignment and show the linearity
// question on the screen only.
enum class BlockVariant { zero_d, collocation, galerkin };

struct ProblemSettings {
  ProblemType type = ProblemType::steady;
  bool linear = true;
  int neqn = 1;
  // The library differences the partial derivatives (fdiff_question).
  bool fdiff = false;

  bool eigen() const { return type == ProblemType::eigen; }
  bool transient() const { return type == ProblemType::transient; }
  bool steady() const { return type == ProblemType::steady; }
  // The one of three (messages, most often) that the problem type picks.
  template <class T>
  const T& by_type(const T& for_eigen, const T& for_steady, const T& for_transient) const {
    return eigen() ? for_eigen : transient() ? for_transient : for_steady;
  }
  // The partial derivatives are asked unless the problem is linear or the
  // library differences them.
  bool derivatives() const { return !linear && !fdiff; }
  // Which variant of a message explains a block of coefficients: for one,
  // two, three, and four or more equations.
  Variant variant() const { return variant_for(neqn); }
};

// Starts and ends in the body stream.
ProblemSettings problem_type_block(Session& s, BlockVariant variant);

}  // namespace talax
