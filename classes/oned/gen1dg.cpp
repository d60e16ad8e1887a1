#include "classes/oned/gen1dg.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/galerkin_names.h"
#include "steps/delta.h"
#include "steps/frame.h"
#include "steps/library.h"
#include "steps/output_pieces.h"
#include "steps/problem_type.h"
#include "steps/solver_settings.h"
#include "steps/unknown_copies.h"
#include "classes/oned/gen1dg_text.h"
#include "classes/oned/oned.h"
#include "classes/oned/oned_names.h"
#include "classes/oned/oned_text.h"

namespace talax {

namespace {

using namespace gen1dg_text;

struct Run {
  Session& s;
  ProblemSettings p;
  bool fixed[2] = {false, false};  // left and right end
};

void symmetry(Run& r) {
  Session& s = r.s;
  yes_no_setting(s, r.p.by_type(msg::gen1dg::kSymmetryEigen, msg::gen1dg::kSymmetrySteady, msg::gen1dg::kSymmetryTransient),
                 "SYMM");
}

// The equations in weak form, each given by F and A, their integrals and
// delta functions, and the partial derivatives of F and A.
void pdes8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, kEquationHeading);
  oned::equation_head(s, r.p, kEquationHead);
  oned::integral_branch(s, r.p.variant(), kIntegrals);
  delta_functions(s, r.p, {msg::gen1dg::kDeltaOffer, msg::gen1dg::kDeltaCount, msg::gen1dg::kDeltaAmplitude, kDeltaCoordinates});
  oned::coefficients(s, r.p, r.p.derivatives(), kEquations);
}

// Whether each end has fixed (Dirichlet) or free conditions.
void endpoint_settings(Run& r) {
  Session& s = r.s;
  StreamScope to(s.out, Stream::body);
  for (int e = 0; e < 2; ++e) {
    const Endpoint& end = kEndpoints[e];
    mess(s, Show::both, end.setting_message);
    r.fixed[e] = ifyes(s);
    text(s.out, r.fixed[e] ? end.fixed_true : end.fixed_false);
    com(s.out, Style::plain, " ");
    text(s.out, end.arc);
    text(s.out, end.arc_if_fixed);
  }
}

// The explanation of the conditions at one end: shown where they are asked,
// only copied into the program under two comments where they are not.
void endpoint_explanation(Session& s, bool asked, const Endpoint& end, MessageId explanation, bool pause,
                          const std::string_view (&not_asked)[2]) {
  if (!asked) {
    com(s.out, Style::plain, not_asked[0]);
    com(s.out, Style::plain, not_asked[1]);
    mess(s, Show::program, explanation);
    return;
  }
  mess(s, Show::both, end.message);
  if (pause) paws(s);
  mess(s, Show::both, explanation);
  iadd(s, 3, end.subject);
}

// The fixed conditions U = FB at the ends where they hold; an eigenvalue
// problem has none to ask.
void fb8z(Run& r) {
  Session& s = r.s;
  const int neqn = r.p.neqn;
  Routine routine(s.out, "function fb8z(i8z,iarc8z,x,t)");
  parm8z(s);
  text(s.out, "fb8z = 0.0");
  if (r.p.eigen()) {
    mess(s, Show::both, msg::kEigenNoFixed);
    paws(s);
  } else {
    for (int e = 0; e < 2; ++e) {
      const Endpoint& end = kEndpoints[e];
      text(s.out, end.fixed_opening);
      endpoint_explanation(s, r.fixed[e], end, msg::gen1dg::kFixedConditions[r.p.variant()], false, end.not_fixed);
      for (int i = 1; i <= neqn; ++i) {
        vecfun(s, "FB", i, neqn, i, "fb8z", r.fixed[e] ? Kind::default_zero : Kind::silent, "i8z");
      }
      text(s.out, "          endif");
    }
  }
}

// The free conditions GB at the ends where they hold.
void gb8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine gb8z(gd8z,i8z,j8z,iarc8z,x,t)");
  oned::sized_declarations(s.out, kFreeBoundaryHead);
  parm8z(s);
  text(s.out, "zero(f8z) = bign8z*f8z");
  unknown_block(s, 2);
  text(s.out, "if (j8z.eq.0) gd8z = 0.0");
  for (int e = 0; e < 2; ++e) {
    const Endpoint& end = kEndpoints[e];
    const bool free = !r.fixed[e];
    text(s.out, end.free_opening);
    endpoint_explanation(s, free, end, msg::gen1dg::kFreeConditions[r.p.variant()], true, end.not_free);
    oned::boundary_functions(s, {.label = "GB",
                                 .kind = free ? Kind::default_zero : Kind::silent,
                                 .derivatives = r.p.derivatives(),
                                 .partials = kBoundaryPartials,
                                 .skip = !free,
                                 .note = ""});
    text(s.out, "          endif");
  }
}

// "A" with one equation, else "A1" ... "A99".
std::string a_name(std::size_t j, int neqn) {
  if (neqn == 1) return "A";
  const int index = static_cast<int>(j) + 1;
  return "A" + ifmt(index, index <= 9 ? 1 : 2);
}

// The quantities printed and saved in place of U and A.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine pmod8z(x,t,a)");
  oned::sized_declarations(s.out, kOutputModifierCommons);
  print(s.out, library::kModifierIntegralsCommon);
  parm8z(s);
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
    const int index = static_cast<int>(j) + 1;
    unknown_lines(s, j, 2);
    line(s.out, "      a$j$ = upr8z(2,$k$)", {{"j", ifmt(index, index <= 9 ? 1 : 2)}, {"k", ifmt(index, 2)}});
  }
  oned::replacements(s, r.p.variant(), kReplacements,
                     [&r, &s](std::size_t j, std::size_t q) {
                       return q ? a_name(j, r.p.neqn) : s.names.unknowns[j];
                     });
}

// The class's own names, with the a1 ... a99 of the output modifier.
std::span<const std::string_view> program_names() {
  static const std::vector<std::string_view> names =
      joined({oned_names::kGalerkin, galerkin_names::kA});
  return names;
}

}  // namespace

void gen1dg(Session& s) {
  Run r{s, {}};
  const int loop = oned::open_program(s, kProgram, {msg::gen1dg::kGlobals, kNames, kGlobalCounts, program_names()},
                                      {.message = msg::gen1dg::kGrid, .min_lines = 3});
  mess(s, Show::both, msg::gen1dg::kDegree);
  iread(s, "IDEG", 1, 4);
  r.p = problem_type_block(s, BlockVariant::galerkin);
  // rho in an eigenvalue problem, and a10 ... of the output modifier.
  std::vector<std::string> extra;
  if (r.p.eigen()) extra.push_back("rho");
  for (int j = 10; j <= r.p.neqn; ++j) extra.push_back("a" + std::to_string(j));
  oned::name_unknowns(
      s, {msg::gen1dg::kUnknowns, kNames, kUnknownCounts, oned_names::kGalerkinRoutines, oned_names::kGalerkinSuffixes}, r.p.neqn,
      extra);
  symmetry(r);
  r.p.fdiff = fdiff_question(s, r.p);
  oned::work_arrays(s.out);
  pdes8z(r);
  initial_values(s, r.p, kInitialValues);
  endpoint_settings(r);
  fb8z(r);
  gb8z(r);
  pmod8z(r);
  oned::close_program(s, r.p, loop, {kSolver, msg::gen1dg::kOutputVariable, kDummies, kPostprocessor, kNames.let2, program_names()});
}

}  // namespace talax
