#include "dialogue/constant_value.h"
#include "dialogue/intrinsic_functions.h"
#include "output/fortran_characters.h"
#include "output/fortran_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cfenv>
#include <cstdlib>
#include <limits>

namespace talax {

namespace {

// Thrown where the evaluation gives up: a form it does not compute (a
// character value, a complex constant, a section, a sign after an
// operator), which makes the whole value unknown.
struct GiveUp {};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The answer as the compiler reads it, blanks and comments gone, with the
// place of each character in the answer.
struct Squeezed {
  std::string text;
  std::vector<std::size_t> at;
};

Squeezed squeeze(std::string_view answer) {
  constexpr std::size_t kFirst = 65, kNext = 66;
  Squeezed out;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c == ' ' || c == '\t') continue;
    if (c == '\'' || c == '"') throw GiveUp{};  // a character value
    if (c == '!') {  // the rest of this line of the program is a comment
      i = (i < kFirst ? kFirst : kFirst + ((i - kFirst) / kNext + 1) * kNext) - 1;
      continue;
    }
    out.text += upper(c);
    out.at.push_back(i);
  }
  return out;
}

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

std::optional<Value> integer_of(long long v) {
  if (v < kIntMin || v > kIntMax) return std::nullopt;
  return Value::of_integer(static_cast<std::int32_t>(v));
}

// Whether a result stands as it is: not an overflow, and not so small that
// it underflows (the compiler refuses either in a constant; at run time the
// value is lost).
template <class F>
bool representable(F rounded, long double exact) {
  if (!std::isfinite(rounded)) return false;
  return std::fpclassify(rounded) != FP_SUBNORMAL && (rounded != 0 || exact == 0);
}

// A result of the mathematical library, unknown when the library says
// it underflowed on the way: a zero or tiny result is then not the value.
template <class Compute>
std::optional<Value> without_underflow(Compute compute) {
  std::feclearexcept(FE_UNDERFLOW);
  const std::optional<Value> v = compute();
  if (std::fetestexcept(FE_UNDERFLOW)) return std::nullopt;
  return v;
}

// A real or double precision result, unknown when it does not stand.
std::optional<Value> real_of(ValueType t, long double v) {
  const long double largest = t == ValueType::real ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
  if (!(std::fabs(v) <= largest)) return std::nullopt;  // an overflow, or no number
  if (t == ValueType::real) {
    const float f = static_cast<float>(v);
    if (!representable(f, v)) return std::nullopt;
    return Value::of_real(f);
  }
  const double d = static_cast<double>(v);
  if (!representable(d, v)) return std::nullopt;
  return Value::of_double(d);
}

int rank(ValueType t) { return t == ValueType::integer ? 0 : t == ValueType::real ? 1 : 2; }
ValueType wider(ValueType a, ValueType b) { return rank(a) >= rank(b) ? a : b; }

// A number converted to a wider (or equal) numeric type.
Value promoted(const Value& v, ValueType to) {
  if (v.type == to) return v;
  if (to == ValueType::real) return Value::of_real(static_cast<float>(v.integer));
  return Value::of_double(v.as_double());
}

float f(const Value& v) { return static_cast<float>(v.number); }

std::optional<Value> integer_power(std::int32_t base, std::int32_t e) {
  if (e < 0) {
    if (base == 0) return std::nullopt;
    if (base == 1) return Value::of_integer(1);
    if (base == -1) return Value::of_integer(e % 2 == 0 ? 1 : -1);
    return Value::of_integer(0);
  }
  long long r = 1;
  for (std::int32_t k = 0; k < e; ++k) {
    r *= base;
    if (r < kIntMin || r > kIntMax) return std::nullopt;
    if (r == 0 || r == 1) break;
    if (r == -1) return Value::of_integer(((e - k - 1) % 2 == 0) ? -1 : 1);
  }
  return integer_of(r);
}

// Arithmetic of two numbers after promotion to the wider type.
std::optional<Value> arithmetic(char op, Value a, Value b) {
  if (!a.numeric() || !b.numeric()) return std::nullopt;
  if (op == '^') {
    // A real or double to an integer power is a product of the base, a
    // number to a real power needs a positive base (or a zero one and a
    // positive power).
    if (b.type == ValueType::integer) {
      if (a.type == ValueType::integer) return integer_power(a.integer, b.integer);
      if (a.number == 0 && b.integer < 0) return std::nullopt;
      if (b.integer == 0) return real_of(a.type, 1);
      return real_of(a.type, std::pow(static_cast<long double>(a.number), b.integer));
    }
    const ValueType t = wider(a.type, b.type);
    a = promoted(a, t);
    b = promoted(b, t);
    if (a.number < 0 || (a.number == 0 && b.number <= 0)) return std::nullopt;
    if (a.number == 0) return real_of(t, 0);
    return without_underflow([&] {
      if (t == ValueType::real) return real_of(t, std::pow(f(a), f(b)));
      return real_of(t, std::pow(a.number, b.number));
    });
  }
  const ValueType t = wider(a.type, b.type);
  a = promoted(a, t);
  b = promoted(b, t);
  if (t == ValueType::integer) {
    const long long x = a.integer, y = b.integer;
    switch (op) {
      case '+': return integer_of(x + y);
      case '-': return integer_of(x - y);
      case '*': return integer_of(x * y);
      default: return y == 0 ? std::nullopt : integer_of(x / y);
    }
  }
  if (op == '/' && b.number == 0) return std::nullopt;
  // A sum is zero only when it is exactly zero; a product or quotient of
  // numbers that are not zero is zero only when it underflowed.
  const long double nonzero = (op == '*' || op == '/') && a.number != 0 && b.number != 0 ? 1 : 0;
  const auto result = [&](auto x, auto y) {
    const auto r = op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : x / y;
    return real_of(t, r) && representable(r, r != 0 ? r : nonzero) ? real_of(t, r) : std::nullopt;
  };
  if (t == ValueType::real) return result(f(a), f(b));
  return result(a.number, b.number);
}

std::optional<Value> negated(const Value& v) {
  if (v.type == ValueType::integer) return integer_of(-static_cast<long long>(v.integer));
  if (v.type == ValueType::real) return Value::of_real(-f(v));
  if (v.type == ValueType::double_precision) return Value::of_double(-v.number);
  return std::nullopt;
}

// A comparison: numbers after promotion, never logical values (the compiler
// takes .EQV. for those).
std::optional<Value> compared(const std::string& op, Value a, Value b) {
  if (!a.numeric() || !b.numeric()) return std::nullopt;
  const ValueType t = wider(a.type, b.type);
  a = promoted(a, t);
  b = promoted(b, t);
  const double x = a.as_double(), y = b.as_double();
  bool r = false;
  if (op == "EQ") r = x == y;
  else if (op == "NE") r = x != y;
  else if (op == "LT") r = x < y;
  else if (op == "LE") r = x <= y;
  else if (op == "GT") r = x > y;
  else r = x >= y;
  return Value::of_logical(r);
}

// ---- intrinsic functions ------------------------------------------------

using Args = std::vector<Value>;
using Result = std::optional<Value>;

// Which argument types a function takes: a specific name takes one type,
// a generic one any of a set; all its arguments have the same type.
enum Accepts : unsigned { kInt = 1, kReal = 2, kDouble = 4, kFloat = kReal | kDouble, kNumber = kInt | kFloat };

unsigned bit(ValueType t) {
  switch (t) {
    case ValueType::integer: return kInt;
    case ValueType::real: return kReal;
    case ValueType::double_precision: return kDouble;
    default: return 0;
  }
}

// What the compiler takes of a function beyond the one type of its
// arguments and their number.
enum Traits : unsigned {
  kEitherPrecision = 1,  // REAL and DOUBLE PRECISION arguments alike (SNGL, AMAX1 ...)
  kOnePrecision = 2,     // not REAL and DOUBLE PRECISION arguments mixed (SIGN, ATAN2)
  kMoreLater = 4,        // more arguments in later FORTRAN: a kind (INT(X,8)), the direction of INDEX, ATAN(Y,X)
  kComplexValue = 8,     // a complex value: its calls are not judged (CMPLX)
  kCharacterValue = 16,  // a character value (CHAR)
  kLogicalValue = 32,    // a logical value (LGE, LGT, LLE, LLT)
  kInquiry = 64,         // of an array argument one value, not one for each element (LEN)
};

// An intrinsic function: its name, the types of argument it takes, how
// many arguments, how its value is computed, what else the compiler takes
// of it, and where it has no value: the reason, or nullptr where it has one.
struct Intrinsic {
  std::string_view name;
  unsigned accepts;
  int least, most;  // numbers of arguments
  Result (*compute)(const Args&);
  unsigned traits = 0;
  const char* (*outside)(const Args&) = nullptr;
};

// One argument function of a real or double argument, computed in its own
// precision.
template <float (*F)(float), double (*D)(double)>
Result math(const Args& a) {
  return without_underflow([&] {
    if (a[0].type == ValueType::real) return real_of(ValueType::real, F(f(a[0])));
    return real_of(ValueType::double_precision, D(a[0].number));
  });
}

// Where a function has no value, said as the end of "SQRT has no value
// for ...".
const char* negative(const Args& a) { return a[0].as_double() < 0 ? "a negative argument" : nullptr; }
const char* not_positive(const Args& a) { return a[0].as_double() <= 0 ? "an argument of 0 or less" : nullptr; }
const char* beyond_one(const Args& a) {
  return std::fabs(a[0].as_double()) > 1 ? "an argument outside -1 to 1" : nullptr;
}
const char* second_zero(const Args& a) {
  return a.size() == 2 && a[1].as_double() == 0 ? "a second argument of 0" : nullptr;
}
const char* both_zero(const Args& a) {
  return a.size() == 2 && a[0].as_double() == 0 && a[1].as_double() == 0 ? "two arguments of 0" : nullptr;
}

float sqrt_f(float x) { return std::sqrt(x); }
double sqrt_d(double x) { return std::sqrt(x); }
float exp_f(float x) { return std::exp(x); }
double exp_d(double x) { return std::exp(x); }
float log_f(float x) { return std::log(x); }
double log_d(double x) { return std::log(x); }
float log10_f(float x) { return std::log10(x); }
double log10_d(double x) { return std::log10(x); }
float sin_f(float x) { return std::sin(x); }
double sin_d(double x) { return std::sin(x); }
float cos_f(float x) { return std::cos(x); }
double cos_d(double x) { return std::cos(x); }
float tan_f(float x) { return std::tan(x); }
double tan_d(double x) { return std::tan(x); }
float asin_f(float x) { return std::asin(x); }
double asin_d(double x) { return std::asin(x); }
float acos_f(float x) { return std::acos(x); }
double acos_d(double x) { return std::acos(x); }
float atan_f(float x) { return std::atan(x); }
double atan_d(double x) { return std::atan(x); }
float sinh_f(float x) { return std::sinh(x); }
double sinh_d(double x) { return std::sinh(x); }
float cosh_f(float x) { return std::cosh(x); }
double cosh_d(double x) { return std::cosh(x); }
float tanh_f(float x) { return std::tanh(x); }
double tanh_d(double x) { return std::tanh(x); }
float trunc_f(float x) { return std::trunc(x); }
double trunc_d(double x) { return std::trunc(x); }
float round_f(float x) { return std::round(x); }
double round_d(double x) { return std::round(x); }

Result to_integer(long double x) {
  if (!(x > static_cast<long double>(kIntMin) - 1 && x < static_cast<long double>(kIntMax) + 1)) return std::nullopt;
  return Value::of_integer(static_cast<std::int32_t>(x));
}

Result int_of(const Args& a) {
  if (a[0].type == ValueType::integer) return a[0];
  return to_integer(std::trunc(static_cast<long double>(a[0].number)));
}
Result nint_of(const Args& a) { return to_integer(std::round(static_cast<long double>(a[0].number))); }
Result real_conv(const Args& a) {
  return a[0].type == ValueType::integer ? promoted(a[0], ValueType::real) : real_of(ValueType::real, a[0].number);
}
Result dble_conv(const Args& a) { return promoted(a[0], ValueType::double_precision); }

Result abs_of(const Args& a) {
  if (a[0].type == ValueType::integer) return integer_of(std::llabs(a[0].integer));
  return real_of(a[0].type, std::fabs(a[0].number));
}

Result mod_of(const Args& a) {
  if (a[0].type == ValueType::integer) {
    return Value::of_integer(static_cast<std::int32_t>(static_cast<long long>(a[0].integer) % a[1].integer));
  }
  return real_of(a[0].type, std::fmod(a[0].number, a[1].number));
}

// |A| with the sign of B; a zero B counts as positive unless it is a
// negative real zero.
Result sign_of(const Args& a) {
  if (a[0].type == ValueType::integer) {
    const long long m = std::llabs(a[0].integer);
    return integer_of(a[1].integer >= 0 ? m : -m);
  }
  return real_of(a[0].type, std::copysign(std::fabs(a[0].number), a[1].number));
}

Result dim_of(const Args& a) {
  if (a[0].type == ValueType::integer) {
    return a[0].integer > a[1].integer ? integer_of(static_cast<long long>(a[0].integer) - a[1].integer)
                                       : Value::of_integer(0);
  }
  if (a[0].type == ValueType::real) return real_of(ValueType::real, f(a[0]) > f(a[1]) ? f(a[0]) - f(a[1]) : 0.0f);
  return real_of(a[0].type, a[0].number > a[1].number ? a[0].number - a[1].number : 0.0);
}

Result dprod_of(const Args& a) { return real_of(ValueType::double_precision, a[0].number * a[1].number); }

template <bool Largest>
Result extreme(const Args& a) {
  Value best = a[0];
  for (const Value& v : a) {
    if (Largest ? v.as_double() > best.as_double() : v.as_double() < best.as_double()) best = v;
  }
  return best;
}
template <bool Largest>
Result extreme_real(const Args& a) {
  const Result r = extreme<Largest>(a);
  return r ? real_conv({*r}) : r;
}
template <bool Largest>
Result extreme_int(const Args& a) {
  const Result r = extreme<Largest>(a);
  return r ? int_of({*r}) : r;
}

Result atan2_of(const Args& a) {
  if (a[0].type == ValueType::real) return real_of(ValueType::real, std::atan2(f(a[0]), f(a[1])));
  return real_of(a[0].type, std::atan2(a[0].number, a[1].number));
}

Result none(const Args&) { return std::nullopt; }

constexpr int kAnyNumber = 1 << 20;  // of arguments: MAX and MIN take two or more

// The FORTRAN 77 intrinsic functions, each generic and specific name once.
// The names the dialogue keeps from the user's own (kIntrinsicFunctions)
// are this table's. Those of character and complex values have no value
// here (accepts 0, or none to compute).
constexpr Intrinsic kIntrinsics[] = {
    // type conversion
    {"INT", kNumber, 1, 1, int_of, kMoreLater},
    {"IFIX", kReal, 1, 1, int_of},
    {"IDINT", kDouble, 1, 1, int_of},
    {"REAL", kNumber, 1, 1, real_conv, kMoreLater},
    {"FLOAT", kInt, 1, 1, real_conv},
    {"SNGL", kDouble, 1, 1, real_conv, kEitherPrecision},
    {"DBLE", kNumber, 1, 1, dble_conv},
    {"CMPLX", kNumber, 1, 2, none, kMoreLater | kComplexValue},
    {"ICHAR", 0, 1, 1, none, kMoreLater},
    {"CHAR", kInt, 1, 1, none, kMoreLater | kCharacterValue},
    // truncation, nearest whole number and nearest integer
    {"AINT", kFloat, 1, 1, math<trunc_f, trunc_d>, kMoreLater},
    {"DINT", kDouble, 1, 1, math<trunc_f, trunc_d>},
    {"ANINT", kFloat, 1, 1, math<round_f, round_d>, kMoreLater},
    {"DNINT", kDouble, 1, 1, math<round_f, round_d>},
    {"NINT", kFloat, 1, 1, nint_of, kMoreLater},
    {"IDNINT", kDouble, 1, 1, nint_of},
    // absolute value, remaindering, transfer of sign, positive difference
    {"ABS", kNumber, 1, 1, abs_of},
    {"IABS", kInt, 1, 1, abs_of},
    {"DABS", kDouble, 1, 1, abs_of},
    {"CABS", 0, 1, 1, none},
    {"MOD", kNumber, 2, 2, mod_of, 0, second_zero},
    {"AMOD", kReal, 2, 2, mod_of, 0, second_zero},
    {"DMOD", kDouble, 2, 2, mod_of, 0, second_zero},
    {"SIGN", kNumber, 2, 2, sign_of, kOnePrecision},
    {"ISIGN", kInt, 2, 2, sign_of},
    {"DSIGN", kDouble, 2, 2, sign_of},
    {"DIM", kNumber, 2, 2, dim_of},
    {"IDIM", kInt, 2, 2, dim_of},
    {"DDIM", kDouble, 2, 2, dim_of},
    {"DPROD", kReal, 2, 2, dprod_of},
    // largest and smallest value
    {"MAX", kNumber, 2, kAnyNumber, extreme<true>},
    {"MAX0", kInt, 2, kAnyNumber, extreme<true>},
    {"AMAX1", kReal, 2, kAnyNumber, extreme<true>, kEitherPrecision},
    {"DMAX1", kDouble, 2, kAnyNumber, extreme<true>, kEitherPrecision},
    {"AMAX0", kInt, 2, kAnyNumber, extreme_real<true>},
    {"MAX1", kReal, 2, kAnyNumber, extreme_int<true>, kEitherPrecision},
    {"MIN", kNumber, 2, kAnyNumber, extreme<false>},
    {"MIN0", kInt, 2, kAnyNumber, extreme<false>},
    {"AMIN1", kReal, 2, kAnyNumber, extreme<false>, kEitherPrecision},
    {"DMIN1", kDouble, 2, kAnyNumber, extreme<false>, kEitherPrecision},
    {"AMIN0", kInt, 2, kAnyNumber, extreme_real<false>},
    {"MIN1", kReal, 2, kAnyNumber, extreme_int<false>, kEitherPrecision},
    // character length and index, complex parts
    {"LEN", 0, 1, 1, none, kMoreLater | kInquiry},
    {"INDEX", 0, 2, 2, none, kMoreLater},
    {"AIMAG", 0, 1, 1, none},
    {"CONJG", 0, 1, 1, none},
    // square root, exponential, logarithms
    {"SQRT", kFloat, 1, 1, math<sqrt_f, sqrt_d>, 0, negative},
    {"DSQRT", kDouble, 1, 1, math<sqrt_f, sqrt_d>, 0, negative},
    {"CSQRT", 0, 1, 1, none},
    {"EXP", kFloat, 1, 1, math<exp_f, exp_d>},
    {"DEXP", kDouble, 1, 1, math<exp_f, exp_d>},
    {"CEXP", 0, 1, 1, none},
    {"LOG", kFloat, 1, 1, math<log_f, log_d>, 0, not_positive},
    {"ALOG", kReal, 1, 1, math<log_f, log_d>, 0, not_positive},
    {"DLOG", kDouble, 1, 1, math<log_f, log_d>, 0, not_positive},
    {"CLOG", 0, 1, 1, none},
    {"LOG10", kFloat, 1, 1, math<log10_f, log10_d>, 0, not_positive},
    {"ALOG10", kReal, 1, 1, math<log10_f, log10_d>, 0, not_positive},
    {"DLOG10", kDouble, 1, 1, math<log10_f, log10_d>, 0, not_positive},
    // trigonometric and hyperbolic functions
    {"SIN", kFloat, 1, 1, math<sin_f, sin_d>},
    {"DSIN", kDouble, 1, 1, math<sin_f, sin_d>},
    {"CSIN", 0, 1, 1, none},
    {"COS", kFloat, 1, 1, math<cos_f, cos_d>},
    {"DCOS", kDouble, 1, 1, math<cos_f, cos_d>},
    {"CCOS", 0, 1, 1, none},
    {"TAN", kFloat, 1, 1, math<tan_f, tan_d>},
    {"DTAN", kDouble, 1, 1, math<tan_f, tan_d>},
    {"ASIN", kFloat, 1, 1, math<asin_f, asin_d>, 0, beyond_one},
    {"DASIN", kDouble, 1, 1, math<asin_f, asin_d>, 0, beyond_one},
    {"ACOS", kFloat, 1, 1, math<acos_f, acos_d>, 0, beyond_one},
    {"DACOS", kDouble, 1, 1, math<acos_f, acos_d>, 0, beyond_one},
    {"ATAN", kFloat, 1, 1, math<atan_f, atan_d>, kMoreLater},
    {"DATAN", kDouble, 1, 1, math<atan_f, atan_d>},
    {"ATAN2", kFloat, 2, 2, atan2_of, kOnePrecision, both_zero},
    {"DATAN2", kDouble, 2, 2, atan2_of, 0, both_zero},
    {"SINH", kFloat, 1, 1, math<sinh_f, sinh_d>},
    {"DSINH", kDouble, 1, 1, math<sinh_f, sinh_d>},
    {"COSH", kFloat, 1, 1, math<cosh_f, cosh_d>},
    {"DCOSH", kDouble, 1, 1, math<cosh_f, cosh_d>},
    {"TANH", kFloat, 1, 1, math<tanh_f, tanh_d>},
    {"DTANH", kDouble, 1, 1, math<tanh_f, tanh_d>},
    // lexical comparison
    {"LGE", 0, 2, 2, none, kLogicalValue},
    {"LGT", 0, 2, 2, none, kLogicalValue},
    {"LLE", 0, 2, 2, none, kLogicalValue},
    {"LLT", 0, 2, 2, none, kLogicalValue},
};

constexpr bool each_name_once() {
  for (std::size_t i = 0; i < std::size(kIntrinsics); ++i) {
    for (std::size_t k = 0; k < i; ++k) {
      if (kIntrinsics[i].name == kIntrinsics[k].name) return false;
    }
  }
  return true;
}
static_assert(each_name_once(), "an intrinsic function is listed twice");

constexpr auto kIntrinsicNames = [] {
  std::array<std::string_view, std::size(kIntrinsics)> names{};
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = kIntrinsics[k].name;
  return names;
}();

// The intrinsic function of that name (upper case), or nothing.
const Intrinsic* intrinsic(std::string_view name) {
  for (const Intrinsic& fn : kIntrinsics) {
    if (fn.name == name) return &fn;
  }
  return nullptr;
}

Result call_intrinsic(const Intrinsic& fn, const std::vector<std::optional<Value>>& args) {
  if (static_cast<int>(args.size()) < fn.least || static_cast<int>(args.size()) > fn.most) return std::nullopt;
  Args known;
  for (const auto& a : args) {
    if (!a) return std::nullopt;
    known.push_back(*a);
  }
  // Every argument of the one type the function takes for it: the compiler
  // refuses MOD(5, 2.0) and SQRT(2).
  for (const Value& v : known) {
    if (!(bit(v.type) & fn.accepts) || v.type != known[0].type) return std::nullopt;
  }
  if (fn.outside && fn.outside(known)) return std::nullopt;
  return fn.compute(known);
}

// ---- the expression -----------------------------------------------------

// The value of a part of the expression, and where it stands in the
// squeezed text.
struct Part {
  std::optional<Value> value;
  std::size_t from = 0, to = 0;
  bool literal_integer = false;
  // Made of constants alone: the compiler computes it while it compiles.
  bool constant = false;
  // The type where the value is not known, when the names it reads have
  // types that the implicit statement gives for certain.
  std::optional<ValueType> type;
  std::optional<ValueType> known_type() const { return value ? std::optional(value->type) : type; }
};

// The type of a sum, product or power of two numbers of known types.
std::optional<ValueType> combined(const Part& a, const Part& b) {
  const auto x = a.known_type(), y = b.known_type();
  if (!x || !y || *x == ValueType::logical || *y == ValueType::logical) return std::nullopt;
  return wider(*x, *y);
}

class Evaluator {
 public:
  Evaluator(const Squeezed& s, std::string_view answer, const Lookup& lookup, const TypeLookup& typing, Evaluation& out)
      : s_(s), answer_(answer), lookup_(lookup), typing_(typing), out_(out) {}

  std::optional<Value> whole() {
    const Part p = equivalence();
    if (p_ != s_.text.size()) throw GiveUp{};
    return p.value;
  }

 private:
  struct Deeper {
    explicit Deeper(int& d) : d_(d) {
      if (++d_ > 200) throw GiveUp{};
    }
    ~Deeper() { --d_; }
    int& d_;
  };

  char ch(std::size_t k = 0) const { return p_ + k < s_.text.size() ? s_.text[p_ + k] : '\0'; }
  bool take(std::string_view t) {
    if (s_.text.compare(p_, t.size(), t) != 0) return false;
    p_ += t.size();
    return true;
  }

  // A dotted operator word at the current place (".AND." gives "AND"), or "".
  std::string dotted_word() const {
    const std::size_t n = dotted_word_length(s_.text, p_);
    return n ? s_.text.substr(p_ + 1, n - 2) : "";
  }
  bool take_dotted(std::string_view word) {
    if (dotted_word() != word) return false;
    p_ += word.size() + 2;
    return true;
  }

  // The answer's own text of a part, from its first to its last character.
  std::string typed(const Part& p) const {
    std::string t;
    for (std::size_t k = p.from; k < p.to; ++k) t += answer_[s_.at[k]];
    return t;
  }

  void met(std::vector<std::string>& list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
  }

  Part equivalence() {
    Part a = disjunction();
    for (;;) {
      bool eqv;
      if (take_dotted("EQV")) eqv = true;
      else if (take_dotted("NEQV")) eqv = false;
      else return a;
      const Part b = disjunction();
      a.value = logic(a.value, b.value, [eqv](bool x, bool y) { return eqv ? x == y : x != y; });
      a.type = ValueType::logical;
      a.to = b.to;
      a.constant = a.constant && b.constant;
    }
  }

  Part disjunction() {
    Part a = conjunction();
    while (take_dotted("OR")) {
      const Part b = conjunction();
      a.value = logic(a.value, b.value, [](bool x, bool y) { return x || y; });
      a.type = ValueType::logical;
      a.to = b.to;
      a.constant = a.constant && b.constant;
    }
    return a;
  }

  Part conjunction() {
    Part a = negation();
    while (take_dotted("AND")) {
      const Part b = negation();
      a.value = logic(a.value, b.value, [](bool x, bool y) { return x && y; });
      a.type = ValueType::logical;
      a.to = b.to;
      a.constant = a.constant && b.constant;
    }
    return a;
  }

  template <class Op>
  static std::optional<Value> logic(const std::optional<Value>& a, const std::optional<Value>& b, Op op) {
    if (!a || !b || a->type != ValueType::logical || b->type != ValueType::logical) return std::nullopt;
    return Value::of_logical(op(a->logical, b->logical));
  }

  Part negation() {
    const std::size_t from = p_;
    if (!take_dotted("NOT")) return relation();
    Part a = relation();
    a.from = from;
    if (a.value && a.value->type == ValueType::logical) {
      a.value = Value::of_logical(!a.value->logical);
    } else {
      a.value.reset();
    }
    a.type = ValueType::logical;
    a.literal_integer = false;
    return a;
  }

  std::string relational_operator() {
    static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
        {"==", "EQ"}, {"/=", "NE"}, {"<=", "LE"}, {">=", "GE"}, {"<", "LT"}, {">", "GT"}};
    for (const auto& [symbol, word] : kSymbols) {
      if (take(symbol)) return std::string(word);
    }
    for (std::string_view word : {"EQ", "NE", "LT", "LE", "GT", "GE"}) {
      if (take_dotted(word)) return std::string(word);
    }
    return "";
  }

  Part relation() {
    Part a = sum();
    if (ch() == '/' && ch(1) == '/') throw GiveUp{};  // a character concatenation
    const std::string op = relational_operator();
    if (op.empty()) return a;
    const Part b = sum();
    a.value = a.value && b.value ? compared(op, *a.value, *b.value) : std::nullopt;
    a.type = ValueType::logical;
    a.to = b.to;
    a.constant = a.constant && b.constant;
    a.literal_integer = false;
    return a;
  }

  // [sign] term {+|- term}: a leading sign applies to the first term, as
  // in -A*B = -(A*B) and -2**2 = -4.
  Part sum() {
    Deeper guard(depth_);
    const std::size_t from = p_;
    Part a;
    if (ch() == '+' || ch() == '-') {
      const bool minus = ch() == '-';
      ++p_;
      a = term();
      if (minus && a.value) a.value = negated(*a.value);
      a.from = from;
      a.literal_integer = false;
    } else {
      a = term();
    }
    while (ch() == '+' || ch() == '-') {
      const char op = ch();
      ++p_;
      const Part b = term();
      apply(op, a, b);
    }
    return a;
  }

  // a becomes a op b, for the four arithmetic operators.
  void apply(char op, Part& a, const Part& b) {
    refuse_past_range(op, a, b);
    a.type = combined(a, b);
    a.value = a.value && b.value ? arithmetic(op, *a.value, *b.value) : std::nullopt;
    a.to = b.to;
    a.constant = a.constant && b.constant;
    a.literal_integer = false;
  }

  Part term() {
    Part a = power();
    while ((ch() == '*' && ch(1) != '*') || (ch() == '/' && ch(1) != '/' && ch(1) != '=')) {
      const char op = ch();
      ++p_;
      const Part b = power();
      if (op == '/') {
        note_division(a, b);
        if (a.constant && b.constant && b.value && b.value->numeric() && b.value->as_double() == 0) {
          refuse(typed(a) + "/" + typed(b) + " does not compile: a division by zero");
        }
      }
      apply(op, a, b);
    }
    return a;
  }

  void refuse(std::string why) {
    if (!out_.refused) out_.refused = std::move(why);
  }

  // A call whose arguments have known types: refused when an argument is
  // of a type the function does not take, INTEGER and REAL arguments are
  // mixed, REAL and DOUBLE PRECISION ones where the function needs one kind
  // (SIGN, ATAN2); a call of constants, which the compiler computes, also
  // where the function has no value.
  void refuse_call(const std::string& name, const Intrinsic& fn, const std::vector<Part>& args, const std::string& call,
                   bool constant) {
    // The character and complex functions are not judged.
    if (fn.accepts == 0 || (fn.traits & kComplexValue)) return;
    if (args.empty() || !std::all_of(args.begin(), args.end(), [](const Part& a) { return a.known_type().has_value(); })) {
      return;
    }
    const unsigned takes = fn.traits & kEitherPrecision ? fn.accepts | kFloat : fn.accepts;
    bool integers = false, reals = false, doubles = false;
    for (const Part& a : args) {
      const ValueType t = *a.known_type();
      if (!(bit(t) & takes)) {
        std::string why = call + " does not compile: " + name + " takes no " + type_name(t) + " argument";
        if (a.literal_integer && (takes & kFloat)) why += "; write " + typed(a) + ".0 for " + typed(a);
        return refuse(why);
      }
      (t == ValueType::integer ? integers : t == ValueType::real ? reals : doubles) = true;
    }
    if (integers && (reals || doubles)) {
      return refuse(call + " does not compile: the arguments of " + name + " mix INTEGER and REAL");
    }
    if (reals && doubles && (fn.traits & kOnePrecision)) {
      return refuse(call + " does not compile: the arguments of " + name + " mix REAL and DOUBLE PRECISION");
    }
    if (!constant || !fn.outside) return;
    Args values;
    for (const Part& a : args) {
      if (!a.value) return;
      values.push_back(*a.value);
    }
    if (const char* where = fn.outside(values)) refuse(call + " does not compile: " + name + " has no value for " + where);
  }

  // The type of a call's value where the value is not known: that of the
  // function computed on ones of the arguments' types.
  static std::optional<ValueType> result_type(const Intrinsic& fn, const std::vector<Part>& args) {
    Args ones;
    for (const Part& a : args) {
      const auto t = a.known_type();
      if (!t || *t == ValueType::logical) return std::nullopt;
      ones.push_back(*t == ValueType::integer ? Value::of_integer(1)
                     : *t == ValueType::real  ? Value::of_real(1)
                                              : Value::of_double(1));
    }
    const Result r = call_intrinsic(fn, {ones.begin(), ones.end()});
    return r ? std::optional(r->type) : std::nullopt;
  }

  // A call with fewer arguments than the function takes, or more: what
  // its arguments are does not matter. Later FORTRAN gives some functions
  // more: a kind (INT(X,8)), the direction of INDEX, ATAN(Y,X).
  void refuse_count(const Intrinsic& fn, std::size_t given, const std::string& call) {
    const auto n = static_cast<int>(given);
    if (n >= fn.least && (n <= fn.most || (fn.traits & kMoreLater))) return;
    const std::string takes = fn.most == kAnyNumber ? "at least " + std::to_string(fn.least)
                              : fn.least == fn.most ? std::to_string(fn.least)
                                                    : std::to_string(fn.least) + " or " + std::to_string(fn.most);
    refuse(call + " does not compile: " + std::string(fn.name) + " takes " + takes +
           (takes == "1" ? " argument, not " : " arguments, not ") + std::to_string(n));
  }

  // A power of constants: 0 to a negative power, an INTEGER power past
  // the INTEGER range (the compiler refuses those up to the exponent 31,
  // not all beyond), a negative number to a REAL power.
  void refuse_power(const Part& a, const Part& b) {
    const Value &x = *a.value, &y = *b.value;
    if (!x.numeric() || !y.numeric()) return;
    const std::string power = typed(a) + "**" + typed(b);
    if (x.as_double() == 0 && y.as_double() < 0) return refuse(power + " does not compile: 0 to a negative power has no value");
    if (x.type == ValueType::integer && y.type == ValueType::integer && y.integer >= 0 && y.integer <= 31 &&
        !integer_power(x.integer, y.integer)) {
      std::string why = power + " does not compile: its value is past the INTEGER range";
      if (a.literal_integer) why += "; write " + typed(a) + ".0**" + typed(b);
      return refuse(why);
    }
    if (y.type != ValueType::integer && x.as_double() < 0) {
      refuse(power + " does not compile: a negative number to a REAL power has no value");
    }
  }

  // A REAL or DOUBLE PRECISION operation of constants whose value lies
  // past the range of its type: the compiler refuses it (or, computing in
  // REAL, makes it infinite).
  void refuse_past_range(char op, const Part& a, const Part& b) {
    if (!a.constant || !b.constant || !a.value || !b.value || !a.value->numeric() || !b.value->numeric()) return;
    const ValueType t = wider(a.value->type, b.value->type);
    if (t == ValueType::integer) return;
    const long double x = a.value->as_double(), y = b.value->as_double();
    long double r = 0;
    switch (op) {
      case '+': r = x + y; break;
      case '-': r = x - y; break;
      case '*': r = x * y; break;
      case '/':
        if (y == 0) return;
        r = x / y;
        break;
      default:
        if (x < 0 && b.value->type != ValueType::integer) return;
        if (x == 0) return;
        r = std::pow(x, y);
    }
    if (within(t, r)) return;
    refuse(typed(a) + (op == '^' ? "**" : std::string(1, op)) + typed(b) + past_range(t));
  }

  // A function of constants with no value of its type there: an EXP, SINH
  // or COSH past the range (or an EXP below the smallest number), a
  // conversion to INTEGER or REAL of a number too large for it.
  void refuse_result(const std::string& name, const std::vector<Part>& args, const std::string& call) {
    if (args.size() != 1 || !args[0].value || !args[0].value->numeric()) return;
    const Value& v = *args[0].value;
    const long double x = v.as_double();
    const auto is = [&](std::initializer_list<std::string_view> names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (is({"INT", "IFIX", "IDINT", "NINT", "IDNINT"})) {
      const long double n = is({"NINT", "IDNINT"}) ? std::round(x) : std::trunc(x);
      if (n < kIntMin || n > kIntMax) refuse(call + " does not compile: its value is past the INTEGER range");
      return;
    }
    if (is({"REAL", "SNGL", "FLOAT"})) {
      if (!within(ValueType::real, x)) refuse(call + past_range(ValueType::real));
      return;
    }
    long double r = 0;
    if (is({"EXP", "DEXP"})) r = std::exp(x);
    else if (is({"SINH", "DSINH"})) r = std::sinh(x);
    else if (is({"COSH", "DCOSH"})) r = std::cosh(x);
    else return;
    if (!within(v.type, r)) return refuse(call + past_range(v.type));
    const long double least = v.type == ValueType::real ? std::numeric_limits<float>::denorm_min()
                                                        : std::numeric_limits<double>::denorm_min();
    if (r != 0 && std::fabs(r) < least) refuse(call + " does not compile: its value is below the smallest " + type_name(v.type));
  }

  static bool within(ValueType t, long double r) {
    const long double largest = t == ValueType::real ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    return std::fabs(r) <= largest;
  }

  static std::string past_range(ValueType t) {
    return t == ValueType::real ? " is past the REAL range (3.4E38): the compiler refuses it or makes it infinite"
                                : " is past the DOUBLE PRECISION range (1.8D308): the compiler refuses it or makes it "
                                  "infinite";
  }

  static const char* type_name(ValueType t) {
    switch (t) {
      case ValueType::integer: return "INTEGER";
      case ValueType::real: return "REAL";
      case ValueType::double_precision: return "DOUBLE PRECISION";
      default: return "LOGICAL";
    }
  }

  void note_division(const Part& a, const Part& b) {
    if (!a.value || !b.value || a.value->type != ValueType::integer || b.value->type != ValueType::integer) return;
    if (b.value->integer == 0 || a.value->integer % b.value->integer == 0) return;
    const auto q = arithmetic('/', *a.value, *b.value);
    if (!q) return;
    out_.truncated.push_back({typed(a), typed(b), q->integer, a.literal_integer});
  }

  // primary [** power]: right to left, 2**3**2 = 2**9.
  Part power() {
    Deeper guard(depth_);
    Part a = primary();
    if (!(ch() == '*' && ch(1) == '*')) return a;
    p_ += 2;
    const Part b = power();
    if (a.constant && b.constant && a.value && b.value) refuse_power(a, b);
    refuse_past_range('^', a, b);
    a.type = combined(a, b);
    a.value = a.value && b.value ? arithmetic('^', *a.value, *b.value) : std::nullopt;
    a.to = b.to;
    a.constant = a.constant && b.constant;
    a.literal_integer = false;
    return a;
  }

  Part primary() {
    const std::size_t from = p_;
    const char c = ch();
    // A sign right after an operator (A*-B) is read differently by
    // different compilers: no value.
    if (c == '+' || c == '-') throw GiveUp{};
    if (c == '(') {
      ++p_;
      Part inner = equivalence();
      if (ch() != ')') throw GiveUp{};  // a complex constant, or worse
      ++p_;
      inner.from = from;
      inner.to = p_;
      inner.literal_integer = false;
      return inner;
    }
    if (fortran_digit(c) || (c == '.' && fortran_digit(ch(1)))) return number();
    if (c == '.') {
      Part p;
      if (take_dotted("TRUE")) p.value = Value::of_logical(true);
      else if (take_dotted("FALSE")) p.value = Value::of_logical(false);
      else throw GiveUp{};
      if (ch() == '_') throw GiveUp{};
      p.from = from;
      p.to = p_;
      p.constant = true;
      return p;
    }
    if (fortran_letter(c)) return named();
    throw GiveUp{};
  }

  // 1.5 and 1.E5 are constants; in 1.EQ.2 the "." begins an operator.
  Part number() {
    const std::size_t from = p_;
    p_ += number_length(s_.text, p_);
    if (ch() == 'H') throw GiveUp{};  // a Hollerith constant
    std::string digits = s_.text.substr(from, p_ - from);
    if (digits.find('_') != std::string::npos) throw GiveUp{};  // a kind
    ValueType type = digits.find('.') != std::string::npos ? ValueType::real : ValueType::integer;
    if (const auto e = digits.find_first_of("EDQ"); e != std::string::npos) {
      if (digits[e] == 'Q') throw GiveUp{};  // quadruple precision
      type = digits[e] == 'D' ? ValueType::double_precision : ValueType::real;
      digits[e] = 'E';
    }
    Part p;
    p.from = from;
    p.to = p_;
    p.value = constant(digits, type);
    p.literal_integer = type == ValueType::integer;
    p.constant = true;
    return p;
  }

  static std::optional<Value> constant(const std::string& digits, ValueType type) {
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (type == ValueType::integer) {
      std::int32_t v = 0;
      const auto r = std::from_chars(first, last, v);
      if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
      return Value::of_integer(v);
    }
    // A constant too small for its type is refused by the compiler, or
    // becomes zero.
    const long double exact = std::strtold(digits.c_str(), nullptr);
    if (type == ValueType::real) {
      const float v = std::strtof(digits.c_str(), nullptr);
      if (!representable(v, exact)) return std::nullopt;
      return Value::of_real(v);
    }
    const double v = std::strtod(digits.c_str(), nullptr);
    if (!representable(v, exact)) return std::nullopt;
    return Value::of_double(v);
  }

  Part named() {
    Part p;
    p.from = p_;
    while (fortran_name_char(ch())) ++p_;
    const std::string name = s_.text.substr(p.from, p_ - p.from);
    if (ch() == '%') throw GiveUp{};
    if (ch() != '(') {
      p.to = p_;
      p.value = lookup_ ? lookup_(Reference{name, {}}) : std::nullopt;
      if (!p.value) met(out_.unknown_names, name);
      if (!p.value && typing_) p.type = typing_(name);
      return p;
    }
    std::vector<std::optional<Value>> args;
    std::vector<Part> parts;
    ++p_;
    if (ch() == ')') throw GiveUp{};  // a function of no arguments: no constant
    for (;;) {
      if (fortran_letter(ch())) {  // KEYWORD = argument
        std::size_t k = 0;
        while (fortran_name_char(ch(k))) ++k;
        if (ch(k) == '=' && ch(k + 1) != '=') throw GiveUp{};
      }
      parts.push_back(equivalence());
      args.push_back(parts.back().value);
      if (ch() == ',') {
        ++p_;
        continue;
      }
      if (ch() != ')') throw GiveUp{};  // a section, a substring
      ++p_;
      break;
    }
    p.to = p_;
    if (const Intrinsic* fn = intrinsic(name)) {
      refuse_count(*fn, parts.size(), typed(p));
      p.constant = std::all_of(parts.begin(), parts.end(), [](const Part& a) { return a.constant; });
      refuse_call(name, *fn, parts, typed(p), p.constant);
      p.value = call_intrinsic(*fn, args);
      if (p.constant && !p.value) refuse_result(name, parts, typed(p));
      if (!p.value) p.type = result_type(*fn, parts);
      return p;
    }
    std::vector<std::int32_t> subscripts;
    for (const auto& a : args) {
      if (!a || a->type != ValueType::integer) {
        met(out_.unknown_names, name);
        return p;
      }
      subscripts.push_back(a->integer);
    }
    p.value = lookup_ ? lookup_(Reference{name, subscripts}) : std::nullopt;
    if (!p.value) met(out_.unknown_names, name);
    return p;
  }

  const Squeezed& s_;
  std::string_view answer_;
  const Lookup& lookup_;
  const TypeLookup& typing_;
  Evaluation& out_;
  std::size_t p_ = 0;
  int depth_ = 0;
};

template <class T>
std::string shortest(T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

constinit const std::span<const std::string_view> kIntrinsicFunctions = kIntrinsicNames;

std::optional<IntrinsicCall> intrinsic_call(std::string_view name) {
  const Intrinsic* fn = intrinsic(name);
  if (!fn) return std::nullopt;
  const IntrinsicCall::Value value = fn->traits & kCharacterValue ? IntrinsicCall::character
                                     : fn->traits & kLogicalValue ? IntrinsicCall::logical
                                                                  : IntrinsicCall::number;
  return IntrinsicCall{value, !(fn->traits & kInquiry)};
}

Evaluation evaluate(std::string_view expression, const Lookup& lookup, const TypeLookup& typing) {
  Evaluation out;
  try {
    const Squeezed s = squeeze(expression);
    if (s.text.empty()) return out;
    out.value = Evaluator(s, expression, lookup, typing, out).whole();
    for_each_name(s.text, [&](std::string_view name) {
      if (std::find(out.names.begin(), out.names.end(), name) == out.names.end()) out.names.emplace_back(name);
    });
  } catch (const GiveUp&) {
    return Evaluation{};
  }
  return out;
}

ValueType implicit_type(std::string_view name, bool double_precision) {
  const char c = name.empty() ? 'A' : upper(name[0]);
  if (c >= 'I' && c <= 'N') return ValueType::integer;
  return double_precision ? ValueType::double_precision : ValueType::real;
}

std::optional<Value> assigned(const Value& v, ValueType to) {
  if (v.type == to) return v;
  if (!v.numeric() || to == ValueType::logical) return std::nullopt;
  if (to == ValueType::integer) return to_integer(std::trunc(static_cast<long double>(v.number)));
  if (to == ValueType::real) return real_conv({v});
  return promoted(v, to);
}


std::string fortran_text(const Value& v) {
  switch (v.type) {
    case ValueType::integer: return std::to_string(v.integer);
    case ValueType::logical: return v.logical ? ".TRUE." : ".FALSE.";
    default: break;
  }
  std::string t = v.type == ValueType::real ? shortest(static_cast<float>(v.number)) : shortest(v.number);
  std::string exponent;
  if (const auto e = t.find('e'); e != std::string::npos) {
    exponent = t.substr(e + 1);
    t.resize(e);
    exponent = std::to_string(std::stoi(exponent));
  }
  if (t.find('.') == std::string::npos) t += ".0";
  if (v.type == ValueType::double_precision) return t + "D" + (exponent.empty() ? "0" : exponent);
  return exponent.empty() ? t : t + "E" + exponent;
}

}  // namespace talax
