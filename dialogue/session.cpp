/*
 * Binds a run's streams and, before a terminal read, checks for a stop signal, flushes if needed,
 * then reports failed outputs by exception.
 */
#include "dialogue/session.h"

#include "output/file_buf.h"

namespace talax {

Session::Session(std::istream& terminal_, std::ostream& screen_, std::ostream& log_, std::ostream& head,
                 std::function<std::unique_ptr<std::istream>()> open_replay_)
    : out(head), screen(screen_), input{terminal_, log_, std::move(open_replay_)} {}

void Session::before_wait() {
  stop_if_signalled();
  if (!input.answer_buffered || !input.answer_buffered()) {
    screen.flush();
    input.log.flush();
  }
  // Follows the flush, since buffered text may fail only when written out.
  check_outputs();
}

void Session::throw_output_failure() const {
  // Order matters: the first failure with a text is the one thrown.
  for (const std::string& failure : {failure_of(screen, "standard output"), failure_of(input.log, "echo.out"),
                                     failure_of(out.streams.head(), "main.f"), out.streams.failure()}) {
    if (!failure.empty()) throw OutputFailed(failure);
  }
  throw OutputFailed("cannot write");
}

}  // namespace talax
