// Times the dialogue on its largest 0D problem: 99 nonlinear steady-state
// equations with every entry of the Jacobian given by the user (99 x 99
// derivative prompts, about 10,300 answers), replayed from talax.in
// in-process. Reports wall time per run, time per answer and peak memory.
//
//   talax_bench [runs [DIR]]   (default 5 runs; with DIR, the main.f and
//                               echo.out of the last run are written there)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/entry.h"
#include "dialogue/session.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/zerod_script.h"

namespace {

constexpr int kEquations = 99;

std::string catalogue() { return talax::testing::fixture_catalogue(); }

// The answers of the largest problem, in the order the 0D dialogue asks
// them: a nonlinear steady-state system whose user gives the Jacobian.
std::vector<std::string> answers() {
  talax::testing::ZeroDScript c = talax::testing::steady_nonlinear();
  c.names.clear();
  const std::string letters = "ABCDEFGHOPQRSUVWXYZ";
  for (int i = 0; i < kEquations; ++i) c.names.push_back(letters.substr(i / 10, 1) + "q" + std::to_string(i % 10));
  for (int i = 0; i < kEquations; ++i) {
    c.f.push_back(c.names[i] + "**2 - 1.0");
    c.initial.push_back("1.0");
    for (int k = 0; k < kEquations; ++k) c.jacobian.push_back(i == k ? "2.0*" + c.names[i] : "0.0");
  }
  return talax::testing::dialogue(c).answers;
}

// The screen, counted and dropped, as a terminal would take it.
class CountingSink : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) ++bytes;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
};

struct Run {
  int status;
  double seconds;
  std::size_t screen_bytes, mainf_bytes, mainf_lines;
  std::string mainf, echo;
};

Run run_once(const std::string& cat, const std::string& replay) {
  std::istringstream terminal("#\n");
  CountingSink sink;
  std::ostream screen(&sink);
  std::ostringstream log, head, diag;
  auto open_replay = [&]() -> std::unique_ptr<std::istream> { return std::make_unique<std::istringstream>(replay); };
  const auto t0 = std::chrono::steady_clock::now();
  talax::Session s(terminal, screen, log, head, open_replay);
  std::istringstream in(cat);
  const int status = talax::run_dialogue(s, &in, "TALAX.SEQ", diag);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const std::string mainf = head.str();
  if (status != 0) std::fprintf(stderr, "run failed (status %d): %s\n", status, diag.str().c_str());
  return {status,       seconds, sink.bytes, mainf.size(), static_cast<std::size_t>(std::count(mainf.begin(), mainf.end(), '\n')),
          mainf, log.str()};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string cat = catalogue();
  const std::vector<std::string> a = answers();
  std::string replay;
  for (const auto& l : a) replay += l + "\n";

  std::printf("0D steady-state, %d nonlinear equations, every Jacobian entry given\n", kEquations);
  std::printf("answers per run: %zu (of them %d derivative entries)\n", a.size(), kEquations * kEquations);
  std::vector<double> times;
  Run last{};
  for (int r = 0; r < runs; ++r) {
    last = run_once(cat, replay);
    if (last.status != 0) return 1;
    times.push_back(last.seconds);
    std::printf("run %d: %.3f s\n", r + 1, last.seconds);
  }
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (double t : times) sum += t;
  const double mean = sum / runs;
  std::printf("wall time: min %.3f s, median %.3f s, mean %.3f s\n", times.front(), times[times.size() / 2], mean);
  std::printf("time per answer: %.2f us (median run)\n", times[times.size() / 2] / static_cast<double>(a.size()) * 1e6);
  std::printf("main.f: %zu lines, %zu bytes; screen: %zu bytes\n", last.mainf_lines, last.mainf_bytes, last.screen_bytes);
  if (argc > 2) {
    std::ofstream(std::string(argv[2]) + "/main.f") << last.mainf;
    std::ofstream(std::string(argv[2]) + "/echo.out") << last.echo;
    std::printf("main.f and echo.out written to %s\n", argv[2]);
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("peak resident memory: %ld KB\n", ru.ru_maxrss);
  return 0;
}
