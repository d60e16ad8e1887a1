// A session on string streams for tests that call one dialogue routine
// directly: a scripted terminal, an optional replay file, and the screen,
// log and head stream kept as text.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/session.h"
#include "tests/support/harness.h"

namespace talax::testing::unit {

class Rig {
 public:
  explicit Rig(const std::string& terminal_text = "",
               const std::optional<std::string>& replay_text = std::nullopt)
      : terminal(terminal_text),
        replay(replay_text),
        s(terminal, screen, log, head, [this]() -> std::unique_ptr<std::istream> {
          ++opens;
          if (!replay) return nullptr;
          return std::make_unique<std::istringstream>(*replay);
        }) {}

  // Loads a catalogue text; throws CatalogueError as the loader does.
  void load(const std::string& catalogue) {
    std::istringstream in(catalogue);
    s.catalogue.load(in, "TALAX.SEQ");
  }

  std::vector<std::string> screen_lines() const { return lines_of(screen.str()); }
  // The screen without its added lines (reasons, notes).
  std::vector<std::string> prescribed_lines() const { return lines_of(prescribed(screen.str())); }
  std::vector<std::string> log_lines() const { return lines_of(log.str()); }
  std::vector<std::string> head_lines() const { return lines_of(head.str()); }
  std::vector<std::string> body() { return s.out.streams.body(); }
  std::vector<std::string> routines() { return s.out.streams.routines(); }

  // What is left of the terminal script, unread.
  std::string unread() {
    std::string rest;
    std::getline(terminal, rest, '\0');
    return rest;
  }

  std::istringstream terminal;
  std::ostringstream screen, log, head;
  std::optional<std::string> replay;
  int opens = 0;  // how often the replay file was opened
  Session s;
};

// A catalogue line: the number in 4 columns, the tag and the text.
inline std::string cat_line(int n, char tag, const std::string& text) {
  std::string num = std::to_string(n);
  return std::string(4 - num.size(), ' ') + num + tag + text + "\n";
}

// A text padded with blanks to w columns.
inline std::string pad(const std::string& text, std::size_t w) {
  std::string out = text;
  out.resize(w, ' ');
  return out;
}

}  // namespace talax::testing::unit
