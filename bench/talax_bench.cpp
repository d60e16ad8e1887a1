// The benchmark of the largest dialogues: for every class in the registry,
// the largest dialogue at NEQN = 25, 50 and 99 (time-dependent, nonlinear,
// every coefficient and partial derivative answered) is run as a process,
// the talax binary on real files, against a floor process that reads the
// same answer bytes and writes the same bytes of main.f, echo.out and the
// screen, and against the same floor writing main.f as a run must (a new
// file renamed over the old one, most of it through a scratch file). It
// reports the medians over the rounds, the ratios of talax to each floor,
// the time per answer (so that growth shows), the peak resident memory, and
// what a back ("#<") at the last question adds to the run: the whole
// dialogue is run again silently on the kept answers.
//
//   talax_bench [--rounds N] [--neqn 25,50,99] [--class gen3d] [--talax PATH] [--dir DIR] [--keep]
//               [--replay]
//
// The answers are typed on standard input, as a user or a front end on a
// pipe gives them; with --replay they come from talax.in after a "#".
// --talax times another build of the program (an earlier one, for
// comparison); --dir is where the runs' files go (default: a new directory
// in the current one; it is removed at the end unless --keep).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "bench/largest_dialogue.h"
#include "fixtures/fixture_catalogue.h"

namespace fs = std::filesystem;

namespace {

struct Measure {
  double seconds = 0;
  long peak_kb = 0;
  int status = -1;
};

// Runs `program` (with `arg`, if any) in `dir` on `input`, the screen
// into screen.out.
Measure spawn(const std::string& program, const fs::path& dir, const char* arg = nullptr,
              const char* input = "stdin.txt") {
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    const int in = ::open(input, O_RDONLY);
    const int out = ::open("screen.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open("diag.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
    ::execl(program.c_str(), program.c_str(), arg, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage ru{};
  ::wait4(pid, &status, 0, &ru);
  Measure m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.peak_kb = ru.ru_maxrss;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m;
}

void spit(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

// The typed lines with a back at the last question: "#<" there undoes the
// answer before it, which is typed again, and then the last answer.
std::string with_back(const std::string& typed) {
  const std::size_t last = typed.rfind('\n', typed.size() - 2) + 1;
  const std::size_t before = typed.rfind('\n', last - 2) + 1;
  return typed.substr(0, last) + "#<\n" + typed.substr(before);
}

struct Prepared {
  bool ok = false;
  long long count = 0;
};

// Writes the files of a run of the largest dialogue into `run`. The
// dialogue is found in a child process, so that this process stays small:
// a child's peak memory counts the parent's from before it started the
// program.
Prepared prepare(const talax::ProblemClass& c, int n, const fs::path& run, bool replay) {
  std::fflush(nullptr);  // or the child writes out this process's buffered table again
  const pid_t pid = ::fork();
  if (pid == 0) {
    const talax::LargestDialogue d = talax::largest_dialogue(c, n);
    if (!d.failure.empty()) {
      std::fprintf(stderr, "%s\n", d.failure.c_str());
      ::_exit(1);
    }
    spit(run / "TALAX.SEQ", talax::testing::fixture_catalogue());
    if (replay) {
      spit(run / "talax.in", d.answers);
      spit(run / "stdin.txt", "#\n" + std::string(static_cast<std::size_t>(d.pauses), '\n'));
    } else {
      spit(run / "talax.in", "");
      spit(run / "stdin.txt", d.typed);
    }
    spit(run / "answers.count", std::to_string(d.count));
    if (!replay) spit(run / "back.txt", with_back(d.typed));
    std::fflush(nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Prepared p;
  p.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (p.ok) std::ifstream(run / "answers.count") >> p.count;
  return p;
}

bool same_bytes(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  return fs::file_size(a) == fs::file_size(b) &&
         std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y));
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5;
  std::vector<int> sizes = {25, 50, 99};
  std::string talax = TALAX_BINARY;
  fs::path dir = fs::current_path() / ("talax-bench-" + std::to_string(::getpid()));
  bool keep = false, replay = false;
  std::string only;  // one class by its generator's name, or every class
  for (int i = 1; i < argc; i += 2) {
    const std::string opt = argv[i], value = i + 1 < argc ? argv[i + 1] : "";
    if (opt == "--keep" || opt == "--replay") {
      (opt == "--keep" ? keep : replay) = true;
      --i;
    } else if (opt == "--rounds") rounds = std::max(1, std::atoi(value.c_str()));
    else if (opt == "--talax") talax = fs::absolute(value).string();
    else if (opt == "--dir") dir = fs::absolute(value);
    else if (opt == "--class") only = value;
    else if (opt == "--neqn") {
      sizes.clear();
      std::istringstream in(value);
      for (std::string n; std::getline(in, n, ',');) sizes.push_back(std::atoi(n.c_str()));
    } else {
      std::fprintf(stderr, "talax_bench: unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  fs::create_directories(dir);
  std::printf("talax: %s\nanswers: %s\nrounds: %d, medians of wall time; peak RSS the highest of the rounds\n\n", talax.c_str(),
              replay ? "from talax.in" : "on standard input", rounds);
  std::printf("%-16s %4s %8s %9s %9s %9s %6s %9s %9s %9s %9s %6s %9s\n", "class", "NEQN", "answers", "main.f MB",
              "talax s", "floor s", "ratio", "us/answer", "RSS MB", "floor MB", "as-run s", "ratio", "back s");
  bool failed = false;
  for (const talax::ProblemClass& c : talax::problem_classes()) {
    if (!c.generate || (!only.empty() && c.name != only)) continue;
    for (const int n : sizes) {
      const fs::path run = dir / (std::string(c.name) + "-" + std::to_string(n));
      fs::create_directories(run);
      const Prepared d = prepare(c, n, run, replay);
      if (!d.ok) {
        std::fprintf(stderr, "%s, NEQN = %d: the largest dialogue did not end normally\n",
                     std::string(c.name).c_str(), n);
        failed = true;
        continue;
      }
      // The first run writes what the floor copies.
      const Measure first = spawn(talax, run);
      if (first.status != 0) {
        std::fprintf(stderr, "%s, NEQN = %d: talax ended with status %d (see %s)\n", std::string(c.name).c_str(),
                     n, first.status, (run / "diag.out").c_str());
        failed = true;
        continue;
      }
      fs::copy_file(run / "main.f", run / "ref.main.f", fs::copy_options::overwrite_existing);
      fs::copy_file(run / "echo.out", run / "ref.echo.out", fs::copy_options::overwrite_existing);
      fs::copy_file(run / "screen.out", run / "ref.screen", fs::copy_options::overwrite_existing);
      if (replay && fs::file_size(run / "echo.out") != fs::file_size(run / "talax.in")) {
        std::fprintf(stderr, "%s, NEQN = %d: echo.out differs from the answers replayed\n",
                     std::string(c.name).c_str(), n);
        failed = true;
      }
      // A back at the last question: the run must end with the same files.
      bool back = false;
      if (!replay) {
        const Measure m = spawn(talax, run, nullptr, "back.txt");
        back = m.status == 0 && same_bytes(run / "main.f", run / "ref.main.f") &&
               same_bytes(run / "echo.out", run / "ref.echo.out");
        if (!back) {
          std::fprintf(stderr, "%s, NEQN = %d: the run with a back at the last question ended otherwise\n",
                       std::string(c.name).c_str(), n);
          failed = true;
        }
      }
      std::vector<double> t_talax, t_floor, t_as_run, t_back;
      long peak = first.peak_kb, floor_peak = 0;
      for (int r = 0; r < rounds; ++r) {
        const Measure a = spawn(talax, run);
        const Measure b = spawn(TALAX_FLOOR, run);
        if (back) t_back.push_back(spawn(talax, run, nullptr, "back.txt").seconds);
        const Measure w = spawn(TALAX_FLOOR, run, "--as-run");
        if (a.status != 0 || b.status != 0 || w.status != 0) failed = true;
        t_talax.push_back(a.seconds);
        t_floor.push_back(b.seconds);
        t_as_run.push_back(w.seconds);
        peak = std::max(peak, a.peak_kb);
        floor_peak = std::max(floor_peak, b.peak_kb);
      }
      // The floor as a run writes went last: what it wrote must be the run's main.f.
      if (!same_bytes(run / "main.f", run / "ref.main.f")) {
        std::fprintf(stderr, "%s, NEQN = %d: the floor as a run writes wrote another main.f\n",
                     std::string(c.name).c_str(), n);
        failed = true;
      }
      const double mt = median(t_talax), mf = median(t_floor), ma = median(t_as_run);
      std::printf("%-16s %4d %8lld %9.1f %9.3f %9.3f %6.2f %9.2f %9.1f %9.1f %9.3f %6.2f %9.3f\n",
                  std::string(c.name).c_str(), n, d.count,
                  static_cast<double>(fs::file_size(run / "ref.main.f")) / 1e6, mt, mf, mt / mf,
                  mt / static_cast<double>(d.count) * 1e6, static_cast<double>(peak) / 1024.0,
                  static_cast<double>(floor_peak) / 1024.0, ma, mt / ma, back ? median(t_back) - mt : 0.0);
      std::fflush(stdout);
      if (!keep) fs::remove_all(run);
    }
  }
  if (!keep) fs::remove_all(dir);
  return failed ? 1 : 0;
}
