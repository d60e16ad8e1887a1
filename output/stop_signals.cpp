#include "output/stop_signals.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <unistd.h>

namespace talax {

namespace {

// A signal handler can only set a flag of this kind, so it is the
// process's own.
volatile std::sig_atomic_t stop_signal = 0;

extern "C" void on_stop_signal(int sig) {
  if (stop_signal == 0) stop_signal = sig;
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t stop_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kStopSignals) sigaddset(&set, sig);
  return set;
}

// Waits with the stop signals let in until `fd` is ready for `events`,
// then makes the call `io` with them held back.
template <class Io>
ssize_t when_ready(int fd, short events, Io io) {
  const sigset_t held = stop_set();
  sigset_t open;
  ::pthread_sigmask(SIG_BLOCK, &held, &open);
  ssize_t n = -1;
  int err = EINTR;
  if (stop_signal == 0) {
    pollfd p{fd, events, 0};
    if (::ppoll(&p, 1, nullptr, &open) > 0) {
      // Ready, or an error or hang-up, which the call itself then reports.
      n = io();
    }
    err = errno;
  }
  // A signal held back runs its handler here; the next call sees its flag.
  ::pthread_sigmask(SIG_SETMASK, &open, nullptr);
  errno = err;
  return n;
}

}  // namespace

void catch_stop_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a call that waits returns
  for (const int sig : kStopSignals) sigaction(sig, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

const volatile std::sig_atomic_t* stop_flag() { return &stop_signal; }

const char* stop_signal_text(int sig) {
  switch (sig) {
    case SIGINT: return "interrupted (SIGINT)";
    case SIGTERM: return "terminated (SIGTERM)";
    case SIGHUP: return "hung up (SIGHUP)";
    case SIGQUIT: return "quit (SIGQUIT)";
    default: return "stopped by a signal";
  }
}

ssize_t read_when_ready(int fd, void* buf, std::size_t n) {
  return when_ready(fd, POLLIN, [&] { return ::read(fd, buf, n); });
}

ssize_t write_when_ready(int fd, const void* buf, std::size_t n) {
  // A pipe with room takes PIPE_BUF bytes at least without waiting.
  return when_ready(fd, POLLOUT, [&] { return ::write(fd, buf, n < PIPE_BUF ? n : PIPE_BUF); });
}

}  // namespace talax
