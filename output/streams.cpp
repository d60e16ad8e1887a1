#include "output/streams.h"

#include <ostream>

namespace talax {

void Spool::spill_to(ScratchMaker make, std::size_t bound) {
  make_ = std::move(make);
  bound_ = bound;
  if (memory_.size() >= bound_) spill();
}

void Spool::put(std::string_view line) {
  if (!failure_.empty()) return;
  memory_.append(line);
  memory_ += '\n';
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

void Streams::spill_to(const ScratchMaker& make, std::size_t bound) {
  body_.spill_to(make, bound);
  routines_.spill_to(make, bound);
}

void Streams::put(const std::string& line) {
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

}  // namespace

void Streams::assemble() {
  std::string out;
  LineSplitter split([&](std::string_view line) {
    const std::size_t at = out.size();
    out.append(line.substr(0, 79));
    out.resize(at + 79, ' ');
    out += '\n';
    if (out.size() >= (std::size_t{1} << 16)) {
      head_.write(out.data(), static_cast<std::streamsize>(out.size()));
      out.clear();
    }
  });
  for (Spool* spool : {&body_, &routines_}) spool->read(std::ref(split));
  head_.write(out.data(), static_cast<std::streamsize>(out.size()));
  head_.flush();
}

std::string Streams::failure() const {
  return !body_.failure().empty() ? body_.failure() : routines_.failure();
}

std::vector<std::string> Streams::lines_of(Spool& spool) {
  std::vector<std::string> lines;
  LineSplitter split([&](std::string_view line) { lines.emplace_back(line); });
  spool.read(std::ref(split));
  return lines;
}

}  // namespace talax
