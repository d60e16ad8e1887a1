// The expression check: a table of expressions it must take and of ones it
// must refuse, with the column it points at; and random expressions, near
// valid ones, whose refusal gfortran must confirm on "x = expr" in a small
// subroutine: a refused expression that gfortran compiles is a fault.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/fortran_expression.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

TEST(FortranExpression, TakesEveryFormTheCompilerReads) {
  const char* const valid[] = {
      // constants
      "1", "+1", "-1", "1.", ".5", "1.5", "1.5e3", "1.5E-3", "1e5", "1d0", "1.D+0", "2.5q0", "1_8", "1.0_4",
      "1.0_dp", "(1.0,-2.0)", "(-1,+2)", "(a,b)", "3HABC",
      // constants of other types, as arguments: an answer itself is a number
      "f(.true.)", "f(.FALSE.)", "f(.true._4)", "len('text')", "len('it''s')", "len(\"quoted\")",
      "len('a''''b')", "int(B'101')", "int(Z\"FF\")", "int('FF'X)", "len(1_'kind')",
      // names, elements, calls, substrings, sections, keywords
      "x", "x_y", "u1*u2", "c(1)", "f()", "f(x,y)", "max(a,b,c)", "f(x=1)", "s(1:2)", "s(:3)", "s(2:)", "s(:)",
      "c(1:10:2)", "c(i)(1:2)", "len('abc'(2:3))", "a%b", "a%b(1)%c", "f(%val(a))",
      // arithmetic with signs where the compiler allows them
      "a+b-c*d/e**f", "-a**2", "--a", "a*-b", "a**-b", "a+ +b", "a/-2", "2**3**4", "((a))", "-(a+b)",
      // character, relational and logical operators, in arguments
      "len(s//'x'//s)", "f(a.eq.b)", "f(a .EQ. b)", "f(a==b)", "f(a/=b)", "f(a<b)", "f(a<=b)", "f(a>b)",
      "f(a>=b)", "f(a.eq.-b)", "f(a.lt.b.and.c.gt.d)", "f(.not.l)", "f(l.and..not.m)", "f(.not.a.eq.b)",
      "f(l.eqv.m.neqv.n)", "f(l.xor.m)", "f(1.eq.2)", "f(1.0.eq.2.0)", "f(1..eq.2)", "f(1.e5.gt.x)",
      "merge(a, b, x.lt.1.and.y)",
      // array constructors in arguments, Hollerith constants alone or as arguments
      "SUM((/1,2/))", "SUM([1,2])", "SUM([(i, i=1,3)])", "SUM([[1,2],3])", "LEN(['ab','cd'])", "f([1,2])",
      "c([1,2])", "4Ha bc", "f(4Habcd)",
      // blanks do not count outside quotes; case does not count
      "S I N ( X ) * * 2", "1 . 5 E 3", "f(a . e q . b)", "X*EXP(-T)", "Sin(x)+cOs(x)",
      // a comment after the expression
      "a+b ! the sum", "a+b!", "len('a!b')",
  };
  for (const char* e : valid) {
    const auto fault = fortran_expression_fault(e);
    EXPECT_FALSE(fault) << "[" << e << "] refused at column " << fault->column << ": " << fault->expected;
  }
}

struct Invalid {
  const char* expression;
  int column;
};

TEST(FortranExpression, RefusesWhatIsCertainlyWrongAndPointsAtIt) {
  const Invalid invalid[] = {
      {"X+", 3},          {"(A+B", 5},       {"A+B)", 4},          {"()", 2},         {"+", 2},
      {"a b(", 5},        {"a(1,)", 5},      {"a(,1)", 3},         {"max(a,b,)", 9},  {"f(*10)", 3},
      {"a*/b", 3},        {"a**", 4},        {"a.eq.b.eq.c", 7},   {"a+.not.b", 3},   {".not..not.l", 6},
      {"a.not.b", 2},     {"a=b", 2},        {"a=>b", 2},          {"a<>b", 3},       {"a;b", 2},
      {"a$b", 2},         {"_x", 1},         {"a..b", 2},          {"a.b", 4},        {"a.eq b", 7},
      {"1.e", 4},         {"1.0e+", 6},      {"1.2.3", 4},         {"2x", 2},         {"'abc", 5},
      {"\"abc", 5},       {"(a)(1)", 4},     {"(a*2,2.0)", 5},     {"a(1)b", 5},      {"! only a note", 1},
      {"1_", 3},          {"%val(a)", 1},    {"a%", 3},            {"a&b", 2},        {"a@b", 2},
      // an operator of one's own needs an interface, which no unit has
      {"a.cross.b", 2},   {".inv.a", 1},     {"a .Plus. b", 3},
  };
  for (const auto& c : invalid) {
    const auto fault = fortran_expression_fault(c.expression);
    ASSERT_TRUE(fault) << "[" << c.expression << "] taken";
    EXPECT_EQ(fault->column, c.column) << "[" << c.expression << "] " << fault->expected;
    EXPECT_TRUE(fault->expected.starts_with("expected ")) << fault->expected;
  }
}

// A name longer than the compiler's 63 characters; a comment ends at the end
// of its line of the program, and what follows on the next line counts.
TEST(FortranExpression, NameLengthAndCommentsByLineOfTheProgram) {
  EXPECT_FALSE(fortran_expression_fault(std::string(63, 'a')));
  EXPECT_TRUE(fortran_expression_fault(std::string(64, 'a')));
  const std::string first = "a+b !" + std::string(60, ' ');  // 65 columns
  EXPECT_FALSE(fortran_expression_fault(first + "+c"));  // the compiler reads a+b+c
  const auto broken = fortran_expression_fault(first + ")");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->column, 66);
  // Without lines, the comment runs to the end.
  EXPECT_FALSE(fortran_expression_fault(first + ")", 0, 0));
}

// ---------------------------------------------------------------------------
// Random expressions against gfortran.

class RandomExpression {
 public:
  explicit RandomExpression(unsigned seed) : rng_(seed) {}

  std::string next() {
    std::string e = expr(0);
    // Now and then a typing slip: a character dropped, doubled or inserted.
    const int slips = uniform(0, 2);
    for (int k = 0; k < slips && !e.empty(); ++k) {
      const int at = uniform(0, static_cast<int>(e.size()) - 1);
      static const std::string typed = "+-*/().,:='\" aEd1x";
      switch (uniform(0, 2)) {
        case 0: e.erase(at, 1); break;
        case 1: e.insert(at, 1, e[at]); break;
        default: e.insert(at, 1, typed[uniform(0, static_cast<int>(typed.size()) - 1)]);
      }
    }
    return e.size() > 58 ? e.substr(0, 58) : e;
  }

 private:
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[uniform(0, static_cast<int>(v.size()) - 1)];
  }

  std::string primary(int depth) {
    static const std::vector<std::string> leaves = {
        "x", "a", "b", "i", "j", "1", "2.5", "1.e3", "3d0", ".5", "1_4", "c(1)", "c(i+1)", "z", "(1.0,2.0)",
        "f(x)", "sin(a)", "max(a,b)", "mod(i,j)", "len(s)", "ichar(s(1:1))", "abs(-a)", "1.5e-2"};
    if (depth > 2 || uniform(0, 2) > 0) return pick(leaves);
    return "(" + expr(depth + 1) + ")";
  }

  std::string arithmetic(int depth) {
    static const std::vector<std::string> ops = {"+", "-", "*", "/", "**", "+-", "*-"};
    std::string e = uniform(0, 5) == 0 ? "-" + primary(depth) : primary(depth);
    const int n = uniform(0, 3);
    for (int k = 0; k < n; ++k) e += pick(ops) + primary(depth);
    return e;
  }

  std::string expr(int depth) {
    switch (uniform(0, 7)) {
      case 0: {
        static const std::vector<std::string> rel = {".eq.", ".LT.", ".ge.", "==", "/=", "<", ">=", " .ne. "};
        std::string e = arithmetic(depth) + pick(rel) + arithmetic(depth);
        if (uniform(0, 1)) e = (uniform(0, 1) ? ".not." : "l.and.") + e;
        return e;
      }
      case 1: return "ichar(s//'x" + std::string(uniform(0, 1) ? "''" : "") + "y')";
      default: return arithmetic(depth);
    }
  }

  std::mt19937 rng_;
};

const char* const kSubroutineHead =
    "      subroutine t%d(x,a,b,c,i,j,s,l,z,f)\n"
    "      character*10 s\n"
    "      logical l\n"
    "      complex z\n"
    "      dimension c(10)\n"
    "      external f\n";

// A subroutine that assigns the expression to x; in a program of DOUBLE
// PRECISION, under its implicit statement, one line more.
std::string subroutine(int k, const std::string& expression, bool dbl = false) {
  char head[512];
  std::snprintf(head, sizeof head, kSubroutineHead, k);
  std::string text = head;
  if (dbl) text.insert(text.find('\n') + 1, "      implicit double precision (a-h,o-z)\n");
  return text + "      x = " + expression + "\n      end\n";
}
// The line of the assignment of the k-th of such subroutines in a program.
int assignment_line(std::size_t k, bool dbl) { return static_cast<int>(dbl ? 9 * k + 8 : 8 * k + 7); }

// The lines of a compiler's output that an error names.
std::set<int> error_lines(const std::string& out) {
  std::set<int> lines;
  static const std::regex where(R"(^[^:]+\.f:(\d+):\d+:)");
  int current = -1;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, where)) current = std::stoi(m[1]);
    if ((l.starts_with("Error:") || l.starts_with("Fatal Error:")) && current > 0) lines.insert(current);
  }
  return lines;
}

TEST(FortranExpression, EveryRandomExpressionItRefusesGfortranRejects) {
  RandomExpression random(20261218);
  std::vector<std::string> refused;
  int taken = 0;
  for (int k = 0; k < 600; ++k) {
    const std::string e = random.next();
    if (fortran_expression_fault(e)) {
      refused.push_back(e);
    } else {
      ++taken;
    }
  }
  ASSERT_GT(refused.size(), 50u) << "the random expressions hardly test the refusals";
  ASSERT_GT(taken, 100);
  // One program of a subroutine per refused expression; its assignment is
  // line 7 of the subroutine.
  std::string program;
  for (std::size_t k = 0; k < refused.size(); ++k) program += subroutine(static_cast<int>(k), refused[k]);
  const std::set<int> errors = error_lines(fortran_problems(program));
  for (std::size_t k = 0; k < refused.size(); ++k) {
    if (errors.count(static_cast<int>(8 * k + 7))) continue;
    // Confirmed alone: an error elsewhere may have hidden it, or hidden nothing.
    EXPECT_NE(fortran_problems(subroutine(0, refused[k])), "")
        << "refused, yet gfortran compiles it: [" << refused[k] << "]";
  }
}

// Constants the compiler rejects by their value, their form or their kind,
// beside their neighbours it takes, each judged by gfortran as well, in a
// program of REAL and one of DOUBLE PRECISION.
TEST(FortranExpression, ConstantsOutOfRangeAndUnclosedFormsAsGfortranJudgesThem) {
  const struct {
    const char* expression;
    bool refused;
  } cases[] = {
      {"[", true},                  {"[1.0", true},           {"SUM([1.0,2.0])", false},
      {"(/", true},                 {"(/1.0", true},          {"SUM((/1.0,2.0/))", false},
      {"z''", true},                {"INT(z'')", true},       {"INT(z'G')", true},
      {"INT(b'102')", true},        {"INT(o'8')", true},      {"INT(z'1F')", false},
      {"REAL(b'101')", false},      {"0H", true},
      {"X+00H", true},              {"99999999999", true},    {"2147483648", true},
      {"-2147483648", true},        {"1.EQ.2147483648", true}, {"2147483647", false},
      {"0000000000002147483647", false}, {"99999999999_8", false}, {"1E161", true},
      {"1E39", true},               {"1.E39", true},          {".1E40", true},
      {"3.40282357E38", true},      {"340282370000000000000000000000000000000.0", true},
      {"3.4028235E38", false},      {"1.0E-45", false},       {"1D309", true},
      {"X*1D309", true},            {"SNGL(1D300*0)", false}, {"1Q5000", true},
      // kinds: INTEGER 1 2 4 8 16, REAL 4 8 10 16, LOGICAL as INTEGER, CHARACTER 1 4
      {"1_3", true},                {"1_0", true},            {"ABS(1_5)", true},      {"1_1", false},
      {"1_2", false},               {"1_16", false},          {"1_0004", false},       {"1.0_2", true},
      {"1.0_3", true},              {"1.0_1", true},          {"(1.0_3,2.0)", true},   {"1.0_10", false},
      {"1.0_16", false},            {"1E0_8", false},         {".5_8", false},         {"(1.0_4,2.0_8)", false},
      {"1.0D0_8", true},            {"1D0_8", true},          {"1Q0_16", true},        {"F(.TRUE._3)", true},
      {"F(.TRUE._1)", false},       {"F(.TRUE._16)", false},  {"LEN(2_'a')", true},    {"LEN(4_'a')", false},
      // constructors and Hollerith constants where they stand, and what the
      // intrinsic functions make of them
      {"SUM([1.0,2.0])*2", false},  {"2*SUM((/1.0/))", false}, {"SUM([(1.0, i=1,3)])", false},
      {"SUM((/ 1/(2) /))", false},  {"SUM([1,2])+", true},    {"[1,2](1)", true},      {"([1,2],3)", true},
      {"LEN(['ab','cd'])", false},  {"4Habcd", false},        {"(4Habcd)", false},     {"F(4Habcd)", false},
      {"ICHAR(CHAR(65))", false},   {"LEN(CHAR(65))", false}, {"CHAR(65)(1:1)", true}, {"SIN(X)(1)", true},
      {"MERGE(1.0,2.0,LLT('a','b'))", false}, {"SIN(4Habcd)", true}, {"MAX(1,4Habcd)", true},
      {"F(LEN(4Habcd))", true},     {"SQRT((4Habcd))", true}, {"F(ICHAR(1Ha))", true},
  };
  std::vector<std::string> accepted_list, refused_list;
  for (const auto& c : cases) {
    const auto fault = fortran_expression_fault(c.expression);
    EXPECT_EQ(fault.has_value(), c.refused) << "[" << c.expression << "]";
    (c.refused ? refused_list : accepted_list).push_back(c.expression);
  }
  for (const bool dbl : {false, true}) {
    std::string accepted;
    for (std::size_t i = 0; i < accepted_list.size(); ++i) accepted += subroutine(static_cast<int>(i), accepted_list[i], dbl);
    // Hollerith constants are taken with a warning, which is no error.
    EXPECT_TRUE(error_lines(fortran_problems(accepted)).empty()) << fortran_problems(accepted);
    std::string all_refused;
    for (std::size_t i = 0; i < refused_list.size(); ++i) all_refused += subroutine(static_cast<int>(i), refused_list[i], dbl);
    const std::set<int> errors = error_lines(fortran_problems(all_refused));
    for (std::size_t i = 0; i < refused_list.size(); ++i) {
      if (errors.count(assignment_line(i, dbl))) continue;
      EXPECT_NE(fortran_problems(subroutine(0, refused_list[i], dbl)), "") << "gfortran takes [" << refused_list[i] << "]";
    }
  }
}

// Every answer is assigned to a number: what its constants, operators and
// intrinsic functions make a character string, a logical value, a BOZ
// constant or an array is refused at its first column, or at the operand
// that an arithmetic operator cannot take (a Hollerith constant among
// them); gfortran rejects each of them as "x = expr", in a program of REAL
// and one of DOUBLE PRECISION.
TEST(FortranExpression, RefusesWhatIsCertainlyNotANumber) {
  const Invalid not_numbers[] = {
      {"'text'", 1},       {"  \"quoted\"", 3}, {"'abc'(1:2)", 1},   {"1_'kind'", 1},    {"s//'x'", 1},
      {".true.", 1},       {"(.FALSE.)", 1},    {"a.eq.b", 1},       {"a == b", 1},      {"l.and.m", 1},
      {".not.l", 1},       {"'a' .lt. 'b'", 1}, {"B'101'", 1},       {"Z\"FF\"", 1},     {"'FF'X", 1},
      {"-'abc'", 2},       {"2*'abc'", 3},      {"x + .true.", 5},   {"'a'**2", 1},      {"z'ff'+1", 1},
      {"x+(a.gt.b)", 3},
      // intrinsic functions of character and logical values
      {"CHAR(65)", 1},     {"char (65) ", 1},   {"LGE('A','B')", 1}, {"LLT('a','b')", 1}, {"lgt('a','b')+1", 1},
      {"1+LLE('a','b')", 3}, {"2*CHAR(65)", 3}, {"CHAR(65)//'a'", 1},
      // array constructors, and elemental functions of them
      {"(/1,2/)", 1},      {"[1,2]", 1},        {"[1.0]", 1},        {"1+[1,2]", 3},     {"([1,2])", 1},
      {"[real :: 1, 2]", 1}, {"SIN([1.0])", 1}, {"MAX([1,2],3)", 1}, {"ICHAR(['a'])", 1}, {"a*(/1.0/)", 3},
      // Hollerith constants as operands
      {"4Habcd+1", 1},     {"1+4Habcd", 3},     {"-4Habcd", 2},      {"2*4H a c", 3},    {"(4Habcd)+1", 1},
  };
  std::string program[2];
  int k = 0;
  for (const auto& c : not_numbers) {
    const auto fault = fortran_expression_fault(c.expression);
    ASSERT_TRUE(fault) << "[" << c.expression << "] taken";
    EXPECT_EQ(fault->column, c.column) << "[" << c.expression << "] " << fault->expected;
    EXPECT_TRUE(fault->expected.starts_with("expected a number")) << fault->expected;
    program[0] += subroutine(k, c.expression);
    program[1] += subroutine(k++, c.expression, true);
  }
  for (const bool dbl : {false, true}) {
    const std::set<int> errors = error_lines(fortran_problems(program[dbl]));
    for (int i = 0; i < k; ++i) {
      EXPECT_TRUE(errors.count(assignment_line(i, dbl))) << "gfortran takes [" << not_numbers[i].expression << "]";
    }
  }
}

// A declaration of the user's that may have taken the name of an intrinsic
// function makes its calls those of an array or function of theirs.
TEST(FortranExpression, AnIntrinsicNameTheUserTookIsNotJudged) {
  const auto hidden = [](std::string_view name) { return name == "CHAR"; };
  EXPECT_FALSE(fortran_expression_fault("CHAR(1)", 65, 66, hidden));
  EXPECT_FALSE(fortran_expression_fault("2*char(1)", 65, 66, hidden));
  EXPECT_FALSE(fortran_expression_fault("CHAR(4Habcd)", 65, 66, hidden));
  EXPECT_TRUE(fortran_expression_fault("LGE('A','B')", 65, 66, hidden));
  EXPECT_TRUE(fortran_expression_fault("CHAR(1)"));
}

}  // namespace
}  // namespace talax::testing
