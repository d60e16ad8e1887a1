// The signals that ask a run to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT) and
// the reads and writes of a descriptor that may wait: such a signal ends
// the wait, whenever it arrives, so the first one ends the run.
#pragma once

#include <csignal>
#include <cstddef>
#include <sys/types.h>

namespace talax {

// Catches the stop signals: the first one is recorded in the flag that
// stop_flag() points to. SIGPIPE and SIGXFSZ are ignored, so that a closed
// pipe and a file over the size limit are failed writes like any other.
void catch_stop_signals();

// The signal that asked the run to stop, 0 while none has.
const volatile std::sig_atomic_t* stop_flag();

// The name of a stop signal for the user: "interrupted (SIGINT)".
const char* stop_signal_text(int sig);

// One read or write of `fd` once it is ready for it. The stop signals are
// held back from the look at the flag to the end of the call, and let in
// only while it waits for the descriptor, so a signal that arrives just
// before the wait is not missed. Gives -1 with errno EINTR when a stop
// signal came first. The call moves at most `n` bytes and no more than a
// pipe takes without waiting.
ssize_t read_when_ready(int fd, void* buf, std::size_t n);
ssize_t write_when_ready(int fd, const void* buf, std::size_t n);

}  // namespace talax
