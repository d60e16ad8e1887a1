// Names the user may not take because the generated program uses them
// itself, or because an earlier answer took them: each is refused with the
// usual line and asked again, and a valid name is then accepted.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/oned_script.h"

namespace talax::testing {
namespace {

constexpr const char* kIllegalParameter = "|---- Illegal parameter name, re-enter in columns 1-6";
constexpr const char* kIllegalVariable = "|---- Illegal variable name, re-enter in columns 1-3";

// The answers of the 0D dialogue up to the global parameters.
std::vector<std::string> zero_d_opening() { return {"n", "0", "y", ""}; }

struct Refusal {
  std::vector<std::string> earlier;  // parameters given before, with values
  std::string name;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << "[" << r.name << "]"; }

class ZeroDParameter : public ::testing::TestWithParam<Refusal> {};

TEST_P(ZeroDParameter, IsRefusedAndAskedAgain) {
  auto answers = zero_d_opening();
  for (const auto& a : GetParam().earlier) answers.push_back(a);
  answers.insert(answers.end(), {GetParam().name, "QQ", "1.0", ""});
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalParameter), 1) << GetParam().name;
  EXPECT_NE(o.echo.find("QQ     \n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ZeroDParameter,
    ::testing::Values(Refusal{{}, "NEQN"}, Refusal{{}, "NSAVE"}, Refusal{{}, "ITASK"}, Refusal{{}, "icomm"},
                      Refusal{{}, "SINT"}, Refusal{{}, "BINT"}, Refusal{{}, "TOLER"}, Refusal{{}, "ADAPT"},
                      Refusal{{}, "UPRINT"}, Refusal{{}, "U8Z"}, Refusal{{}, "FB8Z"}, Refusal{{}, "TITLE"},
                      Refusal{{}, "rho"}, Refusal{{}, "dqsv1x"}, Refusal{{}, "qsv1x"}, Refusal{{}, "ATAN"},
                      Refusal{{}, "N EQN"}, Refusal{{}, "A+B"}, Refusal{{"ALPHA", "1.0"}, "alpha"},
                      Refusal{{"ALPHA", "1.0"}, "ALPHA"}));

TEST(ZeroDParameterNames, ThatBreakNothingAreStillAccepted) {
  auto answers = zero_d_opening();
  for (const char* name : {"N", "X", "DTX", "PIX", "S", "Y", "Z", "ALPHA"}) {
    answers.push_back(name);
    answers.push_back("1.0");
  }
  answers.push_back("");
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalParameter), 0) << o.screen;
}

// The answers of a steady-state 0D dialogue up to the names of two unknowns.
std::vector<std::string> zero_d_unknowns(const std::vector<std::string>& parameters, bool eigen) {
  auto answers = zero_d_opening();
  answers.insert(answers.end(), parameters.begin(), parameters.end());
  answers.push_back("");
  answers.push_back("n");  // block level
  if (eigen) {
    answers.insert(answers.end(), {"3", "", "n", "", ""});
  } else {
    answers.insert(answers.end(), {"1", "y"});
  }
  answers.push_back("2");
  return answers;
}

struct UnknownRefusal {
  std::vector<std::string> parameters;
  bool eigen;
  std::string first;
  std::string refused;
};

void PrintTo(const UnknownRefusal& r, std::ostream* os) { *os << "[" << r.refused << "] after [" << r.first << "]"; }

class ZeroDUnknown : public ::testing::TestWithParam<UnknownRefusal> {};

TEST_P(ZeroDUnknown, IsRefusedAndAskedAgain) {
  const auto& c = GetParam();
  auto answers = zero_d_unknowns(c.parameters, c.eigen);
  answers.insert(answers.end(), {c.first, c.refused, "W"});
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalVariable), 1) << c.refused << "\n" << o.screen;
}

INSTANTIATE_TEST_SUITE_P(Names, ZeroDUnknown,
                         ::testing::Values(UnknownRefusal{{}, false, "U", "u"},
                                           UnknownRefusal{{"ALP", "1.0"}, false, "U", "alp"},
                                           UnknownRefusal{{}, true, "U", "rho"},
                                           UnknownRefusal{{}, false, "U", "T"},
                                           UnknownRefusal{{}, false, "U", "i8z"},
                                           UnknownRefusal{{}, false, "U", "V+"}));

TEST(ZeroDUnknownNames, ThatBreakNothingAreStillAccepted) {
  auto answers = zero_d_unknowns({}, false);
  answers.insert(answers.end(), {"rho", "X"});
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalVariable), 0) << o.screen;
}

// ---------------------------------------------------------------------------
// The one-dimensional classes: whole dialogues, so that each case also shows
// that the run then goes on to a program that compiles.

struct OneDRefusal {
  int method;  // 1 Galerkin, 2 collocation
  std::vector<std::string> globals;  // names and values, ending with a blank
  std::vector<std::string> names;    // unknowns, refused ones included
  std::string problem = "steady";
  int refused_parameters = 0;
  int refused_unknowns = 0;
};

void PrintTo(const OneDRefusal& r, std::ostream* os) {
  *os << (r.method == 1 ? "Galerkin" : "collocation") << " parameters";
  for (const auto& g : r.globals) *os << " [" << g << "]";
  *os << " unknowns";
  for (const auto& n : r.names) *os << " [" << n << "]";
}

class OneDNames : public ::testing::TestWithParam<OneDRefusal> {};

TEST_P(OneDNames, AreRefusedAndTheRunGoesOn) {
  const OneDRefusal& c = GetParam();
  const bool galerkin = c.method == 1;
  OneDScript d = galerkin ? galerkin_script() : OneDScript{};
  d.globals = c.globals;
  d.names = c.names;
  if (c.names.size() > 1) {  // two unknowns, U and V
    d.neqn = {"2"};
    d.output_modifier = {"", "", "", ""};
    d.boundary = galerkin ? Answers{"0", "0", "1", "1"} : Answers{"U", "V", "U-1", "V-1"};
    d.equations = galerkin ? Answers{"n", "", "Ux", "", "Vx"} : Answers{"n", "-Uxx+1", "-Vxx+1"};
  }
  if (c.problem == "eigen") {
    d.problem = {"3", "", "n", "", ""};
    d.deltas = {};
    d.equations = galerkin ? Answers{"n", "", "Ux", "1", "0", "", "Vx", "0", "1"}
                           : Answers{"n", "Uxx", "1", "0", "Vxx", "0", "1"};
    d.initial = {"", "", "n"};
    // The fixed ends of an eigenvalue problem ask nothing, after a pause.
    if (galerkin) d.boundary = {""};
  }
  const Outcome o = generate(d);
  ASSERT_EQ(o.status, 0) << o.diag << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  EXPECT_EQ(count_of(o.screen, kIllegalParameter), c.refused_parameters);
  EXPECT_EQ(count_of(o.screen, kIllegalVariable), c.refused_unknowns);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

INSTANTIATE_TEST_SUITE_P(
    Names, OneDNames,
    ::testing::Values(
        // Collocation parameters named like the program's own, or twice.
        OneDRefusal{2, {"NEQN", "NSAVE", "ITASK", "icomm", "SINT", "BINT", "NORMX", "TOLER", "ADAPT", "UPRINT",
                        "U8Z", "GB8Z", "TITLE", "XCROSS", "ALPHA", "2.0", "alpha", "ALPHA", "OK", "1.0", ""},
                    {"U"}, "steady", 16, 0},
        // Galerkin parameters: its statement function, output modifier names, delta functions.
        OneDRefusal{1, {"ZERO", "FB8Z", "a10", "A99", "XD0", "NDEL", "BIGN8Z", "SYMM", "OK", "1.0", ""}, {"U"},
                    "steady", 8, 0},
        // Collocation unknowns: case, derived names, parameters, routine names.
        OneDRefusal{2, {"ALP", "1.0", ""}, {"U", "u", "UX", "uxx", "alp", "gd8z", "V"}, "steady", 0, 5},
        OneDRefusal{2, {""}, {"UX", "U", "V"}, "steady", 0, 1},
        OneDRefusal{2, {""}, {"rho", "U", "V"}, "eigen", 0, 1},
        // Galerkin unknowns: derived names, statement-function and COMMON names.
        OneDRefusal{1, {""}, {"U", "Ux", "f8z", "xd0", "V"}, "steady", 0, 3},
        OneDRefusal{1, {""}, {"rho", "U", "V"}, "eigen", 0, 1}));

TEST(OneDNames, ThatBreakNothingAreStillAccepted) {
  OneDScript d;
  d.globals = {"N", "1.0", "S", "1.0", "DTX", "1.0", "I", "1.0", "L", "1.0", ""};
  d.names = {"rho"};
  d.equations = {"n", "-rhoxx+1"};
  d.boundary = {"rho", "rho-1"};
  const Outcome o = generate(d);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(count_of(o.screen, kIllegalParameter), 0);
  EXPECT_EQ(count_of(o.screen, kIllegalVariable), 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

TEST(OneDTableFunctionNames, AreRefusedWhenTheProgramOrAnEarlierAnswerHasThem) {
  OneDScript d;
  // Routines of the program, a library routine, the unknown and its
  // derivative, then a name given before in another case.
  d.table_functions = {"y", "u8z", "gb8z", "dqsv1e", "qsv1x", "U", "Ux", "TB", "5", "t.dat", "", "1",
                       "y", "tb", "TC", "5", "c.dat", "", "1", "n"};
  const Outcome o = generate(d);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(count_of(prescribed(o.screen), "|---- Illegal function name, re-enter in columns 1-6\n Function name =\n"), 7);
  EXPECT_TRUE(has_lines(o.mainf, {"      function TB    (x)"}));
  EXPECT_TRUE(has_lines(o.mainf, {"      function TC    (x)"}));
  EXPECT_EQ(fortran_problems(o.mainf), "");
}

}  // namespace
}  // namespace talax::testing
