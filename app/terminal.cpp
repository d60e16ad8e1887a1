#include "app/terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/stop_signals.h"

namespace talax {

DescriptorReader::DescriptorReader(int fd, bool owned, const volatile std::sig_atomic_t* stop)
    : fd_(fd), owned_(owned), stop_(stop), buffer_(1 << 16, '\0') {
  struct stat st {};
  regular_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

DescriptorReader::~DescriptorReader() {
  if (owned_) ::close(fd_);
}

bool DescriptorReader::line_buffered() const {
  // Most answers are a few characters: a look at each is quicker than a call.
  for (const char* p = gptr(); p < egptr(); ++p) {
    if (*p == '\n') return true;
  }
  return false;
}

DescriptorReader::int_type DescriptorReader::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    if (stop_ && *stop_) return traits_type::eof();
    // A read that may wait ends when a signal asks the run to stop.
    const ssize_t n = regular_ ? ::read(fd_, buffer_.data(), buffer_.size())
                               : read_when_ready(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;  // a signal: the loop looks whether it asks to stop
    if (n <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
  }
}

std::unique_ptr<std::istream> open_regular_file(const std::string& path, std::size_t largest, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  why = fd < 0 ? std::strerror(errno)
        : ::fstat(fd, &st) != 0 ? std::strerror(errno)
        : S_ISDIR(st.st_mode)   ? std::strerror(EISDIR)
        : !S_ISREG(st.st_mode)  ? "not a regular file"
        : static_cast<std::size_t>(st.st_size) > largest
            ? "larger than " + std::to_string(largest >> 20) + " MiB"
            : "";
  if (!why.empty()) {
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct FileStream : std::istream {
    explicit FileStream(int fd) : std::istream(nullptr), reader(fd, true) { rdbuf(&reader); }
    DescriptorReader reader;
  };
  return std::make_unique<FileStream>(fd);
}

void guard_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is taken, which is fd itself.
    const int got = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (got != fd && got >= 0) ::close(got);
  }
}

}  // namespace talax
