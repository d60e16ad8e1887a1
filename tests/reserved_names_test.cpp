// Names the user may not take because the generated program uses them
// itself, or because an earlier answer took them: each is refused with the
// usual line and asked again, and a valid name is then accepted.
#include <gtest/gtest.h>

#include "tests/harness.h"

namespace talax::testing {
namespace {

// Both texts must match the dialogue's wording exactly. The acceptance tests below expect a count
// of 0, which a stale text would also give, so change these together with the dialogue.
constexpr const char* kIllegalParameter = "|---- Illegal parameter name, re-enter in columns 1-6";
constexpr const char* kIllegalVariable = "|---- Illegal variable name, re-enter in columns 1-3";

// The search resumes one character after the start of each hit, so overlapping hits count too:
// "aa" occurs twice in "aaa".
int count_of(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

// The answers of the 0D dialogue up to the global parameters.
std::vector<std::string> zero_d_opening() { return {"n", "0", "y", ""}; }

struct Refusal {
  // Names and values alternate, as typed: {"ALPHA", "1.0"} is one parameter.
  std::vector<std::string> earlier;  // parameters given before, with values
  std::string name;
};

// GoogleTest calls this to show the case; the brackets make blanks in a name visible.
void PrintTo(const Refusal& r, std::ostream* os) { *os << "[" << r.name << "]"; }

class ZeroDParameter : public ::testing::TestWithParam<Refusal> {};

TEST_P(ZeroDParameter, IsRefusedAndAskedAgain) {
  auto answers = zero_d_opening();
  for (const auto& a : GetParam().earlier) answers.push_back(a);
  // After the refusal, QQ answers the repeated question, 1.0 is its value and the blank line ends
  // the parameter list. The script stops there, so the checks use the screen and the echo and not
  // the exit status.
  answers.insert(answers.end(), {GetParam().name, "QQ", "1.0", ""});
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalParameter), 1) << GetParam().name;
  // The five blanks and the line end show that QQ was logged as a whole name and not as the start
  // of a longer one.
  EXPECT_NE(o.echo.find("QQ     \n"), std::string::npos);
}

// Lower-case entries check that case makes no difference. "N EQN" and "A+B" are malformed, and the
// last two repeat an earlier parameter in another case and in the same case.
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
  // Ends the parameter list, which may be empty.
  answers.push_back("");
  answers.push_back("n");  // block level
  if (eigen) {
    answers.insert(answers.end(), {"3", "", "n", "", ""});
  } else {
    answers.insert(answers.end(), {"1", "y"});
  }
  // The number of unknowns; the next answers are their names.
  answers.push_back("2");
  return answers;
}

struct UnknownRefusal {
  std::vector<std::string> parameters;
  bool eigen;
  // A name that must be accepted, typed just before the refused one.
  std::string first;
  std::string refused;
};

void PrintTo(const UnknownRefusal& r, std::ostream* os) { *os << "[" << r.refused << "] after [" << r.first << "]"; }

class ZeroDUnknown : public ::testing::TestWithParam<UnknownRefusal> {};

TEST_P(ZeroDUnknown, IsRefusedAndAskedAgain) {
  const auto& c = GetParam();
  auto answers = zero_d_unknowns(c.parameters, c.eigen);
  // W answers the question asked again. A count of exactly 1 also shows that neither the first
  // name nor W was refused.
  answers.insert(answers.end(), {c.first, c.refused, "W"});
  const Outcome o = run(script(answers));
  EXPECT_EQ(count_of(o.screen, kIllegalVariable), 1) << c.refused << "\n" << o.screen;
}

// "u" repeats the first unknown and "alp" a parameter, both in another case. "rho" is refused here
// with eigen set, while the test below accepts it without.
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

}  // namespace
}  // namespace talax::testing
