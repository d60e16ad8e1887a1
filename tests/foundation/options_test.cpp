// The command line: --help and --version answer and touch no file; every
// other argument leaves the dialogue as it is without arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sys/wait.h>

#include "app/catalogue_path.h"
#include "app/options.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

struct RequestCase {
  const char* what;
  std::vector<const char*> args;  // after the program name
  Request request;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.what; }

class Requests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(Requests, FirstOptionDecides) {
  std::vector<const char*> argv = {"talax"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  argv.push_back(nullptr);
  EXPECT_EQ(request_of(static_cast<int>(argv.size()) - 1, argv.data()), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Requests,
    ::testing::Values(RequestCase{"none", {}, Request::dialogue},
                      RequestCase{"help", {"--help"}, Request::help},
                      RequestCase{"short_help", {"-h"}, Request::help},
                      RequestCase{"version", {"--version"}, Request::version},
                      RequestCase{"after_others", {"x.f", "--version"}, Request::version},
                      RequestCase{"first_wins", {"--version", "--help"}, Request::version},
                      RequestCase{"unknown", {"--verbose", "-v", "help"}, Request::dialogue},
                      RequestCase{"glued", {"--help=all", "--versions"}, Request::dialogue}),
    [](const auto& info) { return std::string(info.param.what); });

// The files of a directory, by name.
std::set<std::string> files_in(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

struct AnswerCase {
  const char* option;
  std::regex screen;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.option; }

class Answers : public ::testing::TestWithParam<AnswerCase> {};

// In the directory of a finished run, with no catalogue and no input: the
// answer is printed, and the run's files stay as they were.
TEST_P(Answers, PrintAndTouchNoFile) {
  const TempDir dir;
  write_file((dir.path / "main.f").string(), "      end\n");
  write_file((dir.path / "echo.out").string(), "n\n");
  const Outcome o = run_program_in(dir.path, TALAX_BINARY, GetParam().option, "");
  EXPECT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(o.diag, "");
  EXPECT_TRUE(std::regex_search(o.screen, GetParam().screen)) << o.screen;
  EXPECT_EQ(o.mainf, "      end\n");
  EXPECT_EQ(o.echo, "n\n");
  EXPECT_EQ(files_in(dir.path), (std::set<std::string>{"main.f", "echo.out"}));
}

INSTANTIATE_TEST_SUITE_P(Binary, Answers,
                         ::testing::Values(AnswerCase{"--help", std::regex("^Usage: talax ")},
                                           AnswerCase{"--version", std::regex("^talax [0-9]+(\\.[0-9]+)*\n$")}),
                         [](const auto& info) { return std::string(info.param.option + 2); });

// An answer that cannot be written is no success.
TEST_P(Answers, FailWhenStandardOutputCannotBeWritten) {
  const TempDir dir;
  const std::string cmd = "cd '" + dir.path.string() + "' && '" + TALAX_BINARY + "' " + GetParam().option +
                          " > /dev/full 2> diag.txt";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_NE(WEXITSTATUS(rc), 0);
  EXPECT_NE(read_file((dir.path / "diag.txt").string()).find("standard output"), std::string::npos);
}

TEST(Help, NamesBothPlacesOfTheCatalogueAndTheExamples) {
  const TempDir dir;
  const Outcome o = run_program_in(dir.path, TALAX_BINARY, "--help", "");
  const fs::path data = installed_data_dir(TALAX_BINARY);
  EXPECT_NE(o.screen.find("./TALAX.SEQ"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find((data / "TALAX.SEQ").string()), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find((data / "examples").string()), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("talax.in"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("echo.out"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("main.f"), std::string::npos) << o.screen;
}

// Arguments other than the two options change nothing: the same answers
// give the same screen, log, program and status as without arguments.
TEST(CommandLine, OtherArgumentsAreIgnored) {
  // A whole 0D dialogue, so that both runs write their main.f.
  const std::string terminal = "n\n0\ny\n\n\nn\n1\ny\n1\nU\n0\nn\n1.0 - U\n\n0\nn\n";
  Outcome plain, with;
  {
    const TempDir dir;
    write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue());
    plain = run_program_in(dir.path, TALAX_BINARY, "", terminal);
  }
  {
    const TempDir dir;
    write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue());
    with = run_program_in(dir.path, TALAX_BINARY, "--verbose main.f -", terminal);
  }
  ASSERT_NE(plain.mainf, "<missing>");
  EXPECT_NE(plain.screen.find("MESSAGE 4"), std::string::npos) << plain.screen;
  EXPECT_EQ(with.status, plain.status);
  EXPECT_EQ(with.screen, plain.screen);
  EXPECT_EQ(with.diag, plain.diag);
  EXPECT_EQ(with.echo, plain.echo);
  EXPECT_EQ(with.mainf, plain.mainf);
}

}  // namespace
}  // namespace talax::testing
