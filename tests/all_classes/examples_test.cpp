// The worked examples: each replay script, run through the binary with the
// shipped catalogue, ends normally with a program that compiles, and its
// echo.out replays the identical program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A "#" hands the answers to the replay file; the blank lines answer the
// screen pauses, which always read the terminal.
const std::string kTerminal = "#\n" + std::string(40, '\n');

// Every script in examples/, A.in to O.in.
std::vector<std::string> scripts() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(TALAX_SOURCE_DIR) + "/examples")) {
    if (e.path().extension() == ".in") out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

class WorkedExample : public ::testing::TestWithParam<std::string> {};

TEST_P(WorkedExample, ReplaysToAProgramThatCompiles) {
  const std::string catalogue = read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ");
  const std::string replay = read_file(std::string(TALAX_SOURCE_DIR) + "/examples/" + GetParam() + ".in");
  ASSERT_FALSE(replay.empty());
  const Outcome first = run_binary(kTerminal, replay, catalogue);
  ASSERT_EQ(first.status, 0) << first.diag << first.screen.substr(first.screen.size() > 3000 ? first.screen.size() - 3000 : 0);
  EXPECT_EQ(fortran_problems(first.mainf), "");
  EXPECT_EQ(lines_of(first.echo).size(), lines_of(replay).size()) << "every answer of the script is used";
  const Outcome again = run_binary(kTerminal, first.echo, catalogue);
  EXPECT_EQ(again.mainf, first.mainf);
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Every example that message 3 describes has its script, and no script is
// left without a description.
TEST(WorkedExamples, EachDescribedExampleHasItsScript) {
  const std::string catalogue = read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ");
  std::string described;
  for (const std::string& line : lines_of(catalogue)) {
    if (line.size() > 4 && line.rfind("   3", 0) == 0 && line[4] != ' ' && described.find(line[4]) == std::string::npos) {
      described += line[4];
    }
  }
  std::sort(described.begin(), described.end());
  std::string scripted;
  for (const std::string& s : scripts()) scripted += s;
  EXPECT_EQ(scripted, described);
}

}  // namespace
}  // namespace talax::testing
