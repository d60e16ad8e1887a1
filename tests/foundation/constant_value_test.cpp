// The evaluator of constant expressions: a table of expressions with the
// value FORTRAN gives them (or none), and random constant expressions whose
// values a program compiled by gfortran prints, compared bit for bit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/constant_value.h"
#include "dialogue/known_constants.h"
#include "tests/support/compile_all.h"

namespace talax::testing {
namespace {

// Names with values, as a caller binds them: integers I and N, a real R, a
// double D, and the array element XGRID(11).
std::optional<Value> bound(const Reference& r) {
  const std::string name(r.name);
  if (r.subscripts.empty()) {
    if (name == "I") return Value::of_integer(7);
    if (name == "N") return Value::of_integer(-3);
    if (name == "R") return Value::of_real(2.5f);
    if (name == "D") return Value::of_double(0.1);
    if (name == "NXGRID") return Value::of_integer(11);
    return std::nullopt;
  }
  if (name == "XGRID" && r.subscripts.size() == 1 && r.subscripts[0] == 11) return Value::of_real(1.0f);
  return std::nullopt;
}

std::string shown(std::string_view expression) {
  const Evaluation e = evaluate(expression, bound);
  return e.value ? fortran_text(*e.value) : "unknown";
}

struct Case {
  const char* expression;
  const char* value;  // fortran_text of the value, or "unknown"
};

TEST(ConstantValue, TableOfValues) {
  const Case cases[] = {
      // constants of each type; blanks do not count
      {"3", "3"}, {"1 5", "15"}, {"0.5", "0.5"}, {".5", "0.5"}, {"3.", "3.0"}, {"1E3", "1000.0"},
      {"1.5e-3", "0.0015"}, {"2.5D0", "2.5D0"}, {"1D-3", "0.001D0"}, {".TRUE.", ".TRUE."}, {".false.", ".FALSE."},
      {"2147483647", "2147483647"}, {"0.1", "0.1"},
      // integer division truncates toward zero; mixed mode promotes
      {"1/2", "0"}, {"7/2", "3"}, {"-7/2", "-3"}, {"7/(-2)", "-3"}, {"1.0/2", "0.5"}, {"1/2.0", "0.5"},
      {"1/2*4", "0"}, {"4*1/2", "2"}, {"2+3*4", "14"}, {"(2+3)*4", "20"}, {"10-4-3", "3"}, {"0.1D0+1", "1.1D0"},
      {"0.1+0D0", "0.10000000149011612D0"},
      // ** binds tighter than a sign and right to left; its integer rules
      {"-2**2", "-4"}, {"2**3**2", "512"}, {"2**(-1)", "0"}, {"(-1)**(-3)", "-1"}, {"1**(-5)", "1"},
      {"2.0**(-1)", "0.5"}, {"2**0.5", "1.4142135"}, {"0**0", "1"}, {"(-2)**3", "-8"}, {"(-2.0)**2", "4.0"},
      {"4.0**0.5", "2.0"}, {"2**31", "unknown"}, {"0**(-1)", "unknown"}, {"(-8.0)**(1.0/3)", "unknown"},
      {"0.0**(-1)", "unknown"},
      // comparisons and logical operators
      {"1.LT.2", ".TRUE."}, {"1 .eq. 1.0", ".TRUE."}, {"2>=3", ".FALSE."}, {"1/=1", ".FALSE."},
      {".NOT.1.GT.2", ".TRUE."}, {"1.LT.2.AND.2.LT.1", ".FALSE."}, {".TRUE..EQV..FALSE.", ".FALSE."},
      {".TRUE..NEQV..FALSE.", ".TRUE."}, {"1.LT.2.OR..FALSE.", ".TRUE."}, {".TRUE..EQ..TRUE.", "unknown"},
      {".TRUE.+1", "unknown"},
      // intrinsic functions, generic and specific
      {"INT(-2.7)", "-2"}, {"NINT(2.5)", "3"}, {"NINT(-2.5)", "-3"}, {"IDNINT(2.5D0)", "3"}, {"AINT(-2.7)", "-2.0"},
      {"ANINT(2.5)", "3.0"}, {"REAL(1)/3", "0.33333334"}, {"FLOAT(3)", "3.0"}, {"DBLE(0.5)", "0.5D0"},
      {"SNGL(0.1D0)", "0.1"}, {"MOD(-7,3)", "-1"}, {"MOD(7.5,2.0)", "1.5"}, {"SIGN(3,-2)", "-3"},
      {"SIGN(3.0,0.0)", "3.0"}, {"DIM(5,3)", "2"}, {"DIM(3,5)", "0"}, {"MAX(1,5,3)", "5"}, {"MIN(2.0,-1.0)", "-1.0"},
      {"AMAX0(1,2)", "2.0"}, {"MAX1(1.5,2.5)", "2"}, {"ABS(-3)", "3"}, {"DABS(-3D0)", "3.0D0"},
      {"SQRT(4.0)", "2.0"}, {"DSQRT(2D0)", "1.4142135623730951D0"}, {"EXP(0.0)", "1.0"}, {"LOG10(100.0)", "2.0"},
      {"ATAN2(1.0,1.0)*4", "3.1415927"}, {"4*ATAN(1D0)", "3.141592653589793D0"}, {"DPROD(0.5,3.0)", "1.5D0"},
      {"IABS(-4)", "4"}, {"ISIGN(4,-1)", "-4"}, {"MOD(5,0)", "unknown"},
      // an argument of a type the function does not take: the compiler refuses it
      {"SQRT(2)", "unknown"}, {"DSQRT(2.0)", "unknown"}, {"MOD(5,2.0)", "unknown"}, {"MAX(1,2.0)", "unknown"},
      {"IABS(-4.0)", "unknown"},
      // outside a function's domain, overflow, division by zero
      {"SQRT(-1.0)", "unknown"}, {"LOG(0.0)", "unknown"}, {"ASIN(2.0)", "unknown"}, {"ATAN2(0.0,0.0)", "unknown"},
      {"1/0", "unknown"}, {"1.0/0.0", "unknown"}, {"2147483647+1", "unknown"}, {"2147483648", "unknown"},
      {"1E39", "unknown"}, {"INT(3E9)", "unknown"}, {"EXP(1000.0)", "unknown"}, {"EXP(-1000.0)", "unknown"},
      {"1E-30*1E-30", "unknown"}, {"1E-40", "unknown"}, {"0.0*1E-30", "0.0"},
      // names the lookup knows, with their types; array elements by their subscripts
      {"I/2", "3"}, {"N*I", "-21"}, {"R*2", "5.0"}, {"D*10", "1.0D0"}, {"R+D", "2.6D0"}, {"XGRID(NXGRID)", "1.0"},
      {"XGRID(NXGRID-1)", "unknown"}, {"XGRID(1.0)", "unknown"},
      // unknown names, and forms with no constant value
      {"K", "unknown"}, {"K*0", "unknown"}, {"FOO(1)", "unknown"}, {"'A'", "unknown"}, {"(1.0,2.0)", "unknown"},
      {"2*-1", "unknown"}, {"2**-1", "unknown"}, {"1_8", "unknown"}, {"1.0Q0", "unknown"}, {"A%B", "unknown"},
      {"S(1:2)", "unknown"}, {"CHAR(65)", "unknown"}, {"3HABC", "unknown"}, {"F()", "unknown"},
      {"MAX(A1=1,A2=2)", "unknown"}, {"1.XOR.2", "unknown"}, {"", "unknown"},
      // a "!" comments out the rest of the line of the program
      {"1+2 ! and more", "3"}, {"1+2!+3", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.expression), c.value) << c.expression;
}

TEST(ConstantValue, CommentEndsAtTheEndOfItsLineOfTheProgram) {
  // Columns 1 to 65 make the first line; "+1" in column 66 is on the next.
  const std::string answer = "1 !" + std::string(62, ' ') + "+1";
  EXPECT_EQ(shown(answer), "2");
}

TEST(ConstantValue, TellsWhichNamesMadeItUnknown) {
  const Evaluation e = evaluate("ALPHA*I + SIN(BETA) + ALPHA + XGRID(K)", bound);
  EXPECT_FALSE(e.value);
  EXPECT_EQ(e.unknown_names, (std::vector<std::string>{"ALPHA", "BETA", "K", "XGRID"}));
  EXPECT_EQ(e.names, (std::vector<std::string>{"ALPHA", "I", "SIN", "BETA", "XGRID", "K"}));
}

TEST(ConstantValue, FindsTruncatingDivisionsOfKnownIntegersEvenInAnUnknownExpression) {
  const Evaluation e = evaluate("X**(1/3) + I/2 + 4/2 + 1.0/2 + K/2 + (I+1)/ 3", bound);
  EXPECT_FALSE(e.value);
  ASSERT_EQ(e.truncated.size(), 3u);
  EXPECT_EQ(e.truncated[0].left, "1");
  EXPECT_EQ(e.truncated[0].right, "3");
  EXPECT_EQ(e.truncated[0].value, 0);
  EXPECT_TRUE(e.truncated[0].left_is_literal);
  EXPECT_EQ(e.truncated[1].left, "I");
  EXPECT_EQ(e.truncated[1].value, 3);
  EXPECT_FALSE(e.truncated[1].left_is_literal);
  EXPECT_EQ(e.truncated[2].left, "(I+1)");
  EXPECT_EQ(e.truncated[2].value, 2);
}

TEST(ConstantValue, AssignmentConvertsToTheTypeOfTheName) {
  EXPECT_EQ(implicit_type("K", true), ValueType::integer);
  EXPECT_EQ(implicit_type("nsteps", false), ValueType::integer);
  EXPECT_EQ(implicit_type("ALPHA", true), ValueType::double_precision);
  EXPECT_EQ(implicit_type("ALPHA", false), ValueType::real);
  EXPECT_EQ(assigned(Value::of_real(0.5f), ValueType::integer), Value::of_integer(0));
  EXPECT_EQ(assigned(Value::of_double(-2.7), ValueType::integer), Value::of_integer(-2));
  EXPECT_EQ(assigned(Value::of_double(0.1), ValueType::real), Value::of_real(0.1f));
  EXPECT_EQ(assigned(Value::of_integer(3), ValueType::double_precision), Value::of_double(3));
  EXPECT_FALSE(assigned(Value::of_double(3e10), ValueType::integer));
  EXPECT_FALSE(assigned(Value::of_logical(true), ValueType::real));
}

TEST(KnownConstants, ScopeAndTheUsersOwnLines) {
  KnownConstants k;
  k.set_common({"ALPHA", {}}, Value::of_double(2));
  k.set_common({"K", {}}, Value::of_integer(3));
  k.set_main({"NXGRID", {}}, Value::of_integer(11));
  k.set_main({"XGRID", {11}}, Value::of_double(1));
  const auto text = [&](std::string_view e, Scope s) {
    const Evaluation v = k.evaluate(e, s);
    return v.value ? fortran_text(*v.value) : "unknown";
  };
  EXPECT_EQ(text("ALPHA*K", Scope::routine), "6.0D0");
  EXPECT_EQ(text("XGRID(NXGRID)", Scope::main_program), "1.0D0");
  EXPECT_EQ(text("NXGRID", Scope::routine), "unknown");  // a PARAMETER of the main program only
  const auto t = k.target("XGRID(NXGRID)", Scope::main_program);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "XGRID");
  EXPECT_EQ(t->subscripts, std::vector<std::int32_t>{11});
  // The caller's own bindings come first.
  const Evaluation p = k.evaluate("P*ALPHA", Scope::routine, [](const Reference& r) -> std::optional<Value> {
    if (r.name == "P") return Value::of_double(0.5);
    return std::nullopt;
  });
  ASSERT_TRUE(p.value);
  EXPECT_EQ(fortran_text(*p.value), "1.0D0");
  // A comment line changes nothing; a statement that holds a name (blanks
  // do not count) makes it unknown; a CALL may change every COMMON name.
  k.user_line("C     ALPHA = 3");
  EXPECT_EQ(text("ALPHA", Scope::routine), "2.0D0");
  k.user_line("      DO 10 K = 1, 3");
  EXPECT_EQ(text("K", Scope::routine), "unknown");
  EXPECT_EQ(text("ALPHA", Scope::routine), "2.0D0");
  k.user_line("      CALL SETUP");
  EXPECT_EQ(text("ALPHA", Scope::routine), "unknown");
  EXPECT_EQ(text("NXGRID", Scope::main_program), "11");
  // A name declared by the user's lines no longer stands for the intrinsic.
  EXPECT_EQ(text("SQRT(4.0)", Scope::routine), "2.0");
  k.user_line("      DIMENSION SQRT(10)");
  EXPECT_EQ(text("SQRT(4.0)", Scope::routine), "unknown");
  // A new answer makes a name known again.
  k.set_common({"ALPHA", {}}, Value::of_double(5));
  EXPECT_EQ(text("ALPHA", Scope::routine), "5.0D0");
}

// ---- against gfortran -----------------------------------------------------

// Random constant expressions over integer, real and double constants, the
// bound names, the operators and the intrinsic functions.
class RandomExpression {
 public:
  explicit RandomExpression(unsigned seed) : rng_(seed) {}

  std::string next() {
    std::string e = expression(4);
    if (pick(8) == 0) {
      static const char* const kRelations[] = {".LT.", ".LE.", ".EQ.", ".NE.", ".GT.", ".GE.", "<", ">="};
      e += kRelations[pick(8)] + expression(2);
      if (pick(3) == 0) e = ".NOT." + e;
      if (pick(3) == 0) e += std::string(pick(2) ? ".AND." : ".OR.") + expression(1) + ".LT." + expression(1);
    }
    return e;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string constant() {
    static const char* const kConstants[] = {"0",    "1",   "2",    "3",     "7",    "10",     "17",    "100",
                                             "0.5",  "2.5", "0.1",  ".25",   "3.",   "1.5E1",  "2E-3",  "1.0D0",
                                             "0.1D0", "3D0", "2.5D-1", "1 0",  "12345", "1.E2", "0.3",  "6.02E2"};
    return kConstants[pick(std::size(kConstants))];
  }

  std::string operand(int depth) {
    switch (pick(depth > 0 ? 7 : 3)) {
      case 0: return constant();
      case 1: return std::string(1, "INRD"[pick(4)]);
      case 2: return "(-" + constant() + ")";
      case 3: return "(" + expression(depth - 1) + ")";
      case 4: {
        static const char* const kOne[] = {"INT", "NINT", "REAL", "DBLE", "ABS", "SQRT", "EXP", "LOG", "SIN", "COS",
                                           "ATAN", "TANH", "AINT", "ANINT", "FLOAT", "IABS", "DSQRT", "LOG10"};
        return std::string(kOne[pick(std::size(kOne))]) + "(" + expression(depth - 1) + ")";
      }
      case 5: {
        static const char* const kTwo[] = {"MOD", "SIGN", "DIM", "MAX", "MIN", "ATAN2", "MAX0", "AMAX1", "DPROD"};
        return std::string(kTwo[pick(std::size(kTwo))]) + "(" + expression(depth - 1) + "," + expression(depth - 1) +
               ")";
      }
      default: return constant() + "**" + std::string(pick(2) ? "2" : "(-1)");
    }
  }

  std::string expression(int depth) {
    std::string e = pick(5) == 0 ? "-" : "";
    e += operand(depth);
    for (int n = pick(3); n > 0; --n) {
      static const char* const kOps[] = {"+", "-", "*", "/", "**"};
      e += kOps[pick(5)];
      e += operand(depth - 1);
    }
    return e;
  }

  std::mt19937 rng_;
};

// A fixed-form call "call show8z(k, expression)" in continuation lines.
std::string show_call(std::size_t k, const std::string& expression) {
  const std::string text = "call show8z(" + std::to_string(k) + "," + expression + ")";
  std::string out = "      " + text.substr(0, 66) + "\n";
  for (std::size_t at = 66; at < text.size(); at += 66) out += "     &" + text.substr(at, 66) + "\n";
  return out;
}

// What the program prints for a value: its type and its bits.
std::string printed(const Value& v) {
  char buf[64];
  switch (v.type) {
    case ValueType::integer: std::snprintf(buf, sizeof buf, "I %d", v.integer); break;
    case ValueType::logical: std::snprintf(buf, sizeof buf, "L %s", v.logical ? "T" : "F"); break;
    case ValueType::real: {
      const float f = static_cast<float>(v.number);
      std::int32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      std::snprintf(buf, sizeof buf, "R %d", bits);
      break;
    }
    case ValueType::double_precision: {
      std::int64_t bits;
      std::memcpy(&bits, &v.number, sizeof bits);
      std::snprintf(buf, sizeof buf, "D %lld", static_cast<long long>(bits));
      break;
    }
  }
  return buf;
}

// The same bits; or, where functions or powers are computed, the same
// within a relative 1E-5: the compiler computes those of constants exactly
// rounded and those of variables with its run-time library, which may differ
// in the last place of a single precision part.
bool close_bits(const std::string& ours, const std::string& theirs, bool exact) {
  if (ours == theirs) return true;
  if (exact || ours[0] != theirs[0] || (ours[0] != 'R' && ours[0] != 'D')) return false;
  const auto number = [](const std::string& bits) {
    if (bits[0] == 'R') {
      const std::int32_t b = static_cast<std::int32_t>(std::stol(bits.substr(2)));
      float v;
      std::memcpy(&v, &b, sizeof v);
      return static_cast<double>(v);
    }
    const std::int64_t b = std::stoll(bits.substr(2));
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  };
  const double x = number(ours), y = number(theirs);
  return std::fabs(x - y) <= 1e-5 * std::max(std::fabs(x), std::fabs(y));
}

// Whether an expression has neither ** nor a function: its every operation
// is then rounded once, the same in any correct implementation.
bool exact_operations_only(const std::string& e) {
  if (e.find("**") != std::string::npos) return false;
  for (std::size_t k = 1; k < e.size(); ++k) {
    if (e[k] == '(' && std::isalnum(static_cast<unsigned char>(e[k - 1]))) return false;
  }
  return true;
}

constexpr const char* kShowModule = R"(      module show8m
      interface show8z
        module procedure showi, shows, showd, showl
      end interface
      contains
      subroutine showi(k, v)
      integer k, v
      write(*,'(I0,A,I0)') k, ' I ', v
      end subroutine
      subroutine shows(k, v)
      integer k
      real v
      write(*,'(I0,A,I0)') k, ' R ', transfer(v, 0)
      end subroutine
      subroutine showd(k, v)
      integer k
      double precision v
      write(*,'(I0,A,I0)') k, ' D ', transfer(v, 0_8)
      end subroutine
      subroutine showl(k, v)
      integer k
      logical v
      write(*,'(I0,A,L1)') k, ' L ', v
      end subroutine
      end module
)";

TEST(ConstantValue, AgreesWithGfortranOnRandomConstantExpressions) {
  if (std::system("gfortran --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran is not installed";
  struct Expected {
    std::string expression, bits;
    bool exact;
  };
  std::vector<Expected> expected;
  std::ostringstream program;
  program << kShowModule;
  // One subroutine for each precision of the generated program: its
  // implicit statement gives R and D their types.
  for (const bool dbl : {true, false}) {
    program << "      subroutine run" << dbl << "\n      use show8m\n"
            << (dbl ? "      implicit double precision (a-h,o-z)\n" : "      implicit real (a-h,o-z)\n")
            << "      i = 7\n      n = -3\n      r = 2.5\n      d = 0.1d0\n";
    const auto lookup = [dbl](const Reference& r) -> std::optional<Value> {
      if (!r.subscripts.empty()) return std::nullopt;
      if (r.name == "I") return Value::of_integer(7);
      if (r.name == "N") return Value::of_integer(-3);
      if (r.name == "R") return dbl ? Value::of_double(2.5) : Value::of_real(2.5f);
      if (r.name == "D") return dbl ? Value::of_double(0.1) : Value::of_real(static_cast<float>(0.1));
      return std::nullopt;
    };
    RandomExpression random(dbl ? 2027 : 1977);
    for (int n = 0; n < 1500; ++n) {
      const std::string e = random.next();
      const Evaluation v = evaluate(e, lookup);
      if (!v.value) continue;
      program << show_call(expected.size(), e);
      expected.push_back({e, printed(*v.value), exact_operations_only(e)});
    }
    program << "      end\n";
  }
  program << "      program main8z\n      call run1\n      call run0\n      end\n";
  EXPECT_GT(expected.size(), 1000u) << "a good part of the random expressions have a value";

  const auto dir = std::filesystem::temp_directory_path() / ("talax-constant-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "values.f") << program.str();
  const std::string cmd = "cd '" + dir.string() + "' && gfortran -o values values.f > compile.log 2>&1 && ./values > values.out";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << std::ifstream(dir / "compile.log").rdbuf();
  std::ifstream out(dir / "values.out");
  std::map<std::size_t, std::string> printed_by_gfortran;
  std::string line;
  while (std::getline(out, line)) {
    const auto blank = line.find(' ');
    printed_by_gfortran[std::stoul(line.substr(0, blank))] = line.substr(blank + 1);
  }
  ASSERT_EQ(printed_by_gfortran.size(), expected.size());
  // Every value computed with single roundings agrees. Of the others, a
  // very few may not: a function or power of a large or ill-conditioned
  // argument (COS(1E8), INT(0.1**(-2))) shows the last-place difference
  // between the compiler's folding or run-time library and this one.
  std::size_t wrong = 0, wrong_exact = 0;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const Expected& x = expected[k];
    if (close_bits(x.bits, printed_by_gfortran[k], x.exact)) continue;
    ++wrong;
    if (x.exact) ++wrong_exact;
    if (x.exact || wrong > expected.size() / 500) {
      ADD_FAILURE() << x.expression << ": ours " << x.bits << ", gfortran " << printed_by_gfortran[k];
    }
  }
  EXPECT_EQ(wrong_exact, 0u);
  EXPECT_LE(wrong, expected.size() / 500);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace talax::testing

namespace talax::testing {
namespace {

// Parts made of constants alone, which the compiler computes while it
// compiles: those it refuses are refused with a reason, their neighbours
// that it takes are not, and gfortran agrees on each in both precisions.
TEST(ConstantValue, RefusesTheConstantPartsTheCompilerRefuses) {
  const char* const refused[] = {
      // an argument of a type the function does not take, or mixed types
      "SQRT(2)", "X+SIN(1)", "EXP(1)*X", "LOG(10)", "COS(0)", "ATAN(1)", "TAN(2)", "SINH(1)", "ATAN2(1,1)",
      "NINT(2)", "AINT(2)", "SQRT(2*3)", "SQRT(2/3)", "MAX(1,2)+SQRT(4)", "DSQRT(2.0)", "DEXP(1.0)", "DSIN(1)",
      "ALOG(2.0D0)", "IABS(1.0)", "FLOAT(1.0)", "IDINT(1.0)", "IFIX(1.0D0)", "INT(.TRUE.)", "DPROD(1.0D0,2.0)",
      "AMAX0(1.0,2.0)", "MAX0(1,2.0)", "MAX(1,2.0)", "MOD(1,2.0)", "SIGN(1,2.0)", "X*MIN(X,MAX(1,2.0))",
      // outside where the function has a value
      "SQRT(-1.0)", "-SQRT(-1.0)", "SQRT(-(1.0))", "LOG(0.0)", "ALOG(-1.0)", "LOG10(0.0)", "ACOS(2.0)",
      "DASIN(-1.5D0)", "DSQRT(-1D0)", "MOD(1,0)", "MOD(1.0,0.0)", "AMOD(1.0,0.0)", "ATAN2(0.0,0.0)",
      // divisions and powers
      "1/0", "1.0/0.0", "0.0/0.0", "0/0", "X+1/0", "X*((2-1)/(1-1))", "0**(-1)", "0.0**(-1)", "0.0**(-1.0)",
      "(-8.0)**(1.0/3)", "(-2)**0.5", "2**31", "10**10", "X*10**10", "3**20", "7**12", "46341**2", "-2**31",
      "2**31-1", "(-3)**21",
      // fewer arguments or more than the function takes, whatever they are
      "MAX(X)", "AMAX1(X)", "MOD(X)", "SIGN(X)", "ATAN2(X)", "DPROD(X)", "SQRT(X,X)", "LOG(X,2.0)", "ABS(X,X)",
      "EXP(X,X)", "X+COS(X,1.0)",
  };
  const char* const taken[] = {
      "X/0", "SQRT(2*X)", "SQRT(2.0)", "SQRT(1+2.0)", "SQRT(X)", "SIN(1.0)", "MAX(1.0,2.0D0)", "MIN(1.0D0,2.0)",
      "MOD(1.0,1.0D0)", "DIM(1.0,1.0D0)", "ABS(-1)", "MAX(1,2)", "MOD(5,3)", "CMPLX(1,2.0)", "REAL(1.0D0)",
      "DBLE(1)", "2**(-1)", "(-2)**31", "2**32", "3**40", "1**100000", "(-8.0)**3", "10.0**10", "1/0.5",
      "SQRT(0.0)", "LOG(1.0)", "ACOS(1.0)", "ATAN2(0.0,1.0)", "0.0**2", "X**(1.0/3)", "X*(2-1)/(1-1)",
      "ICHAR('A')", "LEN('AB')", "ATAN(X,X)", "INT(X,8)", "NINT(X,8)", "REAL(X,8)", "MAX(X,X,1.0)", "CMPLX(X,X)",
  };
  for (const char* e : refused) {
    const Evaluation v = evaluate(e, {});
    EXPECT_TRUE(v.refused) << "[" << e << "] taken";
  }
  for (const char* e : taken) {
    const Evaluation v = evaluate(e, {});
    EXPECT_FALSE(v.refused) << "[" << e << "] refused: " << v.refused.value_or("");
  }
  EXPECT_EQ(evaluate("X+SQRT(2)", {}).refused.value_or(""),
            "SQRT(2) does not compile: SQRT takes no INTEGER argument; write 2.0 for 2");
  EXPECT_EQ(evaluate("X*((2-1)/(1-1))", {}).refused.value_or(""), "(2-1)/(1-1) does not compile: a division by zero");
  EXPECT_EQ(evaluate("LOG(X,2.0)", {}).refused.value_or(""), "LOG(X,2.0) does not compile: LOG takes 1 argument, not 2");
  EXPECT_EQ(evaluate("MAX(X)", {}).refused.value_or(""), "MAX(X) does not compile: MAX takes at least 2 arguments, not 1");
  // gfortran, in both precisions of the generated programs: every refused
  // part is an error, every neighbour compiles.
  const auto program = [](const char* implicit, const char* e) {
    return std::string("      subroutine t(x)\n      implicit ") + implicit + " (a-h,o-z)\n      y =\n     & " + e +
           "\n      end\n";
  };
  std::vector<std::string> programs;
  std::vector<std::pair<std::string, bool>> what;
  for (const char* implicit : {"double precision", "real"}) {
    for (const char* e : refused) {
      programs.push_back(program(implicit, e));
      what.emplace_back(std::string(e) + " (" + implicit + ")", true);
    }
    for (const char* e : taken) {
      programs.push_back(program(implicit, e));
      what.emplace_back(std::string(e) + " (" + implicit + ")", false);
    }
  }
  if (std::system("gfortran --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran is not installed";
  std::filesystem::path dir;
  const auto problems = compile_all(programs, "refused-constants", dir);
  for (std::size_t k = 0; k < programs.size(); ++k) {
    EXPECT_EQ(problems.count(k) != 0, what[k].second) << what[k].first << "\n" << (problems.count(k) ? problems.at(k) : "");
  }
  EXPECT_EQ(problems.count(programs.size()), 0u) << problems.at(programs.size());
  std::filesystem::remove_all(dir);
}

// Parts of constants whose value lies past the range of their type. The
// compiler refuses a function of them (EXP(1000.0), NINT(2.2E9)) in both
// precisions, and an operation of REAL constants in a DOUBLE PRECISION
// program (1E38*10); computing in the type of the part itself it may make
// an operation infinite instead, which is no value either: each is refused.
// Their neighbours within the range are taken and compile in both.
TEST(ConstantValue, RefusesTheConstantPartsPastTheRangeOfTheirType) {
  enum Compiler { refused_in_real, refused_in_double, refused_in_both };  // else gfortran makes it infinite
  const struct {
    const char* expression;
    const char* reason;  // the start of the reason
    Compiler gfortran;
  } refused[] = {
      {"1E38*10", "1E38*10 is past the REAL range (3.4E38)", refused_in_double},
      {"X+1.0E30*1.0E30", "1.0E30*1.0E30 is past the REAL range", refused_in_double},
      {"1E38+1E38+1E38+1E38", "1E38+1E38+1E38+1E38 is past the REAL range", refused_in_double},
      {"10.0**400", "10.0**400 is past the REAL range", refused_in_double},
      {"0.5**(-200)", "0.5**(-200) is past the REAL range", refused_in_both},
      {"(-10.0)**39", "(-10.0)**39 is past the REAL range", refused_in_both},
      {"1D300*1D300", "1D300*1D300 is past the DOUBLE PRECISION range (1.8D308)", refused_in_real},
      {"EXP(1000.0)", "EXP(1000.0) is past the REAL range", refused_in_both},
      {"DEXP(1000D0)", "DEXP(1000D0) is past the DOUBLE PRECISION range", refused_in_both},
      {"COSH(89.5)", "COSH(89.5) is past the REAL range", refused_in_both},
      {"SINH(-100.0)", "SINH(-100.0) is past the REAL range", refused_in_both},
      {"REAL(3.5D38)", "REAL(3.5D38) is past the REAL range", refused_in_both},
      {"SNGL(1D300)", "SNGL(1D300) is past the REAL range", refused_in_both},
      {"EXP(-104.0)", "EXP(-104.0) does not compile: its value is below the smallest REAL", refused_in_both},
      {"NINT(2.2E9)", "NINT(2.2E9) does not compile: its value is past the INTEGER range", refused_in_both},
      {"INT(3D9)", "INT(3D9) does not compile: its value is past the INTEGER range", refused_in_both},
      {"IFIX(-3E9)", "IFIX(-3E9) does not compile: its value is past the INTEGER range", refused_in_both},
  };
  const char* const taken[] = {"1E38+1E38", "3E38*1.1", "2.0**127", "EXP(88.7)", "EXP(-100.0)", "NINT(2.1E9)",
                               "INT(-2.147483648E9)", "1E-30*1E-30", "1D0**1000", "REAL(3D38)", "X*1E38*10",
                               "100000*100000"};
  const auto program = [](const char* implicit, const char* e) {
    return std::string("      subroutine t(x)\n      implicit ") + implicit + " (a-h,o-z)\n      y =\n     & " + e +
           "\n      end\n";
  };
  std::vector<std::string> programs;
  std::vector<std::pair<std::string, bool>> what;  // and whether gfortran refuses it
  for (const auto& c : refused) {
    const Evaluation v = evaluate(c.expression, {});
    EXPECT_TRUE(v.refused.value_or("").starts_with(c.reason)) << "[" << c.expression << "] " << v.refused.value_or("taken");
    programs.push_back(program("double precision", c.expression));
    what.emplace_back(std::string(c.expression) + " (double precision)", c.gfortran != refused_in_real);
    programs.push_back(program("real", c.expression));
    what.emplace_back(std::string(c.expression) + " (real)", c.gfortran != refused_in_double);
  }
  for (const char* e : taken) {
    EXPECT_FALSE(evaluate(e, {}).refused) << "[" << e << "] refused: " << evaluate(e, {}).refused.value_or("");
    for (const char* implicit : {"double precision", "real"}) {
      programs.push_back(program(implicit, e));
      what.emplace_back(std::string(e) + " (" + implicit + ")", false);
    }
  }
  if (std::system("gfortran --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran is not installed";
  std::filesystem::path dir;
  const auto problems = compile_all(programs, "past-the-range", dir);
  for (std::size_t k = 0; k < programs.size(); ++k) {
    EXPECT_EQ(problems.count(k) != 0, what[k].second) << what[k].first;
  }
  std::filesystem::remove_all(dir);
}

TEST(KnownConstants, NoRefusalOfACallTheUsersOwnLinesMayHaveDeclared) {
  KnownConstants k;
  EXPECT_TRUE(k.evaluate("SQRT(2)", Scope::routine).refused);
  EXPECT_TRUE(k.evaluate("MAX(X)", Scope::routine).refused);
  k.user_line("      DIMENSION SQRT(10), MAX(3)");
  EXPECT_FALSE(k.evaluate("SQRT(2)", Scope::routine).refused);
  EXPECT_FALSE(k.evaluate("MAX(X)", Scope::routine).refused);
  EXPECT_TRUE(k.evaluate("1/0", Scope::routine).refused);
}

}  // namespace
}  // namespace talax::testing

namespace talax::testing {
namespace {

// Calls of names whose types are certain (the implicit statement's: X and
// Y real or double precision, N integer) are judged by those types, in
// both precisions, and gfortran agrees on each.
TEST(ConstantValue, RefusesCallsOfNamesOfTypesTheFunctionDoesNotTake) {
  const struct {
    const char* expression;
    bool in_double, in_single;  // refused
  } cases[] = {
      {"ALOG(X)", true, false},      {"ALOG10(X+1.0)", true, false}, {"AMAX1(X,Y)", false, false},
      {"AMIN0(X,Y)", true, true},    {"DMIN1(X,1.0)", false, false},
      {"IFIX(X)", true, false},      {"SNGL(X)", false, false},      {"DSQRT(X)", false, true},
      {"DSIN(X*Y)", false, true},    {"SIGN(1.0,X)", true, false},   {"ATAN2(1.0,Y)", true, false},
      {"SIGN(1.0D0,X)", false, true}, {"FLOAT(X)", true, true},      {"SQRT(N)", true, true},
      {"EXP(2*N)", true, true},      {"MAX(N,X)", true, true},       {"X+SQRT(REAL(N)**2)", false, false},
      {"SQRT(X)", false, false},     {"ABS(X-Y)", false, false},     {"MOD(X,1.0)", false, false},
      {"MAX(1.0,X)", false, false},  {"DBLE(X)", false, false},      {"FLOAT(N)", false, false},
      {"SQRT(X.GT.1.0)", true, true}, {"SQRT(Z)", false, false},
  };
  for (const bool dbl : {true, false}) {
    const TypeLookup types = [dbl](std::string_view name) -> std::optional<ValueType> {
      if (name == "X" || name == "Y" || name == "N") return implicit_type(name, dbl);
      return std::nullopt;
    };
    std::vector<std::string> programs;
    for (const auto& c : cases) {
      const bool refused = dbl ? c.in_double : c.in_single;
      const Evaluation e = evaluate(c.expression, {}, types);
      EXPECT_EQ(e.refused.has_value(), refused) << c.expression << (dbl ? " in double" : " in single") << ": "
                                                << e.refused.value_or("taken");
      programs.push_back(std::string("      subroutine t(x,y,n)\n      implicit ") + (dbl ? "double precision" : "real") +
                         " (a-h,o-z)\n      w =\n     & " + c.expression + "\n      end\n");
    }
    std::filesystem::path dir;
    const auto problems = compile_all(programs, dbl ? "typed-calls-double" : "typed-calls-single", dir);
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const bool refused = dbl ? cases[k].in_double : cases[k].in_single;
      EXPECT_EQ(problems.count(k) != 0, refused) << cases[k].expression << (dbl ? " in double" : " in single");
    }
    std::filesystem::remove_all(dir);
  }
  const TypeLookup double_x = [](std::string_view name) -> std::optional<ValueType> {
    return name == "X" ? std::optional(ValueType::double_precision) : std::nullopt;
  };
  EXPECT_EQ(evaluate("ALOG(X)", {}, double_x).refused.value_or(""),
            "ALOG(X) does not compile: ALOG takes no DOUBLE PRECISION argument");
}

}  // namespace
}  // namespace talax::testing
