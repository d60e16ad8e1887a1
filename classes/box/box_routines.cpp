#include "classes/box/box_routines.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classes/box/box_row.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/array_sizes.h"
#include "steps/equations.h"

namespace talax::box {

namespace {

// The lines that copy values of each unknown out of uu8z.
void copy_unknowns(Run& r, std::span<const Copy> copies) {
  for (std::size_t j = 0; j < r.s.names.unknowns.size(); ++j) {
    for (const Copy& copy : copies) {
      line(r.s.out, "      $u$$piece$$slot$,$j$)",
           {{"u", r.s.names.unknowns[j]},
            {"piece", std::string(copy.piece)},
            {"slot", std::to_string(copy.slot)},
            {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
    }
  }
}

// Per unknown: the library call that gives its derivatives in X, Y (and Z),
// then, when `normal`, its normal derivative.
void derivatives_of_unknowns(Run& r, std::string_view call, std::string_view ends, bool normal) {
  for (const std::string& u : r.s.names.unknowns) {
    print(r.s.out, call, {{"u", u}, {"ends", std::string(ends)}});
    if (normal) print(r.s.out, r.b.point.normal_line, {{"u", u}});
  }
}

}  // namespace

// The transformation X(P1,P2,P3), Y, Z: given with its derivatives
// (ITRANS = 3), given alone (ITRANS = -3), or one the library knows.
void transformation(Run& r) {
  Session& s = r.s;
  Routine tran8z(s.out, r.b.tran8z.heading);
  print(s.out, r.b.tran8z.common);
  parm8z(s);
  mess(s, Show::both, r.b.tran8z.itrans);
  r.itrans = iread_except(s, "ITRANS", -3, 3, r.b.tran8z.refused_itrans, "this class's transformations");
  // The prompts X =, Y = (and Z =) of the user's transformation: with ITRANS
  // 3 followed by their derivatives X1 =, ... (Box::full_map), with ITRANS -3
  // alone (Box::map_only). X, Y (and Z) are what the picture maps the grid to.
  std::vector<Expression> map;
  if (r.itrans == 3) {
    iadd(s, 3, r.b.full_map_subject());
    for (const std::string& name : r.b.full_map()) {
      if (name.empty()) {
        spacer(s);
      } else {
        Expression e = invar(s, name, Blank::refused);
        if (name.size() == 1) map.push_back(std::move(e));
      }
    }
  } else if (r.itrans == -3) {
    iadd(s, 3, r.b.map_only_subject());
    for (std::string_view name : r.b.map_only()) {
      gui(s.out);
      map.push_back(invar(s, name, Blank::refused));
    }
  }
  if (!map.empty()) {
    r.map.emplace(s);
    for (std::size_t d = 0; d < map.size(); ++d) r.map->add(std::string(r.b.map_only()[d]), map[d].line);
  }
  print(s.out, r.b.tran8z.tail);
}

// The equations F = C * Ut (or F = lambda * RHO * U), their volume and
// boundary integrals, and their partial derivatives.
void pdes8z(Run& r) {
  Session& s = r.s;
  Routine pdes8z(s.out, r.b.pdes8z.heading);
  size_parameter(s.out, "neqnmx", 99);
  if (r.p.eigen()) size_parameter(s.out, "NEQN", r.neqn());
  print(s.out, R"(
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values
C        of UI,UI1,... from the previous iteration or time step
)");
  print(s.out, r.b.pdes8z.commons);
  text(s.out, "dimension uu8z(10,neqnmx)");
  if (r.p.eigen() && r.neqn() > 1) text(s.out, "dimension rho(neqn,neqn)");
  parm8z(s);
  print(s.out, r.b.point.after_parm8z);
  copy_unknowns(r, r.b.copies());
  print(s.out, r.b.point.point_call);
  print(s.out, r.b.point.normal_call);
  derivatives_of_unknowns(r, r.b.point.derivatives_call, "dvol,darea", true);
  integral_branch(s, r.p.variant(),
                  {.interior_message = r.b.pdes8z.integrals, .boundary_message = r.b.pdes8z.boundary_integrals});
  print(s.out, R"(
      if (kint8z.gt.0) yd8z = yd8z*dvol
      if (kint8z.lt.0) yd8z = yd8z*darea
)");
  static constexpr EquationFunction kF[] = {{"F", 1, 0, Kind::required}};
  const std::vector<Partial> f_partials = r.b.f_partials();
  coefficients(s, r.p, r.p.derivatives(),
               {.eigen_message = r.b.pdes8z.eigen,
                .steady_message = r.b.pdes8z.steady,
                .transient_message = r.b.pdes8z.transient,
                .functions = kF,
                .eigen_call = "call dqsvsx (yd8z,i8z,uu8z,un8z,rho,10,neqn)",
                .partials = f_partials});
}

void u8z(Run& r) {
  initial_values(r.s, r.p,
                 {.lsqfit = true,
                  .heading = r.b.u8z.heading,
                  .point = r.b.u8z.point,
                  .eigen_message = r.b.u8z.eigen,
                  .steady_message = r.b.u8z.steady,
                  .transient_message = r.b.u8z.transient,
                  .grid_message = msg::box::kSameGrid});
}

// The boundary conditions G = 0 on each face of the box: none to ask on the
// faces of a periodic direction (the library sets them) nor on those of a
// direction of one grid line.
void gb8z(Run& r) {
  Session& s = r.s;
  Routine gb8z(s.out, r.b.gb8z.heading);
  size_parameter(s.out, "neqnmx", 99);
  print(s.out, R"(
      dimension uu8z(10,neqnmx)
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values
C        of UI,UI1,... from the previous iteration or time step
)");
  print(s.out, r.b.gb8z.commons);
  parm8z(s);
  text(s.out, "none = dqsvlx(2)");
  print(s.out, r.b.point.after_parm8z);
  const std::vector<Copy> copies = r.b.copies();
  copy_unknowns(r, std::span(copies).first(r.b.gb_copies()));
  print(s.out, r.b.point.point_call);
  print(s.out, r.b.point.normal_call);
  derivatives_of_unknowns(r, r.b.gb8z.derivatives_call, "", true);
  text(s.out, "if (j8z.eq.0) gd8z = 0.0");
  mess(s, Show::both, r.b.gb8z.conditions[r.p.variant()]);
  const std::vector<Partial> g_partials = r.b.g_partials();
  for (int face = 1; face <= 2 * r.b.dims; ++face) {
    const int d = (face - 1) / 2;
    line(s.out, "            if (ifac8z.eq.$f$) then", {{"f", ifmt(face, 2)}});
    mess(s, Show::both, msg::box::kFace.choice(face));
    std::string_view note;
    if (Box::periodic(r.iperdc, d)) {
      s.screen << "\n   IPERDC = " << ifmt(r.iperdc, 1) << ", so periodic boundary conditions set automatically\n";
      paws(s);
      note = "   PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)";
    } else if (r.grid_lines[d] == 1) {
      s.screen << "\n   No boundary conditions required on this face\n";
      paws(s);
      note = "   NO BOUNDARY CONDITIONS REQUIRED ON THIS FACE";
    } else {
      iadd(s, 3, "the boundary conditions (on this face only)");
    }
    const bool asked = note.empty();
    boundary_functions(s, {.label = "G",
                           .kind = asked ? Kind::required : Kind::silent,
                           .derivatives = r.p.derivatives(),
                           .partials = g_partials,
                           .skip = !asked,
                           .note = note});
    text(s.out, "      endif");
  }
}

// The quantities saved for output in place of each unknown and its
// derivatives.
void pmod8z(Run& r) {
  Session& s = r.s;
  Routine pmod8z(s.out, r.b.pmod8z.heading);
  print(s.out, r.b.pmod8z.commons);
  parm8z(s);
  print(s.out, r.b.point.after_parm8z);
  copy_unknowns(r, r.b.copies());
  print(s.out, r.b.point.point_call);
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
    const std::string& u = s.names.unknowns[j];
    print(s.out, r.b.point.derivatives_call, {{"u", u}, {"ends", "dvol8z,dare8z"}});
    print(s.out, r.b.pmod8z.prints, {{"u", u}, {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
  }
  static constexpr std::string_view kSuffix[] = {"", "x", "y", "z"};
  replacements(s, r.p.variant(), {r.b.pmod8z.replacements, r.b.pmod8z.comment, r.b.replaced()},
               [&s](std::size_t j, std::size_t q) { return s.names.unknowns[j] + std::string(kSuffix[q]); });
}

}  // namespace talax::box
