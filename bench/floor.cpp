// The floor the benchmark holds talax to: a process that does only the
// input and output of a run. It reads the answer bytes (talax.in and
// standard input) and writes the bytes a run of talax wrote, kept as
// ref.main.f, ref.echo.out and ref.screen, into main.f, echo.out and
// standard output, in large pieces.
//
// With --as-run it writes main.f the way a run must: into a new file beside
// the old one, renamed over it at the end, and past its opening lines every
// full megabyte through an unlinked scratch file, written in 1 MB pieces and
// read back through 4 MB mapped windows, as a large program's routines are.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

char buffer[1 << 16];
char block[1 << 20];  // a piece of the scratch file, as a run spills it

bool drain(int fd) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return false;
  }
}

bool write_all(int to, const char* bytes, std::size_t n) {
  for (std::size_t done = 0; done < n;) {
    const ssize_t w = ::write(to, bytes + done, n - done);
    if (w < 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

bool copy(const char* from, int to) {
  const int in = ::open(from, O_RDONLY);
  if (in < 0) return false;
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    if (!write_all(to, buffer, static_cast<std::size_t>(n))) return false;
  }
  ::close(in);
  return true;
}

bool copy_to_file(const char* from, const char* to) {
  const int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0) return false;
  const bool ok = copy(from, out);
  return ::close(out) == 0 && ok;
}

// Reads into `block` until it is full or the file ends; -1 on an error.
ssize_t fill_block(int in) {
  std::size_t got = 0;
  while (got < sizeof block) {
    const ssize_t n = ::read(in, block + got, sizeof block - got);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// The scratch file into `to` through 4 MB windows of its pages, or by
// read() from where the system cannot map it.
bool read_back(int scratch, int to) {
  struct stat st {};
  if (::fstat(scratch, &st) != 0) return false;
  const auto size = static_cast<std::size_t>(st.st_size);
  constexpr std::size_t kWindow = std::size_t{4} << 20;
  for (std::size_t at = 0; at < size; at += kWindow) {
    const std::size_t n = std::min(kWindow, size - at);
    void* window = ::mmap(nullptr, n, PROT_READ, MAP_SHARED | MAP_POPULATE, scratch, static_cast<off_t>(at));
    if (window == MAP_FAILED) {
      if (::lseek(scratch, static_cast<off_t>(at), SEEK_SET) < 0) return false;
      for (ssize_t got; (got = ::read(scratch, block, sizeof block)) != 0;)
        if (got < 0 || !write_all(to, block, static_cast<std::size_t>(got))) return false;
      return true;
    }
    const bool ok = write_all(to, static_cast<const char*>(window), n);
    ::munmap(window, n);
    if (!ok) return false;
  }
  return true;
}

// The rest of `in` into `out` as a large program's routines go: every
// full megabyte through an unlinked scratch file beside it, read back at
// the end, then the last partial megabyte, which a run holds in memory.
bool through_scratch(int in, int out) {
  char name[] = "./.talax-scratch.XXXXXX";
  int scratch = -1;
  ssize_t n;
  while ((n = fill_block(in)) == static_cast<ssize_t>(sizeof block)) {
    if (scratch < 0) {
      scratch = ::mkostemp(name, O_CLOEXEC);
      if (scratch < 0) return false;
      ::unlink(name);
    }
    if (!write_all(scratch, block, sizeof block)) return false;
  }
  if (n < 0) return false;
  const bool ok = (scratch < 0 || read_back(scratch, out)) && write_all(out, block, static_cast<std::size_t>(n));
  if (scratch >= 0) ::close(scratch);
  return ok;
}

// ref.main.f into main.f as a run writes it: the opening lines (the part a
// run writes at once, about the size of its head and body) straight into a
// new file beside main.f, with main.f's permissions, the rest as routines,
// then the new file renamed over the old one.
bool write_as_run() {
  const int in = ::open("ref.main.f", O_RDONLY);
  if (in < 0) return false;
  char name[] = "./.main.f.XXXXXX";
  const int out = ::mkostemp(name, O_CLOEXEC);
  if (out < 0) return false;
  struct stat st {};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(out, ::stat("main.f", &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask));
  constexpr std::size_t kOpening = 1 << 16;
  const ssize_t n = ::read(in, buffer, kOpening);
  if (n < 0 || !write_all(out, buffer, static_cast<std::size_t>(n)) || !through_scratch(in, out)) return false;
  ::close(in);
  return ::close(out) == 0 && std::rename(name, "main.f") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool as_run = argc > 1 && std::strcmp(argv[1], "--as-run") == 0;
  const int replay = ::open("talax.in", O_RDONLY);
  if (replay < 0 || !drain(replay) || !drain(0)) return 1;
  ::close(replay);
  if (!copy("ref.screen", 1) || !copy_to_file("ref.echo.out", "echo.out") ||
      !(as_run ? write_as_run() : copy_to_file("ref.main.f", "main.f"))) {
    std::perror("talax_floor");
    return 1;
  }
  return 0;
}
