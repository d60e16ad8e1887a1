// Files and input that are not what a run expects, through the binary: a
// second run in the same directory, links and modes of main.f and echo.out,
// a catalogue or replay file that is a FIFO, a device or a directory, and
// input without end. Each is refused at once with one line, or read in
// bounded memory, and no file is changed that should not be.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures/zerod_script.h"
#include "output/disk.h"
#include "tests/support/harness.h"
#include "tests/support/piped.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOldMain = "      old main.f, kept\n";

// A complete dialogue, and the program it writes.
const std::string& complete() {
  static const std::string terminal = dialogue(steady_linear()).terminal();
  return terminal;
}

// A directory with the fixture catalogue.
struct RunDir {
  RunDir() { write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue()); }
  Outcome run(const std::string& terminal, const std::string& args = "") const {
    return run_program_in(dir.path, TALAX_BINARY, args, terminal);
  }
  fs::path operator/(const std::string& name) const { return dir.path / name; }
  TempDir dir;
};

unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(HostileFiles, OneRunAtATimeInADirectory) {
  Piped first([](const fs::path& dir) { write_file((dir / "main.f").string(), kOldMain); });
  ASSERT_TRUE(first.await("|---- Enter yes or no\n")) << first.screen();
  const std::string echo_before = read_file((first.dir() / "echo.out").string());
  const Outcome second = run_program_in(first.dir(), TALAX_BINARY, "", complete());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.diag, "talax: cannot start: another run of talax is writing in this directory\n");
  EXPECT_EQ(second.screen, "");
  EXPECT_EQ(second.mainf, kOldMain);
  EXPECT_EQ(second.echo, echo_before);
  EXPECT_EQ(first.close_and_wait(), 1);
  // The lock goes with the run.
  const Outcome after = run_program_in(first.dir(), TALAX_BINARY, "", complete());
  EXPECT_EQ(after.status, 0) << after.diag;
}

// A link to a regular file is followed: the file it points to gets the new
// program or log, its mode kept, and the link stays.
TEST(HostileFiles, LinksToFilesAreFollowedAndStay) {
  RunDir d;
  fs::create_directory(d / "kept");
  write_file((d / "kept" / "program.f").string(), kOldMain);
  write_file((d / "kept" / "answers.log").string(), "old answers\n");
  fs::permissions(d / "kept" / "program.f", fs::perms(0640));
  fs::create_symlink("kept/program.f", d / "main.f");
  fs::create_symlink(fs::absolute(d / "kept" / "answers.log"), d / "echo.out");
  const Outcome o = d.run(complete());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_TRUE(fs::is_symlink(d / "main.f"));
  EXPECT_TRUE(fs::is_symlink(d / "echo.out"));
  EXPECT_NE(read_file((d / "kept" / "program.f").string()), kOldMain);
  EXPECT_EQ(read_file((d / "kept" / "program.f").string()), run(complete()).mainf);
  EXPECT_EQ(read_file((d / "kept" / "answers.log").string()), run(complete()).echo);
  EXPECT_EQ(mode_of(d / "kept" / "program.f"), 0640u);
  for (const auto& e : fs::directory_iterator(d / "kept")) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "program.f" || name == "answers.log" || name == "answers.log~") << name;
  }
}

// main.f that is no regular file, or a link to one, is refused before the
// dialogue, by name; nothing is put in its place.
TEST(HostileFiles, MainFThatIsNoRegularFileIsRefusedAtOnce) {
  const struct {
    const char* what;
    void (*make)(const fs::path& dir);
    const char* reason;
  } cases[] = {
      {"a FIFO", [](const fs::path& dir) { ::mkfifo((dir / "main.f").c_str(), 0644); }, "not a regular file"},
      {"a link to a FIFO",
       [](const fs::path& dir) {
         ::mkfifo((dir / "pipe").c_str(), 0644);
         fs::create_symlink("pipe", dir / "main.f");
       },
       "not a regular file"},
      {"a link to a directory",
       [](const fs::path& dir) {
         fs::create_directory(dir / "sub");
         fs::create_symlink("sub", dir / "main.f");
       },
       "Is a directory"},
      {"a link loop", [](const fs::path& dir) { fs::create_symlink("main.f", dir / "main.f"); },
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    RunDir d;
    c.make(d.dir.path);
    const Outcome o = d.run(complete());
    EXPECT_EQ(o.status, 1) << c.what;
    EXPECT_EQ(o.diag, std::string("talax: cannot replace main.f: ") + c.reason + "\n") << c.what;
    EXPECT_EQ(o.screen, "") << c.what;
    EXPECT_FALSE(fs::exists(d / "echo.out")) << c.what;
  }
}

TEST(HostileFiles, ANewMainFTakesTheModeOfTheFileItReplacesOrTheUmask) {
  for (const bool earlier : {false, true}) {
    RunDir d;
    if (earlier) {
      write_file((d / "main.f").string(), kOldMain);
      fs::permissions(d / "main.f", fs::perms(0604));
    }
    write_file((d / "stdin.txt").string(), complete());
    const std::string cmd = "cd '" + d.dir.path.string() + "' && umask 027 && '" + TALAX_BINARY +
                            "' < stdin.txt > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(mode_of(d / "main.f"), earlier ? 0604u : 0640u) << earlier;
  }
}

// main.f made a FIFO while the dialogue runs: the new program does not
// take its place.
TEST(HostileFiles, MainFLookedAtAgainBeforeItIsReplaced) {
  Piped p([](const fs::path& dir) { write_file((dir / "main.f").string(), kOldMain); });
  ASSERT_TRUE(p.await("|---- Enter yes or no\n")) << p.screen();
  fs::remove(p.dir() / "main.f");
  ASSERT_EQ(::mkfifo((p.dir() / "main.f").c_str(), 0644), 0);
  for (const std::string& line : lines_of(complete())) p.answer(line);
  EXPECT_EQ(p.close_and_wait(), 1);
  EXPECT_TRUE(fs::is_fifo(p.dir() / "main.f"));
}

// In a sticky directory only the file's owner, the directory's owner and
// root may replace a file; the check runs before the dialogue.
TEST(HostileFiles, StickyDirectoryRule) {
  const unsigned sticky = 01777, plain = 0777;
  const struct {
    unsigned mode, directory_owner, file_owner, user;
    bool forbids;
  } cases[] = {
      {sticky, 1, 2, 3, true},  {sticky, 1, 3, 3, false}, {sticky, 3, 2, 3, false},
      {sticky, 1, 2, 0, false}, {plain, 1, 2, 3, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sticky_forbids(c.mode, c.directory_owner, c.file_owner, c.user), c.forbids)
        << c.mode << " " << c.directory_owner << " " << c.file_owner << " " << c.user;
  }
}

// The catalogue and the replay file are regular files: a FIFO, a device or
// a directory is named with the reason at once, never waited on or read
// without end.
TEST(HostileFiles, CatalogueAndReplayFileMustBeRegularFiles) {
  const struct {
    const char* what;
    void (*make)(const fs::path& file);
    const char* reason;
  } kinds[] = {
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"a directory", [](const fs::path& f) { fs::create_directory(f); }, "Is a directory"},
  };
  const Outcome plain = RunDir().run("n\n0\n");
  for (const auto& k : kinds) {
    RunDir catalogue;
    fs::remove(catalogue / "TALAX.SEQ");
    k.make(catalogue / "TALAX.SEQ");
    const Outcome c = catalogue.run(complete());
    EXPECT_EQ(c.status, 1) << k.what;
    EXPECT_EQ(c.diag, std::string("talax: cannot open the message catalogue TALAX.SEQ: ") + k.reason + "\n") << k.what;
    EXPECT_FALSE(fs::exists(catalogue / "main.f")) << k.what;

    RunDir replay;
    k.make(replay / "talax.in");
    const Outcome r = replay.run("#\nn\n0\n");
    EXPECT_EQ(r.diag.substr(0, r.diag.find('\n') + 1), std::string("talax: cannot read talax.in: ") + k.reason + "\n")
        << k.what;
    EXPECT_EQ(r.screen, plain.screen) << k.what;  // the terminal goes on
  }
}

// Starts the binary in `dir` with standard input from `input`, the screen
// and errors in screen.txt.
pid_t start(const fs::path& dir, const std::string& input) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int in = ::open(input.c_str(), O_RDONLY), out = ::open("screen.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(out, 2);
    ::execl(TALAX_BINARY, TALAX_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

struct Ended {
  int status = -1;  // the exit status, -1 when killed
  long max_rss = 0;  // kB
};

Ended wait_for(pid_t pid) {
  int status = 0;
  rusage use{};
  Ended e;
  if (::wait4(pid, &status, 0, &use) != pid) return e;
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  e.max_rss = use.ru_maxrss;
  return e;
}

// The memory of a short run, the measure of the others: an input that took
// memory by its size would take 32 MiB more.
long short_run_rss() {
  RunDir d;
  write_file((d / "stdin.txt").string(), complete());
  return wait_for(start(d.dir.path, "stdin.txt")).max_rss;
}

// A line longer than any answer is read to its end and refused; the run
// goes on, and echo.out does not hold it.
TEST(HostileFiles, AnEndlessLineIsReadInBoundedMemory) {
  RunDir d;
  {  // gone before the fork, whose pages count for the child until it starts the program
    std::string line(std::size_t{64} << 20, 'y');  // 64 MiB
    line += '\n';
    write_file((d / "talax.in").string(), line);
    write_file((d / "stdin.txt").string(), line.append("#\n").append(complete()));
  }
  const Ended e = wait_for(start(d.dir.path, "stdin.txt"));
  const std::string screen = read_file((d / "screen.txt").string());
  EXPECT_EQ(e.status, 0) << screen.substr(0, 2000);
  EXPECT_LT(e.max_rss, short_run_rss() + (32L << 10));
  EXPECT_NE(screen.find("|     a line of more than 65536 characters is not taken"), std::string::npos);
  EXPECT_EQ(read_file((d / "echo.out").string()), run(complete()).echo);
}

// Standard input that never ends a line: the run reads it in bounded
// memory until a signal ends it.
TEST(HostileFiles, StandardInputFromDevZero) {
  RunDir d;
  write_file((d / "main.f").string(), kOldMain);
  const pid_t pid = start(d.dir.path, "/dev/zero");
  // Once it has read far more than the longest line it keeps.
  const std::string io = "/proc/" + std::to_string(pid) + "/io";
  for (long long read = 0; read < (128LL << 20);) {
    pollfd none{};
    ::poll(&none, 0, 5);
    std::ifstream in(io);
    for (std::string key; in >> key;) {
      if (key == "rchar:") in >> read;
    }
    ASSERT_TRUE(fs::exists(io)) << "the run ended by itself";
  }
  ::kill(pid, SIGTERM);
  const Ended e = wait_for(pid);
  EXPECT_EQ(e.status, 128 + SIGTERM);
  EXPECT_LT(e.max_rss, short_run_rss() + (32L << 10));
  EXPECT_EQ(read_file((d / "main.f").string()), kOldMain);
}

}  // namespace
}  // namespace talax::testing
