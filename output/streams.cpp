/*
 * Holds the body and routines lines until assemble() appends them to the head stream, whose own
 * lines are written at once and unpadded. A Spool keeps lines as given until spill_to(), then as
 * 80-byte records in a block that is emptied into a scratch file whenever it reaches its bound.
 * Reading back therefore takes the file first and the block last. The first failure sticks: later
 * lines are dropped, and the caller learns of it through failure().
 */
#include "output/streams.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "output/short_text.h"

namespace talax {

namespace {

// Cuts pieces of a held stream into its lines, wherever the pieces break.
class LineSplitter {
 public:
  explicit LineSplitter(std::function<void(std::string_view)> line) : line_(std::move(line)) {}
  // With "AB\nC" and then "D\n" the lines are "AB" and "CD". A line is valid only during the call,
  // and text without a final line break stays in the carry.
  void operator()(std::string_view piece) {
    for (;;) {
      const auto end = piece.find('\n');
      if (end == std::string_view::npos) break;
      if (carry_.empty()) {
        line_(piece.substr(0, end));
      } else {
        carry_.append(piece.substr(0, end));
        line_(carry_);
        carry_.clear();
      }
      piece.remove_prefix(end + 1);
    }
    carry_.append(piece);
  }

 private:
  std::function<void(std::string_view)> line_;
  std::string carry_;
};


// A line in its final form: cut or padded to 79 columns.
void append_final(std::string& out, std::string_view line) {
  // Cutting first keeps 79 - size from wrapping below zero; a line of 60 characters gets 19
  // blanks.
  line = line.substr(0, 79);
  out.append(line).append(79 - line.size(), ' ') += '\n';
}

}  // namespace

void Spool::spill_to(ScratchMaker make, std::size_t bound) {
  make_ = std::move(make);
  if (final_form_) return;
  bound_ = std::max<std::size_t>(bound, 80);
  // put() starts a line only while used_ is below the bound, so one spare record of 80 bytes is
  // enough.
  block_ = std::make_unique_for_overwrite<char[]>(bound_ + 80);
  used_ = 0;
  // Set before the replay below, so that put() fills the block instead of memory_; the replay may
  // already spill, which needs make_ and the bound in place.
  final_form_ = true;
  std::string raw;
  raw.swap(memory_);
  LineSplitter split([&](std::string_view line) { put({line}); });
  split(raw);
}

void Spool::put_held(Pieces line) {
  if (!failure_.empty()) return;
  for (const std::string_view piece : line) memory_.append(piece);
  memory_ += '\n';
}

std::string_view Spool::held() const {
  return final_form_ ? std::string_view(block_.get(), used_) : std::string_view(memory_);
}

void Spool::spill() {
  const std::string_view lines = held();
  // The view still points at the block's bytes, which stay intact until the next put().
  used_ = 0;
  if (!file_) {
    std::string reason;
    file_ = make_(reason);
    if (!file_) {
      failure_ = "cannot create " + name_ + ": " + reason;
      return;
    }
  }
  const std::string reason = file_->write(lines);
  if (!reason.empty()) failure_ = "cannot write " + name_ + ": " + reason;
}

void Spool::read(const std::function<void(std::string_view)>& piece) {
  if (file_ && failure_.empty()) {
    const std::string reason = file_->read_back(piece);
    if (!reason.empty()) failure_ = "cannot read " + name_ + ": " + reason;
  }
  piece(held());
}

void Spool::append_to(std::ostream& out) {
  if (!final_form_) {
    std::string lines;
    LineSplitter split([&](std::string_view line) { append_final(lines, line); });
    split(memory_);
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    return;
  }
  // What was spilled goes first; its large pieces go to a file as they are.
  read([&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
}

void Streams::spill_to(const ScratchMaker& make, std::size_t bound) {
  body_.spill_to(make, bound);
  routines_.spill_to(make, bound);
}

void Streams::put_head(Pieces line) {
  for (const std::string_view piece : line) head_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  head_.put('\n');
}

// Reading a scratch file back can fail here too, so failure() has its final answer only after this
// call.
void Streams::assemble() {
  for (Spool* spool : {&body_, &routines_}) spool->append_to(head_);
  head_.flush();
}

std::vector<std::string> Streams::lines_of(Spool& spool) {
  std::vector<std::string> lines;
  LineSplitter split([&](std::string_view line) { lines.emplace_back(line); });
  // Passed by reference so that a copy of the function still shares the one carry between pieces.
  spool.read(std::ref(split));
  return lines;
}

}  // namespace talax
