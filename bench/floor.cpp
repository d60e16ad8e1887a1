// The floor the benchmark holds talax to: a process that does only the
// input and output of a run. It reads the answer bytes (talax.in and
// standard input) and writes the bytes a run of talax wrote, kept as
// ref.main.f, ref.echo.out and ref.screen, into main.f, echo.out and
// standard output, in large pieces.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

char buffer[1 << 16];

bool drain(int fd) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return false;
  }
}

bool copy(const char* from, int to) {
  const int in = ::open(from, O_RDONLY);
  if (in < 0) return false;
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0) return false;
      done += w;
    }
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

}  // namespace

int main() {
  const int replay = ::open("talax.in", O_RDONLY);
  if (replay < 0 || !drain(replay) || !drain(0)) return 1;
  ::close(replay);
  if (!copy("ref.screen", 1) || !copy_to_file("ref.echo.out", "echo.out") || !copy_to_file("ref.main.f", "main.f")) {
    std::perror("talax_floor");
    return 1;
  }
  return 0;
}
