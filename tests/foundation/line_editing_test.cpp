// The program at a terminal, through a pseudo-terminal: answers are edited
// with the arrows and recalled from this run's history when line editing
// is built in, and screen lines arrive without their trailing blanks.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/line_editor.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

// The binary on a pseudo-terminal of 80 columns, in `dir`, with TERM set.
class PtyRun {
 public:
  PtyRun(const std::string& dir, const char* term) {
    struct winsize ws {};
    ws.ws_col = 80;
    ws.ws_row = 24;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(126);
      ::setenv("TERM", term, 1);
      ::execl(TALAX_BINARY, TALAX_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PtyRun() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool started() const { return pid_ > 0; }

  // Reads the screen until `text` has appeared in what came since the
  // last wait; false when the program ends or falls silent first.
  bool wait_for(const std::string& text) {
    for (;;) {
      if (screen_.find(text, mark_) != std::string::npos) {
        mark_ = screen_.size();
        return true;
      }
      struct pollfd p {master_, POLLIN, 0};
      if (::poll(&p, 1, 30000) <= 0) return false;  // a guard against a hang, not a time limit
      char buf[4096];
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return false;
      screen_.append(buf, static_cast<std::size_t>(n));
    }
  }

  void type(const std::string& keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }

  int status() {
    int st = 0;
    ::waitpid(pid_, &st, 0);
    reaped_ = true;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }

  const std::string& screen() const { return screen_; }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::string screen_;
  std::size_t mark_ = 0;
};

struct Catalogued {
  Catalogued() {
    write_file((dir.path / "TALAX.SEQ").string(), read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ"));
  }
  TempDir dir;
};

const std::string kLeft = "\x1b[D", kUp = "\x1b[A";
const std::string kYesNo = "Enter yes or no", kWhat = "What?";

TEST(LineEditing, EditsAndRecallsAnswersAtATerminal) {
  if (!line_editing_built_in()) GTEST_SKIP() << "built without libedit";
  const Catalogued c;
  PtyRun t(c.dir.path.string(), "xterm");
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for(kYesNo)) << t.screen();
  // The first lines of the catalogue are padded to their full width in the
  // file; the terminal gets them without the blanks.
  EXPECT_NE(t.screen().find("   WELCOME."), std::string::npos) << t.screen();
  EXPECT_EQ(t.screen().find(" \r\n"), std::string::npos) << t.screen();
  // The editor shows no prompt of its own before the answer.
  EXPECT_EQ(t.screen().find(kYesNo + "\r\n?"), std::string::npos) << t.screen();
  t.type("ab" + kLeft + "X\r");
  ASSERT_TRUE(t.wait_for(kWhat)) << t.screen();
  t.type(kUp + "\r");  // the answer before, recalled
  ASSERT_TRUE(t.wait_for(kWhat)) << t.screen();
  t.type("\x04");  // Ctrl-D on an empty line: the input ends
  EXPECT_EQ(t.status(), 1);
  EXPECT_EQ(read_file((c.dir.path / "echo.out").string()), "aXb\naXb\n");
}

// A terminal that cannot edit takes the keys as they come, as a pipe would.
TEST(LineEditing, DumbTerminalReadsPlainly) {
  const Catalogued c;
  PtyRun t(c.dir.path.string(), "dumb");
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for(kYesNo)) << t.screen();
  t.type("ab" + kLeft + "X\r");
  ASSERT_TRUE(t.wait_for(kWhat)) << t.screen();
  t.type("\x04");
  EXPECT_EQ(t.status(), 1);
  EXPECT_EQ(read_file((c.dir.path / "echo.out").string()), "ab\x1b\n");
}

}  // namespace
}  // namespace talax::testing
