// The command line: --help and --version answer and touch no file; a
// command line with a fault is refused and touches no file either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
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

// A row for the table below. The defaults stand for options that were not given, so a row names
// only what its command line changes.
struct ParseCase {
  const char* what;
  std::vector<const char*> args;  // after the program name
  Request request;
  const char* directory = "";
  std::optional<std::string> replay = std::nullopt;
  const char* refusal = "";  // the line for standard error, when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failure would print the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsTheCommandLine) {
  const ParseCase& c = GetParam();
  // The vector is laid out like the argv of main, with the program name first and a null pointer
  // last. The null is not counted: for "-C run" the vector has four entries and the count passed
  // is 3.
  std::vector<const char*> argv = {"talax"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  argv.push_back(nullptr);
  const Options o = parse_options(static_cast<int>(argv.size()) - 1, argv.data());
  EXPECT_EQ(o.request, c.request);
  EXPECT_EQ(o.refusal, c.refusal);
  // For a refused line only the request and the message are checked; the directory and the replay
  // file are left open.
  if (c.request == Request::refused) return;
  EXPECT_EQ(o.directory, fs::path(c.directory));
  EXPECT_EQ(o.replay, c.replay);
}

// The common ending of every refusal, newline included; RefusedLineTouchesNoFile checks the output
// of the real program against it.
constexpr const char* kSee = "; see talax --help\n";

// The rows also fix the order of reading, from left to right up to the first answer or fault:
// "--help --bogus" gives help, but "-v --help" is refused. Several -C add up as paths do, so "a"
// and "b/c" give "a/b/c", and an absolute one starts afresh. The first field becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Parse,
    ::testing::Values(
        ParseCase{"none", {}, Request::dialogue},
        ParseCase{"help", {"--help"}, Request::help},
        ParseCase{"short_help", {"-h"}, Request::help},
        ParseCase{"version", {"--version"}, Request::version},
        ParseCase{"first_wins", {"--version", "--help"}, Request::version},
        ParseCase{"help_before_a_fault", {"--help", "--bogus"}, Request::help},
        ParseCase{"replay", {"--replay", "echo.out"}, Request::dialogue, "", "echo.out"},
        ParseCase{"replay_glued", {"--replay=a b"}, Request::dialogue, "", "a b"},
        ParseCase{"replay_stdin", {"--replay", "-"}, Request::dialogue, "", "-"},
        ParseCase{"directory", {"-C", "run"}, Request::dialogue, "run"},
        ParseCase{"directory_glued", {"-Crun"}, Request::dialogue, "run"},
        ParseCase{"directories_chain", {"-C", "a", "-C", "b/c"}, Request::dialogue, "a/b/c"},
        ParseCase{"absolute_directory_restarts", {"-C", "a", "-C", "/tmp"}, Request::dialogue, "/tmp"},
        ParseCase{"both", {"-C", "d", "--replay", "f"}, Request::dialogue, "d", "f"},
        ParseCase{"options_end", {"--", "--help"}, Request::refused, "", std::nullopt,
                  "talax: unexpected argument '--help'; see talax --help\n"},
        ParseCase{"misspelt", {"--hepl"}, Request::refused, "", std::nullopt,
                  "talax: unknown option '--hepl'; see talax --help\n"},
        ParseCase{"fault_before_help", {"-v", "--help"}, Request::refused, "", std::nullopt,
                  "talax: unknown option '-v'; see talax --help\n"},
        ParseCase{"short_glued_to_text", {"-hx"}, Request::refused, "", std::nullopt,
                  "talax: unknown option '-hx'; see talax --help\n"},
        ParseCase{"longer_name", {"--versions"}, Request::refused, "", std::nullopt,
                  "talax: unknown option '--versions'; see talax --help\n"},
        ParseCase{"argument_to_a_flag", {"--help=all"}, Request::refused, "", std::nullopt,
                  "talax: option '--help' takes no argument; see talax --help\n"},
        ParseCase{"replay_missing", {"--replay"}, Request::refused, "", std::nullopt,
                  "talax: option '--replay' needs an argument; see talax --help\n"},
        ParseCase{"directory_missing", {"-C"}, Request::refused, "", std::nullopt,
                  "talax: option '-C' needs an argument; see talax --help\n"},
        ParseCase{"directory_empty", {"-C", ""}, Request::refused, "", std::nullopt,
                  "talax: option '-C' needs a non-empty argument; see talax --help\n"},
        ParseCase{"stray_word", {"main.f"}, Request::refused, "", std::nullopt,
                  "talax: unexpected argument 'main.f'; see talax --help\n"},
        ParseCase{"lone_dash", {"-"}, Request::refused, "", std::nullopt,
                  "talax: unexpected argument '-'; see talax --help\n"}),
    [](const auto& info) { return std::string(info.param.what); });

// The files of a directory, by name.
std::set<std::string> files_in(const fs::path& dir) {
  // A set, because a directory is listed in no fixed order; it compares directly with the expected
  // names. Subdirectories appear by name but are not entered.
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

// An option that is answered without a dialogue, and a pattern for its answer. A pattern serves
// because the version number and the kind of line editing may differ between builds.
struct AnswerCase {
  const char* option;
  std::regex screen;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.option; }

// Both TEST_P(Answers, ...) tests run once for each option in the list, so a new row there is also
// tried against an output that cannot be written.
class Answers : public ::testing::TestWithParam<AnswerCase> {};

// In the directory of a finished run, with no catalogue and no input: the
// answer is printed, and the run's files stay as they were.
TEST_P(Answers, PrintAndTouchNoFile) {
  const TempDir dir;
  // The files hold known text beforehand, so that emptying or rewriting them would show as well as
  // deleting them.
  write_file((dir.path / "main.f").string(), "      end\n");
  write_file((dir.path / "echo.out").string(), "n\n");
  const Outcome o = run_program_in(dir.path, TALAX_BINARY, GetParam().option, "");
  EXPECT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(o.diag, "");
  EXPECT_TRUE(std::regex_search(o.screen, GetParam().screen)) << o.screen;
  EXPECT_EQ(o.mainf, "      end\n");
  EXPECT_EQ(o.echo, "n\n");
  // The exact set of names also catches a file that was newly created, which the two comparisons
  // of contents would miss.
  EXPECT_EQ(files_in(dir.path), (std::set<std::string>{"main.f", "echo.out"}));
}

// The test name skips the two leading dashes, as GoogleTest allows no dash in it: "--help" becomes
// "help". Each option listed here therefore has to begin with two characters that can be dropped.
INSTANTIATE_TEST_SUITE_P(Binary, Answers,
                         ::testing::Values(AnswerCase{"--help", std::regex("^Usage: talax ")},
                                           AnswerCase{"--version", std::regex("^talax [0-9]+(\\.[0-9]+)*\nline editing at a terminal: .+\n$")}),
                         [](const auto& info) { return std::string(info.param.option + 2); });

// An answer that cannot be written is no success.
TEST_P(Answers, FailWhenStandardOutputCannotBeWritten) {
  const TempDir dir;
  // On Linux each write to /dev/full fails as if the disk were full. The error may come only when
  // buffered output is flushed, so the program has to check that too before it reports success.
  const std::string cmd = "cd '" + dir.path.string() + "' && '" + TALAX_BINARY + "' " + GetParam().option +
                          " > /dev/full 2> diag.txt";
  // std::system returns a wait status, not the exit code, so it is taken apart with the macros
  // below.
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_NE(WEXITSTATUS(rc), 0);
  EXPECT_NE(read_file((dir.path / "diag.txt").string()).find("standard output"), std::string::npos);
}

// The program of the build tree is not installed, and says so: the
// catalogue it finds is the one of the directory it runs in. (The help of
// an installed program is tried with the installation.)
TEST(Help, NamesBothPlacesOfTheCatalogueAsTheyAre) {
  const TempDir dir;
  const Outcome o = run_program_in(dir.path, TALAX_BINARY, "--help", "");
  const fs::path data = installed_data_dir(TALAX_BINARY);
  // A precondition of the test: with a catalogue at that place the help could not say that it does
  // not exist.
  ASSERT_FALSE(fs::exists(data / "TALAX.SEQ"));
  EXPECT_NE(o.screen.find("./TALAX.SEQ"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find((data / "TALAX.SEQ").string() + "\nwhich does not exist"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("examples/ of the source tree"), std::string::npos) << o.screen;
  // The limit of 79 columns holds for the paths too, so a build tree with a very long path can
  // make this fail.
  for (const std::string& line : lines_of(o.screen)) EXPECT_LE(line.size(), 79u) << line;
  for (const char* told : {"-C DIR", "--replay FILE", "--replay -", "--help", "--version", "  #  ", "#@", "#<",
                           "echo.out~"}) {
    EXPECT_NE(o.screen.find(told), std::string::npos) << told;
  }
  EXPECT_NE(o.screen.find("talax.in"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("echo.out"), std::string::npos) << o.screen;
  EXPECT_NE(o.screen.find("main.f"), std::string::npos) << o.screen;
}

// A refused command line touches no file, even with a catalogue and
// answers at hand: one line on standard error names the fault, status 2.
TEST(CommandLine, RefusedLineTouchesNoFile) {
  // Answers for a whole dialogue. Should the program start one in spite of the fault, it would
  // have what it needs to go on and write its files, and the checks below would notice.
  const std::string terminal = "n\n0\ny\n\n\nn\n1\ny\n1\nU\n0\nn\n1.0 - U\n\n0\nn\n";
  // The last two lines mix a fault with a valid option: "-x" comes before a request for help, and
  // "-q" follows a replay of echo.out, which must not have been touched by then.
  for (const char* args : {"--hepl", "--replay", "main.f", "-C", "-x --help", "--replay=echo.out -q"}) {
    SCOPED_TRACE(args);
    const TempDir dir;
    write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue());
    write_file((dir.path / "main.f").string(), "      end\n");
    write_file((dir.path / "echo.out").string(), "n\n");
    const Outcome o = run_program_in(dir.path, TALAX_BINARY, args, terminal);
    EXPECT_EQ(o.status, kRefusedStatus);
    EXPECT_EQ(o.screen, "");
    // Counting newlines and checking both ends pins the message to a single complete line,
    // whatever the fault in the middle says.
    EXPECT_EQ(std::count(o.diag.begin(), o.diag.end(), '\n'), 1) << o.diag;
    EXPECT_TRUE(o.diag.starts_with("talax: ")) << o.diag;
    EXPECT_TRUE(o.diag.ends_with(kSee)) << o.diag;
    EXPECT_EQ(o.mainf, "      end\n");
    EXPECT_EQ(o.echo, "n\n");
    EXPECT_EQ(files_in(dir.path), (std::set<std::string>{"TALAX.SEQ", "main.f", "echo.out"}));
  }
}

}  // namespace
}  // namespace talax::testing
