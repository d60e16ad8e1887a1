// The floor the benchmark holds talax to: a process that does only the
// input and output of a run. It reads the answer bytes (talax.in and
// standard input) and writes the bytes a run of talax wrote, kept as
// ref.main.f, ref.echo.out and ref.screen, into main.f, echo.out and
// standard output, in large pieces.
//
// With --as-run it writes main.f the way a run must, through the run's own
// files (output/disk.h): into a new file beside the old one, renamed over it
// at the end, and past its opening lines every full megabyte through the
// scratch file, as a large program's routines are.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "output/disk.h"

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

// The rest of `in` into `out` as a large program's routines go: every
// full megabyte through the run's scratch file, read back at the end, then
// the last partial megabyte, which a run holds in memory.
bool through_scratch(int in, talax::WriteFile& out, talax::Disk& disk) {
  std::unique_ptr<talax::ScratchFile> scratch;
  std::string why;
  ssize_t n;
  while ((n = fill_block(in)) == static_cast<ssize_t>(sizeof block)) {
    if (!scratch && !(scratch = disk.scratch("main.f", why))) return false;
    if (!scratch->write({block, sizeof block}).empty()) return false;
  }
  if (n < 0) return false;
  if (scratch) {
    bool ok = true;
    why = scratch->read_back([&](std::string_view piece) { ok = ok && out.write(piece).empty(); });
    if (!why.empty() || !ok) return false;
  }
  return out.write({block, static_cast<std::size_t>(n)}).empty();
}

// ref.main.f into main.f as a run writes it, through the run's own files:
// the opening lines (the part a run writes at once, about the size of its
// head and body) straight into a new file beside main.f, the rest as
// routines, then the new file renamed over the old one.
bool write_as_run() {
  const int in = ::open("ref.main.f", O_RDONLY);
  if (in < 0) return false;
  const auto disk = talax::system_disk();
  std::string name, why;
  const auto out = disk->create_beside("main.f", name, why);
  if (!out) return false;
  constexpr std::size_t kOpening = 1 << 16;
  const ssize_t n = ::read(in, buffer, kOpening);
  if (n < 0 || !out->write({buffer, static_cast<std::size_t>(n)}).empty() || !through_scratch(in, *out, *disk)) {
    return false;
  }
  ::close(in);
  return out->close().empty() && disk->rename(name, "main.f").empty();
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
