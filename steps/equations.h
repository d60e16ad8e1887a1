// The pieces of the equation, initial-value, boundary and output-modifier
// routines that the collocation and Galerkin classes of one, two and three
// dimensions write alike: the integral branch of the equation routine, its
// coefficient branch with the partial derivatives, the boundary functions
// of one endpoint or face, the initial values with the restart settings, and
// the quantities replaced for postprocessing. Each class passes what it
// writes differently: message numbers, the kinds of derivatives, the lines
// of a routine's head.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/coefficients.h"
#include "dialogue/messages.h"
#include "steps/problem_type.h"

namespace talax {

struct Session;

// The equation routine from the lines after its heading to the copies of
// the unknowns, in the routine its caller opened (the integral and
// coefficient branches follow in it).
struct EquationHead {
  int delta_limit = 0;          // ndelmx, 0 for none
  std::string_view commons;     // the comment on un8z and the COMMON blocks, a template
  std::string_view real_names;  // declared double precision or real
  int rows;                     // of each unknown copied
};
void equation_head(Session& s, const ProblemSettings& p, const EquationHead& f);

// The integral branch of the equation routine, from "if (i8z.eq.0) then":
// the number of integrals (asked into the body stream) and their
// definitions, then the boundary integrals alike, or for a class without
// them "nbint = 0" in the body. Ends in the routines stream.
struct IntegralForm {
  Message interior_message;      // the explanation, in variants
  Message boundary_message = {};  // likewise; none: the class has no boundary integrals
};
void integral_branch(Session& s, Variant variant, const IntegralForm& f);

// One kind of partial derivative: the function's label, its selector
// row_stride * i + row_offset for equation i, the variable as the unknown's
// name with a suffix, and its selector col_stride * k + col_offset for
// unknown k.
struct Partial {
  std::string_view label;
  int row_stride, row_offset;
  std::string_view suffix;
  int col_stride, col_offset;
};

// Every kind of partial derivative, equation by equation, unknown by unknown.
void partials(Session& s, std::span<const Partial> kinds, std::string_view lhs, bool skip);

// The coefficient branch of the equation routine, from "else" to its
// "endif" lines (the routine's end follows): the explanation of the
// equation's form, the offer of a user block, the functions of each
// equation (after its time-derivative coefficients, before its row of RHO),
// the library call of an eigenvalue problem, and the partial derivatives
// unless the problem is linear or the library differences them.
struct EquationFunction {
  std::string_view label;
  int stride, offset;  // selected by stride * i + offset in equation i
  Kind kind;
};
struct EquationForm {
  Message eigen_message, steady_message, transient_message;  // in variants
  std::span<const EquationFunction> functions;
  std::string_view eigen_call;
  std::span<const Partial> partials;
};
void coefficients(Session& s, const ProblemSettings& p, bool derivatives, const EquationForm& f);

// The boundary functions of every equation at one endpoint or face and their
// partial derivatives, from "if (j8z.eq.0) then" to its "endif".
struct BoundaryForm {
  std::string_view label;
  Kind kind;         // a function that must be given is marked for a front end
  bool derivatives;  // the partial derivatives are written at all
  std::span<const Partial> partials;
  bool skip;              // the partial derivatives keep their defaults unasked
  std::string_view note;  // a comment after the opening, "" for none
};
void boundary_functions(Session& s, const BoundaryForm& f);

// The function u8z of the initial values and, in the body stream, the
// least-squares fit (when the class has one) and the restart settings.
struct InitialForm {
  bool lsqfit;
  std::string_view heading = "function u8z(i8z,x,t0)";
  // Template of the lines between the parm8z statement and the default
  // value (the library calls that give the point's coordinates), "" for none.
  std::string_view point = {};
  Message eigen_message = msg::kStartEigen, steady_message = msg::kStartSteady,
          transient_message = msg::kStartTransient;
  // Whether the grid stays the same after a restart; none: the class asks
  // nothing and writes "gridid = .true." after the restart setting.
  Message grid_message = msg::kSameGridAfterRestart;
  // The LSQFIT question of a time-dependent problem when `lsqfit`; none:
  // never asked, "lsqfit = .false." is written for every problem.
  Message fit_message = msg::kLeastSquaresFit;
};
void initial_values(Session& s, const ProblemSettings& p, const InitialForm& f);

// The body of the output modifier: the explanation, the offer of a user
// block, the comment, and for each unknown, quantity by quantity, the
// question whether to replace it for postprocessing.
struct Replacements {
  Message message;  // in variants
  std::string_view comment;
  std::span<const std::string_view> arrays;  // UPRINT and the others
};
// `name(j, q)` is the name of quantity q of unknown j (both 0-based).
void replacements(Session& s, Variant variant, const Replacements& f,
                  const std::function<std::string(std::size_t, std::size_t)>& name);

}  // namespace talax
