// The program at a terminal, through a pseudo-terminal: answers are edited
// with the arrows and recalled from this run's history when line editing
// is built in, and screen lines arrive without their trailing blanks.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <utmp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/line_editor.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

// The binary on a pseudo-terminal of 80 columns, in `dir`, with TERM set.
// The test keeps the terminal's own end open too, to see its modes.
class PtyRun {
 public:
  PtyRun(const std::string& dir, const char* term) {
    struct winsize ws {};
    ws.ws_col = 80;
    ws.ws_row = 24;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    ::tcgetattr(slave_, &line_mode_);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(master_);
      if (::login_tty(slave_) != 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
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
    if (slave_ >= 0) ::close(slave_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  // Waits until the program edits the line, the terminal out of its line
  // mode: keys typed before would meet the terminal's own line editing,
  // which takes Ctrl-D and Ctrl-R for itself.
  bool wait_editing() {
    for (int guard = 0; guard < 3000; ++guard) {  // a guard against a hang, not a time limit
      struct termios modes {};
      if (::tcgetattr(slave_, &modes) != 0) return false;
      if (!(modes.c_lflag & ICANON)) return true;
      drain(10);
    }
    return false;
  }
  bool started() const { return pid_ > 0; }

  // Stops the program and continues it, the terminal put back in its line
  // mode meanwhile, as a shell does at Ctrl-Z and fg.
  void stop_and_continue() {
    ::kill(pid_, SIGSTOP);
    int st = 0;
    ::waitpid(pid_, &st, WUNTRACED);
    ::tcsetattr(slave_, TCSANOW, &line_mode_);
    ::kill(pid_, SIGCONT);
  }

  // Reads the screen until `text` has appeared in what came since the
  // last wait; false when the program falls silent first.
  bool wait_for(const std::string& text) {
    for (;;) {
      if (screen_.find(text, mark_) != std::string::npos) {
        mark_ = screen_.size();
        return true;
      }
      if (!drain(30000)) return false;  // a guard against a hang, not a time limit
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
  // Takes what the screen shows within `ms`; false when nothing came.
  bool drain(int ms) {
    struct pollfd p {master_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    screen_.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1, slave_ = -1;
  struct termios line_mode_ {};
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

// Keys typed at the yes/no question, one answer each, and the line each
// logs (three columns): every one is refused and asked again.
struct Keys {
  std::string typed;
  std::string logged;
};
const Keys kEdits[] = {
    {"ab" + kLeft + "X\r", "aXb"},
    {kUp + "\r", "aXb"},                          // the answer before, recalled
    {"b\x1b[Ha\x1b[Fc\r", "abc"},                 // Home and End
    {"b\x1b[1~a\x1b[4~c\r", "abc"},               // the other Home and End
    {"abc" + kLeft + kLeft + "\x1b[3~\r", "ac "},  // Delete
    {"\x12" "aX\r", "aXb"},                        // Ctrl-R finds an earlier answer
};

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
  std::string log;
  // The line is edited right below the prompt, with no prompt of its own.
  ASSERT_TRUE(t.wait_editing()) << t.screen();
  t.type("Q");
  ASSERT_TRUE(t.wait_for("Q")) << t.screen();
  EXPECT_NE(t.screen().find(kYesNo + "\r\nQ"), std::string::npos) << t.screen();
  t.type("\b");
  for (const Keys& k : kEdits) {
    ASSERT_TRUE(t.wait_editing()) << t.screen();
    t.type(k.typed);
    ASSERT_TRUE(t.wait_for(kWhat)) << k.logged << "\n" << t.screen();
    log += k.logged + "\n";
  }
  ASSERT_TRUE(t.wait_editing()) << t.screen();
  // The editor shows no prompt of its own before an answer.
  EXPECT_EQ(t.screen().find("\n?"), std::string::npos) << t.screen();
  t.type("\x04");  // Ctrl-D on an empty line: the input ends
  EXPECT_EQ(t.status(), 1);
  EXPECT_EQ(read_file((c.dir.path / "echo.out").string()), log);
}

// After a stop and a continue the line is edited again, not read in the
// terminal's line mode.
TEST(LineEditing, EditingGoesOnAfterAStop) {
  if (!line_editing_built_in()) GTEST_SKIP() << "built without libedit";
  const Catalogued c;
  PtyRun t(c.dir.path.string(), "xterm");
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for(kYesNo)) << t.screen();
  ASSERT_TRUE(t.wait_editing()) << t.screen();
  t.type("ab");
  ASSERT_TRUE(t.wait_for("ab")) << t.screen();
  t.stop_and_continue();
  ASSERT_TRUE(t.wait_editing()) << t.screen();
  t.type(kLeft + "X\r");
  ASSERT_TRUE(t.wait_for(kWhat)) << t.screen();
  ASSERT_TRUE(t.wait_editing()) << t.screen();
  t.type("\x04");
  EXPECT_EQ(t.status(), 1);
  EXPECT_EQ(read_file((c.dir.path / "echo.out").string()), "aXb\n");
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
