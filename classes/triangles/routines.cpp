// The routines that define the problem for the library: the equations with
// their integrals and point sources, the initial values with the restart
// settings, the boundary conditions on the negative and the positive arcs,
// the quantities replaced for output, and the interpolation functions.
#include <ostream>
#include <string>

#include "output/routine.h"
#include "steps/galerkin_names.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/delta.h"
#include "steps/equations.h"
#include "steps/output_pieces.h"
#include "steps/array_sizes.h"
#include "classes/triangles/gen2dg_text.h"
#include "classes/triangles/triangles.h"
#include "classes/triangles/triangles_names.h"

namespace talax::triangles {

using namespace gen2dg_text;

namespace {

// The lines of a template for each unknown: $n$ its name, $j$ its number in
// two columns, $k$ its number in one column up to 9, else two.
void copies(Session& s, std::string_view tpl) {
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
    const int index = static_cast<int>(j) + 1;
    print(s.out, tpl, {{"n", s.names.unknowns[j]}, {"j", ifmt(index, 2)}, {"k", ifmt(index, index <= 9 ? 1 : 2)}});
  }
}

// With no arcs of a sign defined, the opening of a block of conditions
// that the user may complete later, under the explanation of its lines.
void arc_model(Session& s, std::string_view sign, MessageId explanation) {
  print(s.out, R"(
C        NO BOUNDARY CONDITIONS DEFINED ON $sign$ ARCS.
C        TO ADD BCs FOR $sign$ ARCS, USE BLOCK BELOW AS MODEL
      IARC = 0
                if (iarc8z.eq.iarc) then
)",
        {{"sign", std::string(sign)}});
  mess(s, Show::program, explanation);
}

// The equations in the form the library solves, each given by F, A and B,
// with their integrals, point sources and partial derivatives.
void pdes8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine pdes8z(yd8z,i8z,j8z,kint8z,idel8z,jdel8z,x,y,ktri,t)");
  size_parameter(s.out, "neqnmx", 99);
  if (r.p.eigen()) size_parameter(s.out, "NEQN", r.p.neqn);
  size_parameter(s.out, "ndelmx", 20);
  print(s.out, kEquationCommons);
  text(s.out, "$real$ normx,normy,delamp(ndelmx,neqnmx)");
  if (r.p.eigen() && r.p.neqn > 1) text(s.out, "dimension rho(neqn,neqn)");
  parm8z(s);
  copies(s, kEquationCopies);
  integral_branch(s, r.p.variant(),
                  {.interior_message = msg::gen2dg::kIntegrals,
                   .boundary_message = msg::gen2dg::kBoundaryIntegrals});
  delta_functions(s, r.p, {msg::gen2dg::kDeltaQuestion, msg::gen2dg::kDeltaPoints, msg::gen2dg::kDeltaAmplitudes, kDeltaCoordinates});
  coefficients(s, r.p, r.p.derivatives(),
                     {msg::gen2dg::kEquationsEigen, msg::gen2dg::kEquationsSteady, msg::gen2dg::kEquationsTransient, kEquationFunctions, kEigenCall, kEquationPartials});
}

// The conditions U = FB on the arcs with negative numbers; an eigenvalue
// problem has none to ask.
void fb8z(Run& r) {
  Session& s = r.s;
  const int neqn = r.p.neqn;
  Routine routine(s.out, "function fb8z(i8z,iarc8z,ktri,s,x,y,t)");
  parm8z(s);
  text(s.out, "fb8z = 0.0");
  const MessageId explanation = msg::gen2dg::kFixedConditions[r.p.variant()];
  if (r.p.eigen()) {
    mess(s, Show::both, msg::kEigenNoFixed);
  } else {
    mess(s, Show::screen, msg::gen2dg::kFixedQuestion);
    if (ifyes(s)) {
      do {
        mess(s, Show::both, msg::gen2dg::kFixedArc);
        iread(s, "IARC", -10000, -1);
        text(s.out, "          if (iarc8z.eq.iarc) then");
        mess(s, Show::both, explanation);
        iadd(s, 3, "the boundary conditions (on this arc only)");
        for (int i = 1; i <= neqn; ++i) vecfun(s, "FB", i, neqn, i, "fb8z", Kind::default_zero, "i8z");
        text(s.out, "          endif");
        mess(s, Show::screen, msg::gen2dg::kAnotherFixedArc);
      } while (ifyes(s));
    } else {
      arc_model(s, "NEGATIVE", explanation);
      for (int i = 1; i <= neqn; ++i) vecfun(s, "FB", i, neqn, i, "fb8z", Kind::silent, "i8z");
      text(s.out, "          endif");
    }
  }
}

// The conditions GB = 0 on the arcs with positive numbers, with their
// partial derivatives.
void gb8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine gb8z(gd8z,i8z,j8z,iarc8z,ktri,s,x,y,t)");
  size_parameter(s.out, "neqnmx", 99);
  print(s.out, kBoundaryCommons);
  text(s.out, "$real$ normx,normy");
  parm8z(s);
  text(s.out, "zero(f8z) = bign8z*f8z");
  copies(s, kBoundaryCopies);
  text(s.out, "if (j8z.eq.0) gd8z = 0.0");
  const MessageId explanation = msg::gen2dg::kFreeConditions[r.p.variant()];
  const auto functions = [&](bool asked) {
    boundary_functions(s, {.label = "GB",
                           .kind = asked ? Kind::default_zero : Kind::silent,
                           .derivatives = r.p.derivatives(),
                           .partials = kBoundaryPartials,
                           .skip = !asked,
                           .note = ""});
    text(s.out, "          endif");
  };
  mess(s, Show::screen, msg::gen2dg::kFreeQuestion);
  if (ifyes(s)) {
    do {
      mess(s, Show::both, msg::gen2dg::kFreeArc);
      iread(s, "IARC", 1, 999);
      text(s.out, "          if (iarc8z.eq.iarc) then");
      mess(s, Show::both, explanation);
      iadd(s, 3, "the boundary conditions (on this arc only)");
      functions(true);
      mess(s, Show::screen, msg::gen2dg::kAnotherFreeArc);
    } while (ifyes(s));
  } else {
    arc_model(s, "POSITIVE", explanation);
    functions(false);
  }
}

// "A" or "B" with one equation, else with the equation's number.
std::string quantity_name(char q, std::size_t j, int neqn) {
  if (neqn == 1) return std::string(1, q);
  const int index = static_cast<int>(j) + 1;
  return std::string(1, q) + ifmt(index, index <= 9 ? 1 : 2);
}

// The quantities printed and saved in place of U, A and B.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine routine(s.out, "subroutine pmod8z(x,y,ktri,t,a,b)");
  size_parameter(s.out, "neqnmx", 99);
  print(s.out, kOutputModifierCommons);
  parm8z(s);
  copies(s, kOutputModifierCopies);
  replacements(s, r.p.variant(), {msg::gen2dg::kReplacements, "   DEFINE UPRINT(*),APRINT(*),BPRINT(*) HERE:", kReplacedArrays},
               [&](std::size_t j, std::size_t q) {
                 return q == 0 ? s.names.unknowns[j] : quantity_name(q == 1 ? 'A' : 'B', j, r.p.neqn);
               });
}

}  // namespace

void problem_routines(Run& r) {
  Session& s = r.s;
  pdes8z(r);
  initial_values(s, r.p,
                 {.lsqfit = false,
                  .heading = "function u8z(i8z,x,y,ktri,t0)",
                  .eigen_message = msg::gen2dg::kStartEigen,
                  .steady_message = msg::gen2dg::kStartSteady,
                  .transient_message = msg::gen2dg::kStartTransient});
  fb8z(r);
  gb8z(r);
  pmod8z(r);
}

void interpolation_functions(Session& s) {
  static const std::vector<std::string_view> reserved =
      joined({triangles_names::kProgram, galerkin_names::kA, galerkin_names::kB, triangles_names::kFunction});
  table_functions(s, {.intro_message = msg::gen2dg::kFunctionName,
                      .nwork_message = msg::gen2dg::kWorkLength,
                      .nwork_min = 10,
                      .fname_message = msg::kDataFile,
                      .args = "(x,y)",
                      .value = " = dqsvt(fname,iset,work,nwork,kdeg,x,y)",
                      .let2 = kLet2,
                      .reserved = reserved,
                      .kind = {"interpolation function", 6}});
}

}  // namespace talax::triangles
