// The routines every class writes alike around its own lines: the equation
// routine pdes8z from its heading through the integrals and the coefficient
// cascade with its partial derivatives, and the function u8z of the initial
// values with the restart settings of the main program. Each class passes
// what it writes differently: its headings and declarations, its message
// numbers, its functions and derivatives, and whether GUI markers are
// written.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/coefficients.h"
#include "output/writer.h"
#include "steps/problem_type.h"

namespace talax {

struct Session;

// The equation routine from its heading to the copies of the unknowns. It
// selects the routines stream, which stays current for the rest of the
// routine (the integral and coefficient branches write there too).
struct EquationHead {
  std::string_view heading;
  int delta_limit = 0;             // ndelmx, 0 for none
  std::string_view commons;  // the comment on un8z and the COMMON blocks, a template
  std::string_view real_names;     // declared double precision or real
  int rows;                        // of each unknown copied
};
void equation_head(Session& s, const ProblemSettings& p, const EquationHead& f);

// The integral branch of the equation routine, from "if (i8z.eq.0) then":
// the number of integrals (asked into the body stream) and their
// definitions, then the boundary integrals alike, or for a class without
// them "nbint = 0" in the body. Ends in the routines stream.
struct IntegralForm {
  int interior_message;      // the explanation, plus the message variant
  int boundary_message = 0;  // likewise; 0: the class has no boundary integrals
  bool markers = false;      // a GUI marker before NINT and each integral
};
void integral_branch(Session& s, int variant, const IntegralForm& f);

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
void partial_derivatives(Session& s, std::span<const Partial> kinds, std::string_view lhs, bool skip);

// The coefficient branch of the equation routine, from "else" to the end of
// the routine: the explanation of the equation's form, the offer of a user
// block, the functions of each equation (after its time-derivative
// coefficients, before its row of RHO), the library call of an eigenvalue
// problem, and the partial derivatives when `derivatives` (the problem is
// not linear and the library does not difference them).
struct EquationFunction {
  std::string_view label;
  int stride, offset;  // selected by stride * i + offset in equation i
  Kind kind;
};
struct EquationForm {
  int eigen_message, steady_message, transient_message;  // plus the message variant
  std::span<const EquationFunction> functions;
  bool markers;
  std::string_view eigen_call;
  std::span<const Partial> partials;
};
void coefficient_branch(Session& s, const ProblemSettings& p, bool derivatives, const EquationForm& f);

// The function u8z of the initial values and, in the body stream, the
// least-squares fit, the restart setting and the grid identity. Selects the
// routines stream, which is current after.
enum class FitSetting {
  none,                // no lsqfit line
  fixed,               // "lsqfit = .false."
  asked_if_transient,  // asked (message `fit_message`) for a time-dependent problem, else fixed
};
struct InitialForm {
  std::string_view heading;
  int eigen_message, steady_message, transient_message;  // explain the initial values
  bool markers;
  FitSetting fit;
  int fit_message = 0;
  // Asked after a restart whether the grid is the same; 0: the class writes
  // "gridid = .true." after the restart setting instead.
  int grid_message = 0;
};
void initial_values(Session& s, const ProblemSettings& p, const InitialForm& f);

// The body of the output modifier: the explanation, the offer of a user
// block, the comment, and for each unknown the questions whether to replace
// it, and its second printed quantity (when the class prints one), for
// postprocessing.
struct Replacements {
  int message;  // plus the message variant
  std::string_view comment;
  std::string_view second_array;  // "" for none
};
void replacements(Session& s, int variant, const Replacements& f,
                  const std::function<std::string(std::size_t)>& second_name);

}  // namespace talax
