// The value of a FORTRAN 77 expression where it is a constant, as the
// compiler computes it: integer, real (single precision) and double
// precision constants and names, logical values; integer division that
// truncates, mixed-mode promotion, ** with its FORTRAN rules, comparisons
// and logical operators, and the FORTRAN 77 intrinsic functions.
//
// A name has a value only when the caller's lookup gives one. Whatever
// cannot be known for certain (an unknown name, a character value, a
// division by zero, an overflow, a form this evaluator does not compute)
// makes the value unknown; it never guesses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talax {

enum class ValueType { integer, real, double_precision, logical };

// A value of one of the FORTRAN types: an INTEGER (32 bits), a REAL (held
// in `number` as the float it is), a DOUBLE PRECISION or a LOGICAL.
struct Value {
  ValueType type = ValueType::integer;
  std::int32_t integer = 0;  // an integer value
  double number = 0;         // a real or double precision value
  bool logical = false;      // a logical value

  static Value of_integer(std::int32_t v) { return {ValueType::integer, v, 0, false}; }
  static Value of_real(float v) { return {ValueType::real, 0, v, false}; }
  static Value of_double(double v) { return {ValueType::double_precision, 0, v, false}; }
  static Value of_logical(bool v) { return {ValueType::logical, 0, 0, v}; }

  bool numeric() const { return type != ValueType::logical; }
  // An integer, real or double precision value as a double (exact for all).
  double as_double() const { return type == ValueType::integer ? integer : number; }
  bool operator==(const Value&) const = default;
};

// The value as FORTRAN would write it in a program: "3", "0.5", "1.0E-3",
// "0.5D0", ".TRUE.". Shortest digits that give the same value back.
std::string fortran_text(const Value& v);

// A name the expression reads: upper case, with the values of its
// subscripts when it is an array element (XGRID(3), VXY(1,2)); a name with
// no parentheses has none.
struct Reference {
  std::string_view name;
  std::span<const std::int32_t> subscripts;
};
// The value of a name where the expression stands, or nothing.
using Lookup = std::function<std::optional<Value>(const Reference&)>;
// The type of a name whose value is not known (upper case, no subscripts),
// when it is certain where the expression stands, or nothing.
using TypeLookup = std::function<std::optional<ValueType>(std::string_view)>;

// An integer division whose operands are both known and whose result
// drops a fraction: `left`/`right` as typed (blanks dropped), `value` what
// FORTRAN makes of it.
struct TruncatedDivision {
  std::string left, right;
  std::int32_t value = 0;
  bool left_is_literal = false;  // the left operand is an integer constant
};

struct Evaluation {
  std::optional<Value> value;
  // The names (upper case, no subscripts) that made the value unknown,
  // each once, in the order met.
  std::vector<std::string> unknown_names;
  // Every name the expression reads, intrinsic functions among them, each
  // once, in the order met; empty when the evaluation gave up on a form it
  // does not compute.
  std::vector<std::string> names;
  // Divisions of known integers that truncate; they are found wherever the
  // operands are known, also inside an expression whose value is unknown.
  std::vector<TruncatedDivision> truncated;
  // Why the compiler refuses the expression, when a part of it is made of
  // constants alone (which the compiler computes while it compiles) and is
  // certainly wrong: an INTEGER argument of SQRT, a division by zero, the
  // square root of a negative number. Found also where the value of the
  // whole is unknown; the first such part.
  std::optional<std::string> refused;
};

// The value of the expression answer (blanks do not count outside quotes, a
// "!" comments out the rest of its line of the program, 65 columns then 66
// a line), with `lookup` for the names. A name the lookup does not know is
// unknown. The intrinsic functions are computed without asking the lookup;
// a caller that knows a name to hide one (an array of the user's own that
// takes its name) finds it in `names`.
Evaluation evaluate(std::string_view expression, const Lookup& lookup, const TypeLookup& typing = {});

// The type of a name under the implicit statement of the generated program:
// I to N integer, the rest real or double precision.
ValueType implicit_type(std::string_view name, bool double_precision);

// The value an assignment stores in a variable of type `to`: integers from
// reals truncated toward zero, reals rounded from double precision; nothing
// when it does not fit (a logical into a number, an integer overflow).
std::optional<Value> assigned(const Value& v, ValueType to);

}  // namespace talax
