#include "dialogue/session.h"

namespace talax {

Session::Session(std::istream& terminal_, std::ostream& screen_, std::ostream& log_, std::ostream& head,
                 std::function<std::unique_ptr<std::istream>()> open_replay_)
    : Output(head), terminal(terminal_), screen(screen_), log(log_), open_replay(std::move(open_replay_)) {}

}  // namespace talax
