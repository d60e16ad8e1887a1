/*
 * Turns equation, unknown and integral numbers into the signed selector under which vecfun writes
 * each user definition. Integrals take the sign of their set, and time-derivative coefficients
 * take negative selectors.
 */
#include "steps/coefficient_rows.h"

#include <string>

#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/output.h"
#include "output/printer.h"
#include "output/short_text.h"
#include "output/writer.h"

namespace talax {

void integrals(Session& s, const IntegralSet& g) {
  // An empty set still leaves a commented model: kint8z is compared with the sign itself, so 1 for
  // interior and -1 for boundary integrals.
  if (g.count == 0) {
    mess(s, Show::program, g.message);
    line(s.out, "C$blanks$$label$1 DEFINED", {{"blanks", std::string(50, ' ')}, {"label", std::string(g.label)}});
    line(s.out, "C     if (kint8z.eq.$key$) yd8z =", {{"key", std::to_string(g.sign)}});
    line(s.out, "C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]");
    return;
  }
  mess(s, Show::both, g.message);
  iadd(s, 3, g.subject);
  for (int i = 1; i <= g.count; ++i) {
    gui(s.out);
    vecfun(s, g.label, i, g.count, g.sign * i, "yd8z", Kind::required, "kint8z");
  }
}

std::string coefficient_label(int i, int k, int neqn) {
  if (neqn == 1) return "C";
  // One width serves a whole problem, so its labels align: 9 equations give "C(1,9)", 12 give "C(
  // 1,12)".
  const int w = neqn <= 9 ? 1 : 2;
  ShortText<16> label;
  label << "C(";
  label.number(i, w) << ",";
  label.number(k, w) << ")";
  return std::string(label.view());
}

void time_coefficients(Session& s, int i, int neqn) {
  gui(s.out);
  for (int k = 1; k <= neqn; ++k) {
    // Equation 2, unknown 3 gives -203. The pairs stay distinct only while k is below 100.
    vecfun(s, coefficient_label(i, k, neqn), 1, 1, -(100 * i + k), "yd8z", Kind::default_zero, "i8z");
  }
}

void rho_row(Session& s, int i, int neqn) {
  gui(s.out);
  com(s.out, Style::plain, "                                             RHO DEFINED");
  if (neqn > 1) {
    inmat(s, "RHO", i, i, 1, neqn, Blank::refused);
  } else {
    invar(s, "RHO", Blank::refused);
  }
}

}  // namespace talax
