// The command line of a run through the binary: --replay FILE and
// --replay - take the answers from the start with no terminal, -C DIR runs
// in another directory, and the log of the run before survives a new start
// as echo.out~.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

// A worked example with the shipped catalogue: its pauses are many, and a
// replay that waited at one would end at /dev/null.
struct ExampleRun {
  ExampleRun() {
    write_file((dir.path / "TALAX.SEQ").string(), read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ"));
    write_file((dir.path / "script.in").string(), read_file(std::string(TALAX_SOURCE_DIR) + "/examples/A.in"));
  }
  Outcome talax(const std::string& args, const std::string& terminal = "") const {
    return run_program_in(dir.path, TALAX_BINARY, args, terminal);
  }
  std::string file(const std::string& name) const { return read_file((dir.path / name).string()); }
  TempDir dir;
};

TEST(ReplayOption, LogReplaysToTheSameFilesWithoutATerminal) {
  const ExampleRun r;
  const Outcome first = r.talax("--replay script.in < /dev/null");
  ASSERT_EQ(first.status, 0) << first.diag;
  ASSERT_NE(first.screen.find("[RETURN]"), std::string::npos);
  // From the file, and from standard input.
  for (const auto& [args, terminal] : {std::pair<std::string, std::string>{"--replay echo.out < /dev/null", ""},
                                       {"--replay -", first.echo}}) {
    SCOPED_TRACE(args);
    const Outcome again = r.talax(args, terminal);
    ASSERT_EQ(again.status, 0) << again.diag;
    EXPECT_EQ(again.mainf, first.mainf);
    EXPECT_EQ(again.echo, first.echo);
    EXPECT_EQ(again.screen, first.screen);
    EXPECT_EQ(r.file("echo.out~"), first.echo);
  }
  // The same as a replay from talax.in with RETURN typed at each pause.
  write_file((r.dir.path / "talax.in").string(), first.echo);
  const Outcome typed = r.talax("", "#\n" + std::string(200, '\n'));
  EXPECT_EQ(typed.mainf, first.mainf);
  EXPECT_EQ(typed.screen, first.screen);
}

TEST(ReplayOption, TheTerminalTakesOverWhereTheFileEnds) {
  const ExampleRun r;
  const Outcome whole = r.talax("--replay script.in < /dev/null");
  ASSERT_EQ(whole.status, 0) << whole.diag;
  const std::vector<std::string> answers = lines_of(whole.echo);
  const std::size_t half = answers.size() / 2;
  std::vector<std::string> head(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(half));
  std::vector<std::string> tail(answers.begin() + static_cast<std::ptrdiff_t>(half), answers.end());

  // An incomplete log: the run ends at the end of standard input, and
  // the main.f of the run before stays.
  write_file((r.dir.path / "half.in").string(), script(head));
  const Outcome cut = r.talax("--replay half.in < /dev/null");
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.diag.find("main.f was not written"), std::string::npos) << cut.diag;
  EXPECT_EQ(cut.mainf, whole.mainf);
  EXPECT_EQ(cut.echo, script(head));

  // A "#" line ends the replay as well; the rest typed at the terminal,
  // its pauses answered there, gives the whole program.
  write_file((r.dir.path / "half.in").string(), script(head) + "#\n" + script(tail));
  const Outcome typed = r.talax("--replay half.in", script(tail) + std::string(200, '\n'));
  EXPECT_EQ(typed.status, 0) << typed.diag;
  EXPECT_EQ(typed.mainf, whole.mainf);
  EXPECT_EQ(typed.echo, whole.echo);
}

TEST(ReplayOption, AFileThatCannotBeReadTouchesNothing) {
  const ExampleRun r;
  write_file((r.dir.path / "main.f").string(), "      end\n");
  write_file((r.dir.path / "echo.out").string(), "n\n");
  const Outcome o = r.talax("--replay missing.in < /dev/null");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.diag, "talax: cannot read missing.in: No such file or directory\n");
  EXPECT_EQ(o.screen, "");
  EXPECT_EQ(o.mainf, "      end\n");
  EXPECT_EQ(o.echo, "n\n");
  EXPECT_FALSE(fs::exists(r.dir.path / "echo.out~"));
}

TEST(DirectoryOption, RunsInTheDirectoryGiven) {
  const ExampleRun r;
  const TempDir elsewhere;
  const std::string args = "-C '" + r.dir.path.string() + "' --replay script.in < /dev/null";
  const Outcome o = run_program_in(elsewhere.path, TALAX_BINARY, args, "");
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_TRUE(fs::is_empty(elsewhere.path));
  EXPECT_NE(r.file("main.f").find("      end"), std::string::npos);
  EXPECT_EQ(trimmed_lines(r.file("echo.out")), trimmed_lines(r.file("script.in")));

  const Outcome missing = run_program_in(elsewhere.path, TALAX_BINARY, "-C no-such-dir", "");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.diag, "talax: cannot change to the directory no-such-dir: No such file or directory\n");
  EXPECT_TRUE(fs::is_empty(elsewhere.path));
}

// Only a log that holds answers is kept: an empty one leaves the older
// echo.out~ in place.
TEST(KeptLog, OnlyANonEmptyLogReplacesTheKeptOne) {
  const ExampleRun r;
  write_file((r.dir.path / "echo.out").string(), "older\n");
  ASSERT_EQ(r.talax("--replay script.in < /dev/null").status, 0);
  EXPECT_EQ(r.file("echo.out~"), "older\n");
  write_file((r.dir.path / "echo.out").string(), "");
  ASSERT_EQ(r.talax("--replay script.in < /dev/null").status, 0);
  EXPECT_EQ(r.file("echo.out~"), "older\n");
  // A run that ends early keeps it too: the log before it is the one
  // worth having.
  const std::string log = r.file("echo.out");
  const Outcome cut = r.talax("< /dev/null");
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(r.file("echo.out~"), log);
}

}  // namespace
}  // namespace talax::testing
