// Whole programs as files. Each tests/golden/<class>/<case>.in is typed at
// the terminal of the binary, run in an empty directory that holds the
// fixture catalogue as TALAX.SEQ. The main.f it writes must equal
// <case>.f byte for byte, and the screen <case>.screen where one is kept;
// the program must compile without errors or truncated lines; and its
// echo.out, replayed as talax.in, must give the identical main.f and log.
//
// With TALAX_GOLDEN_REGENERATE=1 in the environment the expected files are
// written from the run instead of compared (tests/golden/regenerate).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(TALAX_SOURCE_DIR) / "tests" / "golden";

// Every answer script under tests/golden, in a fixed order.
std::vector<std::string> golden_cases() {
  std::vector<std::string> out;
  if (!fs::is_directory(kGolden)) return out;
  for (const auto& e : fs::recursive_directory_iterator(kGolden)) {
    if (e.is_regular_file() && e.path().extension() == ".in") {
      out.push_back(fs::relative(e.path(), kGolden).replace_extension().generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool regenerating() {
  const char* v = std::getenv("TALAX_GOLDEN_REGENERATE");
  return v && *v && std::string(v) != "0";
}

// Equal texts, or the first line where they part.
::testing::AssertionResult same_text(const std::string& what, const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto a = lines_of(actual), e = lines_of(expected);
  const std::size_t n = std::min(a.size(), e.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != e[i]) {
      return ::testing::AssertionFailure() << what << " line " << i + 1 << ":\n  actual:   [" << a[i]
                                           << "]\n  expected: [" << e[i] << "]";
    }
  }
  if (a.size() != e.size()) {
    return ::testing::AssertionFailure() << what << ": " << a.size() << " lines, expected " << e.size()
                                         << "; first extra: [" << (a.size() > n ? a[n] : e[n]) << "]";
  }
  return ::testing::AssertionFailure() << what << ": the texts differ in their line ends";
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, WritesTheKeptProgramWhichCompilesAndReplays) {
  const fs::path base = kGolden / GetParam();
  const std::string terminal = read_file(fs::path(base).replace_extension(".in").string());
  const fs::path expected_f = fs::path(base).replace_extension(".f");
  const fs::path expected_screen = fs::path(base).replace_extension(".screen");
  const fs::path expected_picture = fs::path(base).replace_extension(".svg");

  const Outcome o = run_binary(terminal);
  ASSERT_EQ(o.status, 0) << o.diag << "\n--- screen tail:\n"
                         << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  if (regenerating()) {
    write_file(expected_f.string(), o.mainf);
    if (fs::exists(expected_screen)) write_file(expected_screen.string(), o.screen);
    if (fs::exists(expected_picture)) write_file(expected_picture.string(), o.picture);
  } else {
    ASSERT_TRUE(fs::exists(expected_f)) << expected_f << " is missing: run tests/golden/regenerate";
    EXPECT_TRUE(same_text("main.f", o.mainf, read_file(expected_f.string())));
    if (fs::exists(expected_screen)) {
      EXPECT_TRUE(same_text("screen", o.screen, read_file(expected_screen.string())));
    }
    if (fs::exists(expected_picture)) {
      EXPECT_TRUE(same_text("region.svg", o.picture, read_file(expected_picture.string())));
    }
  }
  EXPECT_EQ(fortran_problems(o.mainf), "");
  // The classes that define a region draw it, and only they.
  const std::string family = GetParam().substr(0, GetParam().find('/'));
  const bool draws = family == "gen2dg" || family == "gen2dc" || family == "gen3d";
  EXPECT_EQ(!o.picture.empty(), draws);
  if (!o.picture.empty()) {
    EXPECT_EQ(picture_problems({{"region", o.picture}}), "");
  }

  // The replay: "#" hands the answers to talax.in; the pauses still read
  // the terminal, and blank lines beyond them are never read. A run that
  // began in GUI mode ("#@" typed first) hands over with "#@", which
  // switches GUI mode on again.
  const std::string hand_over = terminal.rfind("#@", 0) == 0 ? "#@\n" : "#\n";
  const std::string pauses = hand_over + std::string(lines_of(terminal).size() + 1, '\n');
  const Outcome again = run_binary(pauses, o.echo);
  ASSERT_EQ(again.status, 0) << again.diag;
  EXPECT_TRUE(same_text("replayed main.f", again.mainf, o.mainf));
  EXPECT_TRUE(same_text("replayed echo.out", again.echo, o.echo));
  EXPECT_TRUE(same_text("replayed region.svg", again.picture, o.picture));
}

std::string case_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, ::testing::ValuesIn(golden_cases()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace
}  // namespace talax::testing
