#include "output/streams.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "output/file_buf.h"

namespace talax {

namespace {

// Cuts pieces of a held stream into its lines, wherever the pieces break.
class LineSplitter {
 public:
  explicit LineSplitter(std::function<void(std::string_view)> line) : line_(std::move(line)) {}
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
  line = line.substr(0, 79);
  const std::size_t at = out.size();
  // Grown in large steps: the buffer of a spool stays at its bound.
  if (out.capacity() < at + 80) out.reserve(std::max<std::size_t>(2 * out.capacity(), at + 80));
  out.resize(at + 80);
  char* p = out.data() + at;
  std::memcpy(p, line.data(), line.size());
  std::memset(p + line.size(), ' ', 79 - line.size());
  p[79] = '\n';
}

}  // namespace

void Spool::spill_to(ScratchMaker make, std::size_t bound) {
  make_ = std::move(make);
  bound_ = bound;
  if (!final_form_) {
    std::string raw;
    raw.swap(memory_);
    LineSplitter split([&](std::string_view line) { append_final(memory_, line); });
    split(raw);
    final_form_ = true;
  }
  if (memory_.size() >= bound_) spill();
}

void Spool::put(std::string_view line) {
  if (!failure_.empty()) return;
  if (final_form_) {
    append_final(memory_, line);
  } else {
    memory_.append(line);
    memory_ += '\n';
  }
  if (make_ && memory_.size() >= bound_) spill();
}

void Spool::spill() {
  if (!file_) {
    std::string reason;
    file_ = make_(reason);
    if (!file_) {
      failure_ = "cannot create " + name_ + ": " + reason;
      memory_.clear();
      return;
    }
  }
  const std::string reason = file_->write(memory_);
  if (!reason.empty()) failure_ = "cannot write " + name_ + ": " + reason;
  memory_.clear();
}

void Spool::read(const std::function<void(std::string_view)>& piece) {
  if (file_ && failure_.empty()) {
    const std::string reason = file_->read_back(piece);
    if (!reason.empty()) failure_ = "cannot read " + name_ + ": " + reason;
  }
  piece(memory_);
}

void Spool::append_to(std::ostream& out) {
  if (!final_form_) {
    std::string lines;
    LineSplitter split([&](std::string_view line) { append_final(lines, line); });
    split(memory_);
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    return;
  }
  if (file_ && failure_.empty()) {
    // What was spilled goes first, from file to file where the output is one.
    if (auto* file = dynamic_cast<FileBuf*>(out.rdbuf())) {
      out.flush();
      file->append(*file_);
    } else {
      const std::string reason = file_->read_back([&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      });
      if (!reason.empty()) failure_ = "cannot read " + name_ + ": " + reason;
    }
  }
  out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
}

void Streams::spill_to(const ScratchMaker& make, std::size_t bound) {
  body_.spill_to(make, bound);
  routines_.spill_to(make, bound);
}

void Streams::put(std::string_view line) {
  switch (current_) {
    case Stream::head:
      head_ << line << '\n';
      break;
    case Stream::body:
      body_.put(line);
      break;
    case Stream::routines:
      routines_.put(line);
      break;
  }
}


void Streams::assemble() {
  for (Spool* spool : {&body_, &routines_}) spool->append_to(head_);
  head_.flush();
}

const std::string& Streams::failure() const {
  return !body_.failure().empty() ? body_.failure() : routines_.failure();
}

std::vector<std::string> Streams::lines_of(Spool& spool) {
  std::vector<std::string> lines;
  LineSplitter split([&](std::string_view line) { lines.emplace_back(line); });
  spool.read(std::ref(split));
  return lines;
}

}  // namespace talax
