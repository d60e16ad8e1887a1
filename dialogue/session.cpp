#include "dialogue/session.h"

namespace talax {

Session::Session(std::istream& terminal_, std::ostream& screen_, std::ostream& log_, std::ostream& head,
                 std::function<std::unique_ptr<std::istream>()> open_replay_)
    : terminal(terminal_), screen(screen_), log(log_), open_replay(std::move(open_replay_)), streams(head) {}

std::string Session::lib(std::string_view fixed) const {
  std::string out(fixed);
  if (dbl) return out;
  for (auto at = out.find("dqsv"); at != std::string::npos; at = out.find("dqsv", at + 4)) out[at] = ' ';
  return out;
}

}  // namespace talax
