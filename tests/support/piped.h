// The binary on pipes, as a front end drives it: each answer is written only
// once the prompt that asks for it has arrived, so a prompt left in a buffer
// times out.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fixtures/fixture_catalogue.h"

namespace talax::testing {

class Piped {
 public:
  // Starts the binary in a fresh directory that holds the fixture catalogue
  // and whatever `prepare` puts there.
  explicit Piped(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("talax-piped-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "TALAX.SEQ") << fixture_catalogue();
    if (prepare) prepare(dir_);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      ::execl(TALAX_BINARY, TALAX_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Piped() {
    if (to_ >= 0) ::close(to_);
    ::close(from_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(dir_);
  }
  Piped(const Piped&) = delete;
  Piped& operator=(const Piped&) = delete;

  // Waits until `marker` appears after what was awaited before.
  bool await(const std::string& marker, int timeout_ms = 10000) {
    for (;;) {
      const auto at = screen_.find(marker, seen_);
      if (at != std::string::npos) {
        seen_ = at + marker.size();
        return true;
      }
      pollfd p{from_, POLLIN, 0};
      if (::poll(&p, 1, timeout_ms) <= 0) return false;
      char buf[4096];
      const ssize_t got = ::read(from_, buf, sizeof buf);
      if (got <= 0) return false;
      screen_.append(buf, static_cast<std::size_t>(got));
    }
  }
  void answer(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Ends the input and gives the exit status, or -1 when the program did
  // not exit by itself.
  int close_and_wait() {
    ::close(to_);
    to_ = -1;
    return wait();
  }
  // Sends a signal, then waits for the end.
  int signal_and_wait(int sig) {
    ::kill(pid_, sig);
    return wait();
  }
  const std::string& screen() const { return screen_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    // What the program wrote before it ended.
    for (char buf[4096];;) {
      const ssize_t got = ::read(from_, buf, sizeof buf);
      if (got <= 0) break;
      screen_.append(buf, static_cast<std::size_t>(got));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  bool reaped_ = false;
  std::string screen_;
  std::size_t seen_ = 0;
};

}  // namespace talax::testing
