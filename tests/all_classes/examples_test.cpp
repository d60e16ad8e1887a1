// The worked examples: each replay script, run through the binary with the
// shipped catalogue, ends normally with a program that compiles, and its
// echo.out replays the identical program.
#include <gtest/gtest.h>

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
const std::string kTerminal = "#\n" + std::string(20, '\n');

class WorkedExample : public ::testing::TestWithParam<const char*> {};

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

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, ::testing::Values("A", "B", "C", "F", "G"));

}  // namespace
}  // namespace talax::testing
