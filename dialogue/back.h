// Going back. A terminal line "#<" undoes the last line of echo.out, "#<N"
// the last N. The run then begins again on a fresh session, which reads the
// kept lines silently (nothing on the screen, no pause waits), and once
// they are used up stands where the first undone line was asked: it shows
// "|----Back to answer K" and the text that came between answer K-1 and
// answer K, and reads answer K from the terminal.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace talax {

struct Session;

// Thrown by a terminal read of a "#<" line: the number of lines of echo.out
// to undo (more than there are takes the run back to its first question).
struct GoBack {
  std::size_t lines;
};

// The number of lines a terminal line beginning "#<" undoes: 1 for "#<"
// alone, N for "#<N" (blanks around N allowed); nothing when what follows
// is not a positive whole number.
std::optional<std::size_t> lines_to_undo(std::string_view line);

// The reason given for a "#<" line that undoes nothing.
inline constexpr std::string_view kBadBack = "#< goes back one answer, #<N (N = 1, 2, ...) goes back N answers";

// The reason given for a "#<" once the run has logged more than a record
// holds.
inline constexpr std::string_view kTooLongToGoBack =
    "this run has logged more answers than it keeps for going back; copy echo.out to talax.in, "
    "cut it where you want to go on, and start again";

// The lines logged so far, each as typed (its blank padding left out), and
// the number of the line whose reading switched GUI mode on. The record
// holds at most kMost bytes, some twenty times the largest dialogue, so
// that endless input cannot take endless memory; past that it is dropped
// and a back is no longer possible.
class AnswerRecord {
 public:
  static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
  static constexpr std::size_t kMost = std::size_t{16} << 20;

  // One more logged line: the first `n` characters of `line` are all that
  // is not padding.
  void add(const char* line, std::size_t n) {
    ++count_;
    if (dropped_) return;
    if (text_.size() + n + 1 > kMost) return drop();
    text_.append(line, n);
    text_ += '\n';
  }
  std::size_t count() const { return count_; }
  // False once the record has been dropped.
  bool complete() const { return !dropped_; }
  // GUI mode came on while the next line was read (only the first time counts).
  void gui_switched_on() {
    if (gui_from_ == kNever) gui_from_ = count_ + 1;
  }
  std::size_t gui_from() const { return gui_from_; }

  // The first `n` lines alone (all of them when there are fewer), and GUI
  // mode as it was before line n + 1 was read.
  void keep(std::size_t n);
  // The lines, each ended by '\n'.
  const std::string& text() const { return text_; }

 private:
  void drop();

  std::string text_;
  std::size_t count_ = 0;
  std::size_t gui_from_ = kNever;
  bool dropped_ = false;
};

// The screen of a run that reads kept lines: it keeps only what was
// written since the last kept line was read.
class ScreenCapture : public std::streambuf {
 public:
  void forget() { text_.clear(); }
  const std::string& text() const { return text_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  std::string text_;
};

// A run over the kept lines after a back: the lines, where it stands in
// them, and the screen it writes instead of the terminal's. While it lasts,
// the screen stream writes into the capture; the stream gets its own
// buffer back when the run arrives at the next answer, or when this ends.
class Rerun {
 public:
  Rerun(AnswerRecord kept, std::ostream& screen);
  ~Rerun();
  Rerun(const Rerun&) = delete;
  Rerun& operator=(const Rerun&) = delete;

  // The next kept line and its number, or nothing once they are used up.
  // The screen written before it is forgotten.
  std::optional<std::string_view> next();
  std::size_t read() const { return read_; }
  // The line of echo.out read next, counted from 1.
  std::size_t next_number() const { return read_ + 1; }
  // Whether GUI mode was on when line `number` was read.
  bool gui_at(std::size_t number) const { return number >= kept_.gui_from(); }

  // The kept lines not read yet, each ended by '\n'.
  std::string_view unread() const { return std::string_view(kept_.text()).substr(at_); }

  // The screen stream writes to the terminal again; the back line and the
  // text since the last kept line go there first.
  void arrive();

 private:
  AnswerRecord kept_;
  std::size_t at_ = 0;    // where the next line begins in the text
  std::size_t read_ = 0;  // lines read
  std::ostream& screen_;
  ScreenCapture capture_;
  std::streambuf* terminal_;  // the screen's own buffer
};

// Makes `to`, a new session on the same terminal, screen and outputs as
// `from` (the outputs already started afresh), the run after a back of
// `lines` lines in `from`: it takes over the catalogue and the replay file
// where it stands, and first reads the kept lines.
void carry_back(Session& from, Session& to, std::size_t lines);

}  // namespace talax
