// The rows of the equation routine that the user's coefficients fill: the
// integrals (interior and boundary), the coefficients C(i,k) of the time
// derivatives, and the rows of the matrix RHO of an eigenvalue problem.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/messages.h"

namespace talax {

struct Session;

// One set of integrals of the equation routine: interior ones (sign 1,
// selected by kint8z = i) or boundary ones (sign -1, kint8z = -i). With none,
// the first is written as a commented model.
struct IntegralSet {
  int count;
  MessageId message;
  std::string_view subject;
  std::string_view label;
  int sign;
};
void integrals(Session& s, const IntegralSet& g);

// "C", "C(i,k)" or "C( i, k)": the label of a time-derivative coefficient.
std::string coefficient_label(int i, int k, int neqn);
// The coefficients C(i,k) of the time derivatives in equation i.
void time_coefficients(Session& s, int i, int neqn);
// Row i of the matrix RHO of an eigenvalue problem.
void rho_row(Session& s, int i, int neqn);

}  // namespace talax
