#include "dialogue/session.h"

namespace talax {

Session::Session(std::istream& terminal_, std::ostream& screen_, std::ostream& log_, std::ostream& head,
                 std::function<std::unique_ptr<std::istream>()> open_replay_)
    : Output(head), screen(screen_), input{terminal_, log_, std::move(open_replay_)} {}

}  // namespace talax
