/*
 * Undoes logged answers by replaying the ones before them. A "#<" line is turned into a count,
 * carry_back cuts the record by it and hands the rest to a Rerun in the new session. That Rerun
 * swaps the screen's buffer for a capture, serves the kept lines one by one, and on arrival
 * restores the buffer and shows the text captured last.
 */
#include "dialogue/back.h"

#include <algorithm>
#include <limits>

#include "dialogue/answers.h"
#include "dialogue/session.h"

namespace talax {

std::optional<std::size_t> lines_to_undo(std::string_view line) {
  line.remove_prefix(2);  // "#<"
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return 1;
  const auto last = line.find_last_not_of(' ');
  const std::string_view digits = line.substr(first, last + 1 - first);
  constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
  std::size_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // A number past any log counts as "all of them".
    const std::size_t d = static_cast<std::size_t>(c - '0');
    // Tests before multiplying, so the sum cannot wrap; once n is kMost it fails the test at each
    // further digit and stays there.
    n = n > (kMost - d) / 10 ? kMost : n * 10 + d;
  }
  if (n == 0) return std::nullopt;
  return n;
}

void AnswerRecord::drop() {
  dropped_ = true;
  std::string().swap(text_);
}

void AnswerRecord::keep(std::size_t n) {
  if (n >= count_) return;
  std::size_t end = 0;
  for (std::size_t i = 0; i < n; ++i) end = text_.find('\n', end) + 1;
  text_.resize(end);
  text_.shrink_to_fit();
  count_ = n;
  if (gui_from_ > n) gui_from_ = kNever;
}

ScreenCapture::int_type ScreenCapture::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
  return traits_type::not_eof(c);
}

std::streamsize ScreenCapture::xsputn(const char* s, std::streamsize n) {
  text_.append(s, static_cast<std::size_t>(n));
  return n;
}

// capture_ is declared before terminal_, so it already exists when rdbuf installs it and returns
// the buffer to restore.
Rerun::Rerun(AnswerRecord kept, std::ostream& screen)
    : kept_(std::move(kept)), screen_(screen), terminal_(screen.rdbuf(&capture_)) {}

Rerun::~Rerun() {
  if (terminal_) screen_.rdbuf(terminal_);
}

std::optional<std::string_view> Rerun::next() {
  if (read_ == kept_.count()) return std::nullopt;
  const std::string& text = kept_.text();
  const std::size_t end = text.find('\n', at_);
  const std::string_view line(text.data() + at_, end - at_);
  at_ = end + 1;
  ++read_;
  capture_.forget();
  return line;
}

void Rerun::arrive() {
  screen_.rdbuf(terminal_);
  terminal_ = nullptr;
  say(screen_, {"|----Back to answer ", std::to_string(next_number()), "\n"});
  say(screen_, {capture_.text()});
  capture_.forget();
}

void carry_back(Session& from, Session& to, std::size_t lines) {
  to.catalogue = std::move(from.catalogue);
  Input& was = from.input;
  Input& is = to.input;
  is.answer_buffered = was.answer_buffered;
  is.stop = was.stop;
  is.ifopen = was.ifopen;
  is.pauses_replayed = was.pauses_replayed;
  is.replay = std::move(was.replay);
  AnswerRecord kept = std::move(was.record);
  // The min keeps the unsigned subtraction from wrapping: of 5 lines, undoing 2 keeps 3 and
  // undoing 9 keeps none.
  kept.keep(kept.count() - std::min(lines, kept.count()));
  is.rerun = std::make_unique<Rerun>(std::move(kept), to.screen);
}

}  // namespace talax
