/*
 * Filters text on its way to another WriteFile, dropping spaces directly before a newline. The
 * count of held spaces outlives each write(), so a line split over several calls is trimmed the
 * same.
 */
#include "app/trimmed_screen.h"

#include <string>

namespace talax {

namespace {

class TrimmedFile : public WriteFile {
 public:
  explicit TrimmedFile(std::unique_ptr<WriteFile> file) : file_(std::move(file)) {}

  std::string write(std::string_view bytes) override {
    out_.clear();
    for (;;) {
      const std::size_t blank = bytes.find(' ');
      if (blank == std::string_view::npos) {
        take(bytes);
        break;
      }
      take(bytes.substr(0, blank));
      const std::size_t after = bytes.find_first_not_of(' ', blank);
      // For "ab", two blanks and a newline, blank is 2 and after is 4: two are held, then dropped
      // at the newline.
      held_ += (after == std::string_view::npos ? bytes.size() : after) - blank;
      if (after == std::string_view::npos) break;
      bytes.remove_prefix(after);
    }
    return out_.empty() ? std::string() : file_->write(out_);
  }

  // Blanks still held here are dropped.
  std::string close() override { return file_->close(); }

 private:
  // Text without blanks: the blanks held before it are written first,
  // unless it begins a new line.
  void take(std::string_view text) {
    // Bytes that begin with a blank give an empty piece, which must not clear the count.
    if (text.empty()) return;
    if (text.front() != '\n') out_.append(held_, ' ');
    held_ = 0;
    out_.append(text);
  }

  std::unique_ptr<WriteFile> file_;
  std::size_t held_ = 0;  // blanks not yet written
  std::string out_;
};

}  // namespace

std::unique_ptr<WriteFile> without_trailing_blanks(std::unique_ptr<WriteFile> file) {
  return std::make_unique<TrimmedFile>(std::move(file));
}

}  // namespace talax
