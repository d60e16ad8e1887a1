/*
 * Gathers what a stream prints in a buffer of 65536 bytes and passes it to a WriteFile in large
 * pieces. Bytes reach the file through put, either from drain, which empties the buffer, or
 * straight from xsputn when a piece is large. The first failed write stays in failure_, and from
 * then on drain refuses, so later flushes fail too.
 */
#include "output/file_buf.h"

#include <cstring>

namespace talax {

namespace {

constexpr std::size_t kPiece = 1 << 16;

}  // namespace

FileBuf::FileBuf(std::unique_ptr<WriteFile> file, std::string name) : file_(std::move(file)), name_(std::move(name)) {
  buffer_ = std::make_unique_for_overwrite<char[]>(kPiece);
  setp(buffer_.get(), buffer_.get() + kPiece);
}

FileBuf::~FileBuf() {
  if (!finished_) finish();
}

bool FileBuf::put(std::string_view bytes) {
  const std::string reason = file_ ? file_->write(bytes) : "not open";
  if (reason.empty()) return true;
  // Both callers get here only while failure_ is empty, so an earlier reason is never overwritten.
  failure_ = "cannot write " + name_ + ": " + reason;
  if (whole_lines_ && file_) file_->cut_to_whole_lines();
  return false;
}

bool FileBuf::drain() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  // Only the pointers go back, so the n bytes are still there to write. After a failure they are
  // dropped.
  setp(buffer_.get(), buffer_.get() + kPiece);
  if (!failure_.empty()) return false;
  if (n == 0) return true;
  return put(std::string_view(buffer_.get(), n));
}

FileBuf::int_type FileBuf::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (c != traits_type::eof()) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FileBuf::xsputn(const char* s, std::streamsize n) {
  // Most pieces are a few words of a line, with room for them.
  if (n <= epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  // A large piece goes to the file as it is, without a copy.
  if (static_cast<std::size_t>(n) >= kPiece) {
    // What was gathered earlier must go out first, or the bytes would change order.
    if (!drain()) return 0;
    return put(std::string_view(s, static_cast<std::size_t>(n))) ? n : 0;
  }
  std::streamsize done = 0;
  while (done < n) {
    const std::streamsize room = epptr() - pptr();
    if (room == 0) {
      if (!drain()) return done;
      continue;
    }
    const std::streamsize k = std::min(room, n - done);
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(k));
    pbump(static_cast<int>(k));
    done += k;
  }
  return done;
}

int FileBuf::sync() { return drain() ? 0 : -1; }

std::string FileBuf::finish() {
  if (finished_) return failure_;
  // Set before the work, so that the destructor does not drain and close again.
  finished_ = true;
  drain();
  if (file_) {
    const std::string reason = file_->close();
    if (failure_.empty() && !reason.empty()) failure_ = "cannot close " + name_ + ": " + reason;
  }
  return failure_;
}

std::string failure_of(const std::ostream& out, const std::string& name) {
  if (const auto* file = dynamic_cast<const FileBuf*>(out.rdbuf())) {
    if (!file->failure().empty()) return file->failure();
  }
  if (!out.good()) return "cannot write " + name;
  return "";
}

}  // namespace talax
