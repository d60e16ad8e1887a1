/*
 * Writes generated FORTRAN programs to numbered files, lets xargs run gfortran on them in batches,
 * and sorts the messages in the batch logs back to the programs they belong to. A file's number is
 * its rank by size, and the order vector turns that rank back into the caller's index.
 * compile_problems puts the result into one text and removes the directory.
 */
#include "tests/support/compile_all.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace talax::testing {

namespace fs = std::filesystem;

// Compiles the programs in parallel batches in one directory; returns the
// compiler's messages for each program (by index) that has errors or
// truncated lines.
std::map<std::size_t, std::string> compile_all(const std::vector<std::string>& programs, const std::string& tag,
                                               fs::path& dir) {
  dir = fs::temp_directory_path() / ("talax-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The largest first, so that no long compile starts last.
  std::vector<std::size_t> order(programs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return programs[a].size() > programs[b].size(); });
  char name[32];
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    // The padded digits make ls list the files by rank, and the parsing of the logs relies on the
    // same width: rank 12 becomes p00012.f.
    std::snprintf(name, sizeof name, "p%05zu.f", rank);
    std::ofstream(dir / name, std::ios::binary) << programs[order[rank]];
  }
  const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  // With 8 jobs, 320 programs give batches of 320 / 64 = 5; fewer than 128 go one at a time.
  const std::size_t batch = std::clamp<std::size_t>(programs.size() / (8 * jobs), 1, 8);
  const std::string cmd = "cd '" + dir.string() + "' && ls | grep '^p.*\\.f$' | xargs -P " + std::to_string(jobs) +
                          " -n " + std::to_string(batch) +
                          " sh -c 'gfortran -fallow-argument-mismatch -Wline-truncation -c \"$@\" > \"$1.log\" 2>&1;"
                          " echo \"rc=$?\" >> \"$1.log\"' sh";
  std::map<std::size_t, std::string> problems;
  // The inner sh ends with an echo, so a compile error shows in the rc= line of the log and not in
  // this status. The key programs.size() belongs to no program.
  if (std::system(cmd.c_str()) != 0) problems[programs.size()] = "the compiler run failed: " + cmd;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".log") continue;
    std::ifstream in(entry.path());
    std::string line, current;
    bool failed_batch = false;
    std::map<std::size_t, std::string> messages;
    std::size_t file = programs.size();
    while (std::getline(in, line)) {
      if (line.starts_with("rc=")) {
        failed_batch = line != "rc=0";
        continue;
      }
      // A message that starts with p00012.f switches to program order[12]; lines without a file
      // name stay with the program named last.
      if (line.size() > 8 && line[0] == 'p' && line.substr(6, 2) == ".f") file = order[std::stoul(line.substr(1, 5))];
      messages[file] += line + "\n";
    }
    for (const auto& [i, text] : messages) {
      if (text.find("Error") != std::string::npos || text.find("Line truncated") != std::string::npos) {
        problems[i] = text;
      }
    }
    if (failed_batch && problems.empty()) problems[programs.size()] = "a batch failed: " + entry.path().string();
  }
  return problems;
}

std::string compile_problems(const std::vector<std::string>& programs, const std::string& tag) {
  fs::path dir;
  std::string out;
  for (const auto& [i, text] : compile_all(programs, tag, dir)) out += "program " + std::to_string(i) + ":\n" + text;
  fs::remove_all(dir);
  return out;
}

}  // namespace talax::testing
