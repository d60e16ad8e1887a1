#include "output/disk.h"

#include "output/stop_signals.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talax {

namespace {

std::string reason_of(int err) { return std::strerror(err); }

bool is_regular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// How much of a file got out, and up to where it holds whole lines.
struct Written {
  std::size_t bytes = 0;
  std::size_t whole = 0;
};

// Writes all of `bytes` to `fd`, going on after partial writes. A write
// that may wait (a pipe, a terminal) waits only until a signal asks the
// run to stop, and then fails: a screen pipe nobody reads would otherwise
// hold the run for ever. A regular file never waits.
std::string write_all(int fd, bool regular, std::string_view bytes, Written& written) {
  while (!bytes.empty()) {
    const ssize_t n = regular ? ::write(fd, bytes.data(), bytes.size())
                              : write_when_ready(fd, bytes.data(), bytes.size());
    if (n < 0) return reason_of(errno);
    const auto k = static_cast<std::size_t>(n);
    if (const void* end = ::memrchr(bytes.data(), '\n', k)) {
      written.whole = written.bytes + static_cast<std::size_t>(static_cast<const char*>(end) - bytes.data()) + 1;
    }
    written.bytes += k;
    bytes.remove_prefix(k);
  }
  return "";
}

}  // namespace

namespace {

class DescriptorFile : public WriteFile {
 public:
  DescriptorFile(int fd, bool owned) : fd_(fd), owned_(owned), regular_(is_regular(fd)) {}
  ~DescriptorFile() override {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  std::string write(std::string_view bytes) override { return write_all(fd_, regular_, bytes, written_); }
  std::string close() override {
    if (!owned_ || fd_ < 0) return "";
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? "" : reason_of(errno);
  }
  void cut_to_whole_lines() override {
    if (owned_ && fd_ >= 0 && regular_) (void)::ftruncate(fd_, static_cast<off_t>(written_.whole));
  }

 private:
  int fd_;
  bool owned_;
  bool regular_;
  Written written_;
};

class SystemScratch : public ScratchFile {
 public:
  explicit SystemScratch(int fd) : fd_(fd) {}
  ~SystemScratch() override { ::close(fd_); }
  std::string write(std::string_view bytes) override { return write_all(fd_, true, bytes, written_); }
  // The file is looked at through a window of its pages rather than copied
  // into a buffer: whoever takes a piece (the write of main.f) then copies
  // it once. The window is a few megabytes, whatever the file's size, and
  // is read into a buffer where the system cannot map it.
  std::string read_back(const std::function<void(std::string_view)>& piece) override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return reason_of(errno);
    const auto size = static_cast<std::size_t>(st.st_size);
    constexpr std::size_t kWindow = std::size_t{4} << 20;
    for (std::size_t at = 0; at < size; at += kWindow) {
      const std::size_t n = std::min(kWindow, size - at);
      void* window = ::mmap(nullptr, n, PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, static_cast<off_t>(at));
      if (window == MAP_FAILED) return read_from(at, piece);
      piece(std::string_view(static_cast<const char*>(window), n));
      ::munmap(window, n);
    }
    return "";
  }

 private:
  // The file from `at` on, read into a buffer.
  std::string read_from(std::size_t at, const std::function<void(std::string_view)>& piece) {
    if (::lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) return reason_of(errno);
    std::string buf(1 << 20, '\0');
    for (;;) {
      const ssize_t n = ::read(fd_, buf.data(), buf.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return reason_of(errno);
      if (n == 0) return "";
      piece(std::string_view(buf.data(), static_cast<std::size_t>(n)));
    }
  }

  int fd_;
  Written written_;
};

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opened for writing without emptying it, only to learn whether that is
// allowed; a FIFO without a reader is not waited for.
std::string open_for_writing(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return reason_of(errno);
  ::close(fd);
  return "";
}

class SystemDisk : public Disk {
 public:
  SystemDisk() {
    // The permissions a newly created file gets; the umask is read by
    // setting it, and set back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    new_mode_ = 0666 & ~mask;
  }

  // Only a regular file is replaced: a new file renamed over a device or
  // a FIFO would take its place in the directory.
  std::string replaceable(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : reason_of(errno);
    if (S_ISDIR(st.st_mode)) return reason_of(EISDIR);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    struct stat dir {};
    if (::stat(directory_of(path).c_str(), &dir) == 0 &&
        sticky_forbids(dir.st_mode, dir.st_uid, st.st_uid, ::geteuid())) {
      return "another user's file in a directory where only its owner may replace it";
    }
    return open_for_writing(path);
  }

  std::string writable(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : reason_of(errno);
    if (S_ISDIR(st.st_mode)) return reason_of(EISDIR);
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "not a regular file";
    return open_for_writing(path);
  }

  std::string target(const std::string& path) override {
    std::string at = path;
    // As many links as the system follows; a loop is then told by stat.
    for (int hops = 0; hops < 40; ++hops) {
      char to[4096];
      const ssize_t n = ::readlink(at.c_str(), to, sizeof to);
      if (n < 0 || static_cast<std::size_t>(n) == sizeof to) return at;
      const std::string link(to, static_cast<std::size_t>(n));
      at = link.front() == '/' || at.find('/') == std::string::npos ? link : directory_of(at) + "/" + link;
    }
    return at;
  }

  std::string lock_directory(const std::string& near) override {
    const int fd = ::open(directory_of(near).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return reason_of(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      return err == EWOULDBLOCK ? "another run of talax is writing in this directory" : reason_of(err);
    }
    lock_ = fd;
    return "";
  }

  ~SystemDisk() override {
    if (lock_ >= 0) ::close(lock_);
  }

  bool holds_bytes(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  }

  std::unique_ptr<WriteFile> create(const std::string& path, std::string& reason) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      reason = reason_of(errno);
      return nullptr;
    }
    reason.clear();
    return std::make_unique<DescriptorFile>(fd, true);
  }

  std::unique_ptr<WriteFile> create_beside(const std::string& path, std::string& name,
                                            std::string& reason) override {
    std::string tpl = directory_of(path) + "/." + base_of(path) + ".XXXXXX";
    const int fd = ::mkostemp(tpl.data(), O_CLOEXEC);
    if (fd < 0) {
      reason = reason_of(errno);
      name = directory_of(path) + "/." + base_of(path) + ".XXXXXX";
      return nullptr;
    }
    name = tpl.substr(0, 2) == "./" ? tpl.substr(2) : tpl;
    // The new file is to become `path`: it takes the permissions of the
    // file it replaces, or those of any new file.
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : new_mode_;
    ::fchmod(fd, mode);
    reason.clear();
    return std::make_unique<DescriptorFile>(fd, true);
  }

  std::unique_ptr<ScratchFile> scratch(const std::string& near, std::string& reason) override {
    std::string tpl = directory_of(near) + "/.talax-scratch.XXXXXX";
    const int fd = ::mkostemp(tpl.data(), O_CLOEXEC);
    if (fd < 0) {
      reason = reason_of(errno);
      return nullptr;
    }
    // Without a name it vanishes with the run, however the run ends.
    ::unlink(tpl.c_str());
    reason.clear();
    return std::make_unique<SystemScratch>(fd);
  }

  std::string rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : reason_of(errno);
  }

  void remove(const std::string& path) override { ::unlink(path.c_str()); }

 private:
  mode_t new_mode_ = 0644;
  int lock_ = -1;
};

}  // namespace

bool sticky_forbids(unsigned directory_mode, unsigned directory_owner, unsigned file_owner, unsigned user) {
  return (directory_mode & S_ISVTX) != 0 && user != 0 && user != file_owner && user != directory_owner;
}

std::unique_ptr<Disk> system_disk() { return std::make_unique<SystemDisk>(); }

std::unique_ptr<WriteFile> descriptor_file(int fd) { return std::make_unique<DescriptorFile>(fd, false); }

}  // namespace talax
