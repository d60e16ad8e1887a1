/*
 * Writes the routines that hold the problem's equations, boundary functions and initial values,
 * and asks for their contents on the way. The equation routine is built in a fixed order:
 * equation_head, integral_branch, then coefficients, whose opening "else" continues the "if" that
 * integral_branch leaves open. Questions about settings switch to the body stream in a short
 * scope, so the routine's own text resumes where it stopped. The functions share s.names.unknowns,
 * whose order fixes the unknown and equation numbers used as selectors.
 */
#include "steps/equations.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/short_text.h"
#include "output/writer.h"
#include "dialogue/messages.h"
#include "steps/array_sizes.h"
#include "steps/coefficient_rows.h"
#include "steps/unknown_copies.h"

namespace talax {

namespace {

int neqn_of(const Session& s) { return static_cast<int>(s.names.unknowns.size()); }

}  // namespace

// NEQN is written as a parameter before the dimension statement because rho(neqn,neqn) needs
// constant bounds. With a single equation RHO stays a scalar, which matches the invar call in
// rho_row.
void equation_head(Session& s, const ProblemSettings& p, const EquationHead& f) {
  size_parameter(s.out, "neqnmx", 99);
  if (p.eigen()) size_parameter(s.out, "NEQN", p.neqn);
  if (f.delta_limit > 0) size_parameter(s.out, "ndelmx", f.delta_limit);
  print(s.out, f.commons);
  text(s.out, "$real$ " + std::string(f.real_names));
  if (p.eigen() && p.neqn > 1) text(s.out, "dimension rho(neqn,neqn)");
  parm8z(s);
  unknown_block(s, f.rows);
}

// Leaves the "if (i8z.eq.0)" block open on both ways out; coefficients must follow to write its
// "else" and "endif".
void integral_branch(Session& s, Variant variant, const IntegralForm& f) {
  print(s.out, R"(
                          if (i8z.eq.0) then
      yd8z = 0.0
)");
  int nint = 0;
  {
    // The scope closes before integrals runs. Otherwise the definitions would land in the main
    // program instead of the equation routine.
    StreamScope to(s.out, Stream::body);
    mess(s, Show::both, msg::kIntegralCount);
    gui(s.out);
    nint = iread(s, "NINT", 0, 20);
  }
  integrals(s, {nint, f.interior_message[variant], "the integrals", "INTEGRAL", 1});
  if (f.boundary_message.none()) {
    StreamScope to(s.out, Stream::body);
    text(s.out, "nbint = 0");
    return;
  }
  int nbint = 0;
  {
    StreamScope to(s.out, Stream::body);
    mess(s, Show::both, msg::kBoundaryIntegralCount);
    nbint = iread(s, "NBINT", 0, 20);
  }
  // A front end supplies the interior integrals only.
  const Unmarked unmarked(s.out);
  // The guard above lives to the end of the function, so it covers this whole call.
  integrals(s, {nbint, f.boundary_message[variant], "the boundary integrals", "BND. INTEGRAL", -1});
}

void partials(Session& s, std::span<const Partial> kinds, std::string_view lhs, bool skip) {
  const int neqn = neqn_of(s);
  for (int i = 1; i <= neqn; ++i) {
    for (int k = 1; k <= neqn; ++k) {
      for (const Partial& d : kinds) {
        ShortText<40> var;
        var << s.names.unknowns[k - 1] << d.suffix;
        // With row_stride 3 and row_offset -1, equation 2 is selected by 5; the column selector is
        // worked out alike from k.
        matfun(s, d.label, i, neqn, var, d.row_stride * i + d.row_offset, d.col_stride * k + d.col_offset, lhs,
               skip);
      }
    }
  }
}

void coefficients(Session& s, const ProblemSettings& p, bool derivatives, const EquationForm& f) {
  const int neqn = p.neqn;
  // Belongs to the "if (i8z.eq.0)" of integral_branch. The two "endif" lines at the end close the
  // inner test of j8z first and then this outer one.
  text(s.out, "                    else");
  const Message& explanation = p.by_type(f.eigen_message, f.steady_message, f.transient_message);
  mess(s, Show::both, explanation[p.variant()]);
  iadd(s, 2, "these coefficients");
  print(s.out, R"(
                if (j8z.eq.0) then
      yd8z = 0.0
)");
  for (int i = 1; i <= neqn; ++i) {
    if (p.transient()) time_coefficients(s, i, neqn);
    for (const EquationFunction& e : f.functions) {
      gui(s.out);
      vecfun(s, e.label, i, neqn, e.stride * i + e.offset, "yd8z", e.kind, "i8z");
    }
    if (p.eigen()) rho_row(s, i, neqn);
  }
  if (p.eigen()) text(s.out, f.eigen_call);
  text(s.out, "          else");
  // Without derivatives the inner "else" stays empty, and yd8z gets no value there.
  if (derivatives) partials(s, f.partials, "yd8z", false);
  print(s.out, R"(
                endif
                          endif
)");
}

void boundary_functions(Session& s, const BoundaryForm& f) {
  const int neqn = neqn_of(s);
  text(s.out, "                    if (j8z.eq.0) then");
  if (!f.note.empty()) com(s.out, Style::plain, f.note);
  for (int i = 1; i <= neqn; ++i) {
    // The mark goes before each required function separately, since each is a definition of its
    // own.
    if (f.kind == Kind::required) gui(s.out);
    vecfun(s, f.label, i, neqn, i, "gd8z", f.kind, "i8z");
  }
  text(s.out, "                    else");
  // Two switches act here: f.derivatives false writes no partials at all, while f.skip is only
  // handed on to matfun for each one.
  if (f.derivatives) partials(s, f.partials, "gd8z", f.skip);
  text(s.out, "                    endif");
}

void initial_values(Session& s, const ProblemSettings& p, const InitialForm& f) {
  Routine routine(s.out, f.heading);
  parm8z(s);
  if (!f.point.empty()) print(s.out, f.point);
  // The default is set before the definitions that may replace it. An eigenvalue problem takes it
  // from the library, and its unknowns are then asked with keeps_default so that this value
  // survives a blank.
  text(s.out, p.eigen() ? "u8z = dqsvxx()" : "u8z = 0.0");
  if (p.steady() && p.linear) {
    // A linear steady-state problem needs no starting values.
    StreamScope to(s.out, Stream::body);
    if (f.lsqfit) text(s.out, "lsqfit = .false.");
    text(s.out, "RESTRT = .FALSE.");
    text(s.out, f.grid_message.none() ? "gridid = .true." : "GRIDID = .TRUE.");
  } else {
    mess(s, Show::both, p.by_type(f.eigen_message, f.steady_message, f.transient_message));
    iadd(s, 3, "the initial values");
    for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
      if (!p.eigen()) gui(s.out);
      // The label is the unknown's name with "0" added, and the selector counts from 1: the first
      // unknown U is asked as U0 under i8z = 1.
      vecfun(s, s.names.unknowns[j] + "0", 0, 1, static_cast<int>(j) + 1, "u8z",
             p.eigen() ? Kind::keeps_default : Kind::default_zero, "i8z");
    }
    StreamScope to(s.out, Stream::body);
    // A class with the fit is asked only for a time-dependent problem and only if it has a
    // message; otherwise the setting is written as false. A class without the fit gets no LSQFIT
    // line.
    if (f.lsqfit && !f.fit_message.none() && p.transient()) {
      mess(s, Show::both, f.fit_message);
      text(s.out, ifyes(s) ? "LSQFIT = .TRUE." : "LSQFIT = .FALSE.");
    } else if (f.lsqfit) {
      text(s.out, "lsqfit = .false.");
    }
    mess(s, Show::both, msg::kRestart);
    // The answer is kept because it also decides below whether the grid question makes sense.
    const bool restart = ifyes(s);
    text(s.out, restart ? "RESTRT = .TRUE." : "RESTRT = .FALSE.");
    if (f.grid_message.none()) {
      text(s.out, "gridid = .true.");
    } else if (restart) {
      mess(s, Show::both, f.grid_message);
      text(s.out, ifyes(s) ? "GRIDID = .TRUE." : "GRIDID = .FALSE.");
    } else {
      // Without a restart the grid question is not asked; the comment tells the user which line to
      // edit if a later run changes the grid.
      com(s.out, Style::plain, "GRIDID = .FALSE. IF FINITE ELEMENT GRID CHANGES BETWEEN DUMP, RESTART");
      text(s.out, "GRIDID = .TRUE.");
    }
  }
}

void replacements(Session& s, Variant variant, const Replacements& f,
                  const std::function<std::string(std::size_t, std::size_t)>& name) {
  mess(s, Show::both, f.message[variant]);
  iadd(s, 3, "these variables");
  com(s.out, Style::plain, f.comment);
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) {
    const int index = static_cast<int>(j) + 1;
    for (std::size_t q = 0; q < f.arrays.size(); ++q) {
      s.screen << "      Replace " << name(j, q) << " for postprocessing?\n";
      // The range index to index limits the question to this unknown's element, and a blank leaves
      // the quantity as it was.
      invec(s, f.arrays[q], index, index, Blank::keeps_default);
    }
  }
}

}  // namespace talax
