// Nothing lost, no failure reported as success: a run that cannot start
// changes no file; a run that ends early (end of input, a signal, a failed
// write of any output) leaves the earlier main.f as it was, keeps every
// answer given in echo.out, says that main.f was not written and exits with
// a non-zero status. In-process on a disk that fails on demand, and through
// the binary in a temporary directory.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/entry.h"
#include "output/disk.h"
#include "output/streams.h"
#include "tests/support/harness.h"
#include "tests/support/piped.h"
#include "tests/support/unit_session.h"
#include "tests/support/virtual_disk.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;
using unit::pad;

// A whole 0D dialogue: steady-state, one linear equation.
const std::vector<std::string> kComplete = {"n", "0", "y", "", "", "n", "1", "y",
                                            "1", "U", "0", "n", "1.0 - U", "", "0", "n"};
const std::string kOldMain = "      old main.f, kept\n";
const std::string kOldEcho = "old echo.out, kept\n";

// The log of the first `n` answers of kComplete, each in the columns its
// prompt reads.
std::string echo_of(std::size_t n) {
  static const int widths[] = {3, 72, 3, 65, 7, 3, 72, 3, 72, 4, 72, 3, 65, 65, 72, 3};
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += pad(kComplete[i], widths[i]) + "\n";
  return out;
}

// ---- In-process, on a disk that fails on demand ----

struct DiskRun {
  int status = 0;
  std::string screen, diag;
};

DiskRun run_on(VirtualDisk& disk, const std::string& terminal,
               const std::string& catalogue = fixture_catalogue()) {
  std::istringstream in(terminal);
  std::ostringstream screen, diag;
  Console console{in, screen, diag, [] { return std::unique_ptr<std::istream>(); }};
  DiskRun r;
  r.status = run_program(disk, console, {std::make_unique<std::istringstream>(catalogue), "TALAX.SEQ"});
  r.screen = screen.str();
  r.diag = diag.str();
  return r;
}

VirtualDisk earlier_run() {
  VirtualDisk disk;
  disk.files["main.f"] = kOldMain;
  disk.files["echo.out"] = kOldEcho;
  return disk;
}

TEST(Outputs, CompleteRunPutsMainFInPlaceAndLeavesNoOtherFile) {
  VirtualDisk disk = earlier_run();
  const DiskRun r = run_on(disk, script(kComplete));
  ASSERT_EQ(r.status, 0) << r.diag;
  EXPECT_EQ(r.diag, "");
  EXPECT_EQ(disk.files["main.f"], run(script(kComplete)).mainf);
  EXPECT_EQ(disk.files["echo.out"], echo_of(kComplete.size()));
  EXPECT_EQ(disk.files["echo.out~"], kOldEcho);  // the log of the run before
  EXPECT_EQ(disk.files.size(), 3u);  // the new file became main.f
  EXPECT_EQ(disk.scratch_files, 0);  // a small program stays in memory
}

struct FaultCase {
  const char* what;
  std::function<void(VirtualDisk&)> fault;
  std::string reason;  // in the diagnostic
  bool echo_kept;      // echo.out is as the earlier run left it, else it is echo.out~
};

TEST(Outputs, AFailedFileLeavesTheEarlierMainFAndSaysSo) {
  // The bytes a complete run writes, to fill the disk at chosen places.
  VirtualDisk sizing;
  ASSERT_EQ(run_on(sizing, script(kComplete)).status, 0);
  const std::size_t total = sizing.files["main.f"].size() + sizing.files["echo.out"].size();
  const FaultCase cases[] = {
      {"main.f may not be written", [](VirtualDisk& d) { d.refused["main.f"] = "Permission denied"; },
       "main.f: Permission denied", true},
      {"main.f is a directory", [](VirtualDisk& d) { d.refused["main.f"] = "Is a directory"; },
       "main.f: Is a directory", true},
      {"the directory may not be written", [](VirtualDisk& d) { d.refused[".main.f.new"] = "Permission denied"; },
       "Permission denied", true},
      {"echo.out may not be written", [](VirtualDisk& d) { d.refused["echo.out"] = "Permission denied"; },
       "echo.out: Permission denied", true},
      {"the disk is full from the start", [](VirtualDisk& d) { d.space = 0; }, "No space left on device", false},
      {"the disk fills at the last byte", [&](VirtualDisk& d) { d.space = total - 1; }, "No space left on device",
       false},
      {"a close fails", [](VirtualDisk& d) { d.close_failure = "Input/output error"; }, "Input/output error", false},
      {"echo.out cannot be kept", [](VirtualDisk& d) { d.rename_failure = "Device or resource busy"; },
       "cannot keep the last echo.out as echo.out~: Device or resource busy", true},
      {"the rename fails",
       [](VirtualDisk& d) {
         d.files.erase("echo.out");  // no log to keep: the rename into main.f is the first
         d.rename_failure = "Device or resource busy";
       },
       "Device or resource busy", false},
  };
  for (const auto& c : cases) {
    VirtualDisk disk = earlier_run();
    c.fault(disk);
    const bool log_moved = !c.echo_kept && disk.files.count("echo.out") != 0;
    const DiskRun r = run_on(disk, script(kComplete));
    EXPECT_NE(r.status, 0) << c.what;
    EXPECT_EQ(disk.files["main.f"], kOldMain) << c.what;
    if (c.echo_kept) {
      EXPECT_EQ(disk.files["echo.out"], kOldEcho) << c.what;
    }
    if (log_moved) {
      EXPECT_EQ(disk.files["echo.out~"], kOldEcho) << c.what;
    }
    EXPECT_EQ(disk.files.size(), log_moved ? 3u : 2u) << c.what << ": a new file was left behind";
    EXPECT_EQ(disk.renames, log_moved ? 1 : 0) << c.what;
    EXPECT_NE(r.diag.find(c.reason), std::string::npos) << c.what << ": " << r.diag;
    if (c.echo_kept) {
      EXPECT_EQ(r.screen, "") << c.what << ": a run that cannot start asks nothing";
    } else {
      EXPECT_NE(r.diag.find("main.f was not written"), std::string::npos) << c.what << ": " << r.diag;
    }
  }
}

// A large program: 0D, steady-state, n nonlinear equations with every entry
// of the Jacobian typed.
std::string nonlinear_0d(int n) {
  std::vector<std::string> a = {"n", "0", "y", "", "", "n", "1", "n", "", std::to_string(n)};
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, "ABCDEFGHOPQRSUVWXYZ"[i / 10]) + "q" + std::to_string(i % 10));
  a.insert(a.end(), names.begin(), names.end());
  a.insert(a.end(), {"n", "0", "n"});
  for (int i = 0; i < n; ++i) a.push_back(names[i] + "**2 - 1.0");
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < n; ++k) a.push_back(i == k ? "2.0*" + names[i] : "0.0");
  }
  for (int i = 0; i < n; ++i) a.push_back("1.0");
  a.push_back("n");
  for (int i = 0; i < n; ++i) a.push_back("");
  a.insert(a.end(), {"0", "n"});
  return script(a);
}

TEST(Outputs, LargeProgramSpillsToScratchFilesWithTheSameBytes) {
  const std::string terminal = nonlinear_0d(99);
  const Outcome in_memory = run(terminal);
  ASSERT_EQ(in_memory.status, 0) << in_memory.diag;
  ASSERT_GT(in_memory.mainf.size(), Streams::kBound);
  VirtualDisk disk;
  ASSERT_EQ(run_on(disk, terminal).status, 0);
  EXPECT_GT(disk.scratch_files, 0);
  EXPECT_TRUE(disk.files["main.f"] == in_memory.mainf);

  // A full disk while spilling is a failed write like any other.
  VirtualDisk full = earlier_run();
  full.space = Streams::kBound;
  const DiskRun r = run_on(full, terminal);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(full.files["main.f"], kOldMain);
  EXPECT_NE(r.diag.find("No space left on device"), std::string::npos) << r.diag;
}

TEST(Outputs, SpilledStreamsReadBackForTheTests) {
  VirtualDisk disk;
  unit::Rig r;
  r.s.out.streams.spill_to([&](std::string& why) { return disk.scratch("main.f", why); }, 100);
  r.s.out.streams.select(Stream::routines);
  std::vector<std::string> written;
  for (int i = 0; i < 50; ++i) {
    written.push_back("      x" + std::to_string(i) + " = " + std::to_string(i));
    r.s.out.streams.put(written.back());
  }
  EXPECT_EQ(disk.scratch_files, 1);
  // Kept in the form main.f holds them.
  for (auto& l : written) l = pad(l, 79);
  EXPECT_EQ(r.routines(), written);
  EXPECT_TRUE(r.body().empty());
}

// ---- Through the binary, in a temporary directory ----

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

// A directory where an earlier run left main.f and echo.out.
class RunDir {
 public:
  explicit RunDir(const std::string& catalogue = fixture_catalogue()) {
    static int counter = 0;
    dir_ = fs::temp_directory_path() / ("talax-outputs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write_file(dir_ / "TALAX.SEQ", catalogue);
    write_file(dir_ / "main.f", kOldMain);
    write_file(dir_ / "echo.out", kOldEcho);
  }
  ~RunDir() {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  const fs::path& path() const { return dir_; }

  // Runs the binary on `terminal` with the shell's redirections of
  // standard output and error (`redirect`); gives the exit status.
  int run(const std::string& terminal, const std::string& redirect = "> screen.txt 2> diag.txt") {
    write_file(dir_ / "stdin.txt", terminal);
    const std::string cmd = "cd '" + dir_.string() + "' && '" + TALAX_BINARY + "' < stdin.txt " + redirect;
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string file(const std::string& name) const { return read_file(dir_ / name); }
  // Files other than those the test and the earlier run put there.
  std::vector<std::string> strays() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      if (n != "TALAX.SEQ" && n != "main.f" && n != "echo.out" && n != "stdin.txt" && n != "screen.txt" &&
          n != "diag.txt" && n != "talax.in" && n != "echo.out~") {
        out.push_back(n);
      }
    }
    return out;
  }

 private:
  fs::path dir_;
};

TEST(OutputsBinary, CompleteRunReplacesMainF) {
  RunDir d;
  ASSERT_EQ(d.run(script(kComplete)), 0) << d.file("diag.txt");
  EXPECT_EQ(d.file("main.f"), run(script(kComplete)).mainf);
  EXPECT_EQ(d.file("echo.out"), echo_of(kComplete.size()));
  EXPECT_TRUE(d.strays().empty());
  EXPECT_EQ(d.file("diag.txt"), "");
}

TEST(OutputsBinary, LargeProgramThroughTheScratchFileOfTheSystem) {
  // The routines spill into a scratch file in the directory and are read
  // back: main.f is byte for byte the program held in memory.
  const std::string terminal = nonlinear_0d(99);
  const Outcome in_memory = run(terminal);
  ASSERT_EQ(in_memory.status, 0) << in_memory.diag;
  ASSERT_GT(in_memory.mainf.size(), 2 * Streams::kBound);
  RunDir d;
  ASSERT_EQ(d.run(terminal), 0) << d.file("diag.txt");
  EXPECT_TRUE(d.file("main.f") == in_memory.mainf);
  EXPECT_TRUE(d.strays().empty());
}

TEST(OutputsBinary, ScratchFileOfTheSystemGivesBackWhatWasWritten) {
  // Read back through windows of a few megabytes: sizes across several, an
  // odd end, and nothing at all.
  RunDir d;
  const auto disk = system_disk();
  for (const std::size_t size : {std::size_t{0}, std::size_t{123}, (std::size_t{9} << 20) + 4097}) {
    std::string reason;
    auto scratch = disk->scratch((d.path() / "main.f").string(), reason);
    ASSERT_TRUE(scratch) << reason;
    std::string written;
    for (std::size_t i = 0; written.size() < size; ++i) {
      const std::string piece = std::to_string(i) + std::string(i % 997, 'a' + static_cast<char>(i % 26)) + "\n";
      written += piece.substr(0, size - written.size());
    }
    for (std::size_t at = 0; at < written.size(); at += 700000) {
      ASSERT_EQ(scratch->write(std::string_view(written).substr(at, 700000)), "");
    }
    std::string read;
    ASSERT_EQ(scratch->read_back([&](std::string_view piece) { read.append(piece); }), "");
    EXPECT_EQ(read.size(), size);
    EXPECT_TRUE(read == written) << size;
  }
  EXPECT_TRUE(d.strays().empty());  // a scratch file has no name
}

TEST(OutputsBinary, MainFADirectory) {
  RunDir d;
  fs::remove(d.path() / "main.f");
  fs::create_directory(d.path() / "main.f");
  write_file(d.path() / "main.f" / "inside", "kept");
  EXPECT_NE(d.run(script(kComplete)), 0);
  EXPECT_EQ(read_file(d.path() / "main.f" / "inside"), "kept");
  EXPECT_EQ(d.file("echo.out"), kOldEcho);  // the run could not start
  EXPECT_NE(d.file("diag.txt").find("main.f: Is a directory"), std::string::npos) << d.file("diag.txt");
  EXPECT_TRUE(d.strays().empty());
}

TEST(OutputsBinary, ReadOnlyDirectoryAndMainF) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes where permissions forbid it; the in-process disk covers this";
  for (const bool whole_directory : {true, false}) {
    RunDir d;
    fs::permissions(whole_directory ? d.path() : d.path() / "main.f",
                    whole_directory ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);
    EXPECT_NE(d.run(script(kComplete), "> /dev/null 2> /dev/null"), 0) << whole_directory;
    EXPECT_EQ(d.file("main.f"), kOldMain) << whole_directory;
    EXPECT_EQ(d.file("echo.out"), kOldEcho) << whole_directory;
    EXPECT_TRUE(d.strays().empty()) << whole_directory;
  }
}

TEST(OutputsBinary, FullDevice) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  {  // echo.out on the full device
    RunDir d;
    fs::remove(d.path() / "echo.out");
    fs::create_symlink("/dev/full", d.path() / "echo.out");
    EXPECT_NE(d.run(script(kComplete)), 0);
    EXPECT_EQ(d.file("main.f"), kOldMain);
    EXPECT_NE(d.file("diag.txt").find("cannot write echo.out: No space left on device"), std::string::npos)
        << d.file("diag.txt");
    EXPECT_NE(d.file("diag.txt").find("main.f was not written"), std::string::npos);
    EXPECT_EQ(lines_of(d.file("diag.txt")).size(), 1u) << d.file("diag.txt");
    EXPECT_TRUE(d.strays().empty());
  }
  {  // the screen on the full device
    RunDir d;
    EXPECT_NE(d.run(script(kComplete), "> /dev/full 2> diag.txt"), 0);
    EXPECT_EQ(d.file("main.f"), kOldMain);
    EXPECT_NE(d.file("diag.txt").find("cannot write standard output: No space left on device"), std::string::npos)
        << d.file("diag.txt");
    EXPECT_EQ(d.file("echo.out"), "");  // the first prompt failed: no answer was given
    EXPECT_EQ(lines_of(d.file("diag.txt")).size(), 1u) << d.file("diag.txt");
    EXPECT_TRUE(d.strays().empty());
  }
}

// Starts the binary in `d` on its stdin.txt, with standard output on `out`
// (closed here) and errors in diag.txt; `in_child` runs before the start.
pid_t start_in(const RunDir& d, int out, const std::function<void()>& in_child) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(d.path().c_str()) != 0) ::_exit(127);
    const int in = ::open("stdin.txt", O_RDONLY), err = ::open("diag.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
    ::close(out);
    in_child();
    ::execl(TALAX_BINARY, TALAX_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out);
  return pid;
}

// A write over the file size limit fails like any failed write: one line,
// and echo.out cut back to its last whole line.
TEST(OutputsBinary, FileSizeLimit) {
  // Refused answers fill echo.out past the 64 KiB limit; main.f stays below.
  std::vector<std::string> typed = kComplete;
  typed.insert(typed.begin() + 1, 1200, "x");
  RunDir d;
  write_file(d.path() / "stdin.txt", script(typed));
  const pid_t pid = start_in(d, ::open("/dev/null", O_WRONLY), [] {
    const rlimit limit{64 << 10, 64 << 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(d.file("diag.txt"), "talax: cannot write echo.out: File too large; main.f was not written\n");
  EXPECT_EQ(d.file("main.f"), kOldMain);
  const std::string echo = d.file("echo.out");
  EXPECT_GT(echo.size(), 60000u);
  std::string whole_lines = "n  \n";
  while (whole_lines.size() < echo.size()) whole_lines += pad("x", 72) + "\n";
  EXPECT_TRUE(echo == whole_lines) << "echo.out ends inside a line";
  EXPECT_TRUE(d.strays().empty());
}

TEST(OutputsBinary, ClosedStandardDescriptors) {
  {  // output closed: the screen goes nowhere, and echo.out holds only answers
    RunDir d;
    EXPECT_EQ(d.run(script(kComplete), ">&- 2> diag.txt"), 0) << d.file("diag.txt");
    EXPECT_EQ(d.file("echo.out"), echo_of(kComplete.size()));
    EXPECT_EQ(d.file("main.f"), run(script(kComplete)).mainf);
  }
  {  // error closed, and the run ends early: the diagnostic lands in no file
    RunDir d;
    EXPECT_NE(d.run(script({"n", "0", "y"}), "> screen.txt 2>&-"), 0);
    EXPECT_EQ(d.file("main.f"), kOldMain);
    EXPECT_EQ(d.file("echo.out"), echo_of(3));
  }
  {  // input closed: the run ends at the first question
    RunDir d;
    write_file(d.path() / "stdin.txt", "");
    const std::string cmd = "cd '" + d.path().string() + "' && '" + TALAX_BINARY + "' <&- > screen.txt 2> diag.txt";
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) != 0);
    EXPECT_EQ(d.file("main.f"), kOldMain);
    EXPECT_EQ(d.file("echo.out"), "");
    EXPECT_NE(d.file("diag.txt").find("main.f was not written"), std::string::npos) << d.file("diag.txt");
  }
}

TEST(OutputsBinary, BrokenPipe) {
  RunDir d;
  write_file(d.path() / "stdin.txt", script(kComplete));
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  ::close(p[0]);  // nobody reads the screen
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(d.path().c_str()) != 0) ::_exit(127);
    const int in = ::open("stdin.txt", O_RDONLY), err = ::open("diag.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0), ::dup2(p[1], 1), ::dup2(err, 2);
    ::signal(SIGPIPE, SIG_DFL);
    ::execl(TALAX_BINARY, TALAX_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(p[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_EQ(d.file("main.f"), kOldMain);
  EXPECT_EQ(d.file("echo.out"), "");  // the first prompt failed: no answer was given
  EXPECT_NE(d.file("diag.txt").find("cannot write standard output: Broken pipe"), std::string::npos)
      << d.file("diag.txt");
  EXPECT_TRUE(d.strays().empty());
}

// The prompts of kComplete, in order: each answer is typed once its prompt
// has arrived.
const std::string kYesNo = "|---- Enter yes or no\n";
const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|\n";
std::string range(int lo, int hi) {
  return pad("|---- Enter an integer value in the range " + std::to_string(lo) + " to " + std::to_string(hi), 66) + "\n";
}
const std::vector<std::string> kPrompts = {
    kYesNo,      range(0, 3), kYesNo, kExpression, " Parameter name = (type blank line to terminate)\n",
    kYesNo,      range(1, 3), kYesNo, range(1, 99), " U1 =\n",
    range(0, 20), kYesNo,     kExpression, kExpression, range(0, 1), kYesNo};

TEST(OutputsBinary, SignalInTheMiddleOfADialogue) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    Piped p([](const fs::path& dir) {
      write_file(dir / "main.f", kOldMain);
      write_file(dir / "echo.out", kOldEcho);
    });
    const std::size_t given = 9;  // up to the number of equations
    for (std::size_t i = 0; i < given; ++i) {
      ASSERT_TRUE(p.await(kPrompts[i])) << i << ": " << p.screen();
      p.answer(kComplete[i]);
    }
    ASSERT_TRUE(p.await(kPrompts[given])) << p.screen();
    EXPECT_EQ(p.signal_and_wait(sig), 128 + sig);
    EXPECT_EQ(read_file(p.dir() / "main.f"), kOldMain);
    const std::string echo = read_file(p.dir() / "echo.out");
    EXPECT_EQ(echo, echo_of(given)) << sig;
    // echo.out replays the run up to there: the same screen after the "#".
    RunDir again;
    write_file(again.path() / "talax.in", echo);
    EXPECT_NE(again.run("#\n"), 0);
    EXPECT_EQ(again.file("main.f"), kOldMain);
    EXPECT_EQ(again.file("echo.out"), echo);
    int dirents = 0;
    for (const auto& e : fs::directory_iterator(p.dir())) dirents += e.path().filename().string()[0] == '.';
    EXPECT_EQ(dirents, 0) << "the new main.f was left behind";
  }
}

// A screen pipe that nobody reads holds the run in a write: the first
// signal ends it all the same.
TEST(OutputsBinary, SignalWhileTheScreenPipeIsFull) {
  for (const int sig : {SIGINT, SIGHUP}) {
    RunDir d;
    write_file(d.path() / "stdin.txt", nonlinear_0d(60));  // a screen of some 300 kB
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const int room = ::fcntl(p[1], F_GETPIPE_SZ);
    ASSERT_GT(room, 4096);
    const pid_t pid = start_in(d, p[1], [&] { ::close(p[0]); });
    // The pipe full but for the last of its pages: the run waits in a
    // write, or is about to.
    for (int held = 0; held <= room - 4096;) {
      pollfd none{};
      ::poll(&none, 0, 1);
      ASSERT_EQ(::ioctl(p[0], FIONREAD, &held), 0);
    }
    ::kill(pid, sig);
    int status = 0;
    pid_t done = 0;
    for (int waits = 0; waits < 10000 && done == 0; ++waits) {
      pollfd none{};
      ::poll(&none, 0, 1);
      done = ::waitpid(pid, &status, WNOHANG);
    }
    if (done == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ::close(p[0]);
      FAIL() << "the first signal did not end the run";
    }
    ::close(p[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
    EXPECT_EQ(lines_of(d.file("diag.txt")).size(), 1u) << d.file("diag.txt");
    EXPECT_EQ(d.file("main.f"), kOldMain);
    EXPECT_TRUE(d.strays().empty());
  }
}

// A front end on pipes gets every prompt before it must answer, all the way
// to the end, and the program it gets is the one a file of answers gives.
TEST(OutputsBinary, DialogueDrivenAnswerByAnswerThroughPipes) {
  Piped p;
  for (std::size_t i = 0; i < kComplete.size(); ++i) {
    ASSERT_TRUE(p.await(kPrompts[i])) << "answer " << i << ": no prompt \"" << kPrompts[i] << "\"; the screen shows:\n"
                                      << p.screen();
    p.answer(kComplete[i]);
  }
  EXPECT_EQ(p.close_and_wait(), 0);
  const Outcome from_file = run_binary(script(kComplete));
  EXPECT_EQ(read_file(p.dir() / "main.f"), from_file.mainf);
  EXPECT_EQ(read_file(p.dir() / "echo.out"), from_file.echo);
  EXPECT_EQ(p.screen(), from_file.screen);
}

TEST(OutputsBinary, MalformedCataloguesChangeNoFile) {
  const std::string good = fixture_catalogue();
  auto without = [&](const std::string& line) {
    std::string cat = good;
    return cat.erase(cat.find(line), line.size());
  };
  auto replaced = [&](const std::string& line, const std::string& by) {
    std::string cat = good;
    return cat.replace(cat.find(line), line.size(), by);
  };
  std::string too_long;
  for (int i = 0; i < 20000; ++i) too_long += "   1 line\n";
  too_long += " 412\n9999\n";
  const struct {
    const char* what;
    std::string catalogue;
    std::string said;
  } cases[] = {
      {"a number lower than the one before it", replaced("  11 MESSAGE 11\n", "   0 MESSAGE 11\n"),
       "line 11: message number 0 is lower than 10"},
      {"a number that comes back", replaced("  11 MESSAGE 11\n", "  11 MESSAGE 11\n  10 again\n"),
       "line 12: message 10 comes back after message 11"},
      {"no placeholder after message 411", without(" 412\n"), "line 412: no placeholder number follows message 411"},
      {"the placeholder is message 411 itself", without(" 412\n").replace(good.find(" 411 MESSAGE 411\n"), 17, " 411\n"),
       "no placeholder number follows message 411"},
      {"more lines than the store holds", too_long, "line 20001: more lines than the message store holds"},
  };
  for (const auto& c : cases) {
    RunDir d(c.catalogue);
    EXPECT_NE(d.run(script(kComplete)), 0) << c.what;
    const std::string diag = d.file("diag.txt");
    EXPECT_NE(diag.find("TALAX.SEQ: " + c.said.substr(0, c.said.find(':') + 1)), std::string::npos)
        << c.what << ": " << diag;
    EXPECT_NE(diag.find(c.said), std::string::npos) << c.what << ": " << diag;
    EXPECT_EQ(d.file("main.f"), kOldMain) << c.what;
    EXPECT_EQ(d.file("echo.out"), kOldEcho) << c.what;
    EXPECT_EQ(d.file("screen.txt"), "") << c.what;
  }
  // The shipped catalogue passes.
  RunDir shipped(read_file(fs::path(TALAX_SOURCE_DIR) / "TALAX.SEQ"));
  shipped.run("n\n");
  EXPECT_EQ(shipped.file("diag.txt").find("TALAX.SEQ"), std::string::npos) << shipped.file("diag.txt");
}

TEST(OutputsBinary, HashWithoutAReadableReplayFileSaysWhy) {
  const std::vector<std::string> typed = {"n", "0", "y"};
  RunDir plain;
  plain.run(script(typed));
  for (const bool directory : {false, true}) {
    RunDir d;
    if (directory) fs::create_directory(d.path() / "talax.in");
    d.run("#\n" + script(typed));
    EXPECT_NE(d.file("diag.txt").find(std::string("cannot read talax.in: ") +
                                      (directory ? "Is a directory" : "No such file or directory")),
              std::string::npos)
        << d.file("diag.txt");
    EXPECT_EQ(d.file("screen.txt"), plain.file("screen.txt"));
    EXPECT_EQ(d.file("echo.out"), plain.file("echo.out"));
  }
}

TEST(OutputsBinary, EchoReplaysWhateverBytesWereTyped) {
  // A CR in the last column the prompt reads, and elsewhere.
  std::vector<std::string> typed = kComplete;
  typed[0] = "nn\rjunk";             // yes/no reads 3 columns
  typed[2] = "y\r\r";                // a CR at column 2, then the line end's
  typed[12] = pad("1.0 - U", 64) + "\r\r";  // an expression reads 65 columns
  typed[13] = std::string(64, ' ') + "\r\r";
  RunDir first;
  ASSERT_EQ(first.run(script(typed)), 0) << first.file("diag.txt");
  RunDir again;
  write_file(again.path() / "talax.in", first.file("echo.out"));
  ASSERT_EQ(again.run("#\n"), 0) << again.file("diag.txt");
  EXPECT_EQ(again.file("echo.out"), first.file("echo.out"));
  EXPECT_EQ(again.file("main.f"), first.file("main.f"));
  EXPECT_EQ(fortran_problems(first.file("main.f")), "");
}

}  // namespace
}  // namespace talax::testing
