/*
 * Runs the dialogue or other programs for the tests and gathers what they leave into plain values
 * that a test can compare. In-process runs connect a Session to string streams, while runs of a
 * binary go through the shell, with files for input and output. The checks of pictures and of
 * FORTRAN call outside tools in the same way, in a directory from fresh_dir unless the caller
 * names one. The remaining functions join, trim and search text.
 */
#include "tests/support/harness.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/entry.h"
#include "dialogue/added_line.h"
#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "output/picture.h"

namespace fs = std::filesystem;

namespace talax::testing {

namespace {

Outcome run_in_process(const std::string& terminal, const std::optional<std::string>& replay,
                       const std::optional<std::string>& catalogue, bool replay_given) {
  std::istringstream in(terminal);
  std::ostringstream screen, log, head, diag;
  // The stream over the replay text is made only when this callback is called; a null pointer
  // means that the test gave no replay.
  auto open_replay = [&]() -> std::unique_ptr<std::istream> {
    if (!replay) return nullptr;
    return std::make_unique<std::istringstream>(*replay);
  };
  Session s(in, screen, log, head, open_replay);
  // This has to come before run_dialogue, which carries the whole dialogue through before it
  // returns.
  if (replay_given) replay_from_start(s);
  std::istringstream cat(catalogue.value_or(""));
  Outcome o;
  o.status = run_dialogue(s, catalogue ? &cat : nullptr, "TALAX.SEQ", diag);
  o.screen = screen.str();
  o.echo = log.str();
  o.mainf = head.str();
  o.diag = diag.str();
  if (s.picture) o.picture = svg_of(*s.picture);
  return o;
}

}  // namespace

Outcome run(const std::string& terminal, const std::optional<std::string>& replay,
            const std::optional<std::string>& catalogue) {
  return run_in_process(terminal, replay, catalogue, false);
}

Outcome run_replay_given(const std::string& replay, const std::string& terminal,
                         const std::optional<std::string>& catalogue) {
  return run_in_process(terminal, replay, catalogue, true);
}

namespace {

// The process id keeps test processes apart, and the atomic counter keeps calls within one process
// apart, even from several threads. Whatever an earlier process with the same id left under the
// name is cleared first.
fs::path fresh_dir() {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 ("talax-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}


}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

Outcome run_binary(const std::string& terminal, const std::optional<std::string>& replay,
                   const std::optional<std::string>& catalogue) {
  const fs::path dir = fresh_dir();
  if (catalogue) write_file((dir / "TALAX.SEQ").string(), *catalogue);
  if (replay) write_file((dir / "talax.in").string(), *replay);
  write_file((dir / "stdin.txt").string(), terminal);
  const std::string cmd = "cd '" + dir.string() + "' && '" + TALAX_BINARY +
                          "' < stdin.txt > screen.txt 2> diag.txt";
  const int rc = std::system(cmd.c_str());
  Outcome o;
  // std::system gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512. The
  // value -1 stands for a shell that did not exit normally.
  o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  o.screen = read_file((dir / "screen.txt").string());
  o.diag = read_file((dir / "diag.txt").string());
  // Only regular files are read: a FIFO would never end.
  std::error_code ec;
  // The text "<missing>" lets a test tell a file that was not written from an empty one.
  o.echo = fs::is_regular_file(dir / "echo.out", ec) ? read_file((dir / "echo.out").string()) : "<missing>";
  o.mainf = fs::is_regular_file(dir / "main.f", ec) ? read_file((dir / "main.f").string()) : "<missing>";
  o.picture = fs::is_regular_file(dir / "region.svg", ec) ? read_file((dir / "region.svg").string()) : "";
  fs::remove_all(dir);
  return o;
}

std::string picture_problems(const std::vector<std::pair<std::string, std::string>>& named_svgs,
                             const fs::path* keep) {
  // A directory given by the caller is not emptied first, and out.txt stays in it beside the
  // pictures. The names stand in single quotes in the command, so they must not contain one.
  const fs::path dir = keep ? *keep : fresh_dir();
  fs::create_directories(dir);
  std::string names;
  for (const auto& [name, svg] : named_svgs) {
    write_file((dir / (name + ".svg")).string(), svg);
    names += " '" + name + "'";
  }
  // When xmllint fails, rsvg-convert is skipped and the echo names the picture. The echo itself
  // succeeds, so a bad picture shows in out.txt and not in the status of the loop.
  const std::string cmd = "cd '" + dir.string() + "' && for f in" + names +
                          "; do xmllint --noout \"$f.svg\" && rsvg-convert \"$f.svg\" -o \"$f.png\" ||"
                          " echo \"$f.svg: not a picture\"; done > out.txt 2>&1";
  const int rc = std::system(cmd.c_str());
  std::string out = read_file((dir / "out.txt").string());
  if (!keep) fs::remove_all(dir);
  if (rc != 0 && out.empty()) return "the picture check could not run";
  return out;
}

std::string fortran_problems(const std::string& mainf) {
  const fs::path dir = fresh_dir();
  write_file((dir / "main.f").string(), mainf);
  const std::string cmd = "cd '" + dir.string() +
                          "' && gfortran -fallow-argument-mismatch -Wline-truncation -c main.f > out.txt 2>&1";
  const int rc = std::system(cmd.c_str());
  std::string out = read_file((dir / "out.txt").string());
  fs::remove_all(dir);
  if (rc != 0) return out.empty() ? "gfortran failed" : out;
  // A truncated line is only a warning and leaves the exit status 0, so the text has to be
  // searched for it. Other warnings are dropped.
  if (out.find("Line truncated") != std::string::npos) return out;
  return "";
}

// A final newline adds no empty line: "a" and "a\n" both give one line, and "" gives none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

std::vector<std::string> trimmed_lines(const std::string& text) {
  auto out = lines_of(text);
  for (auto& l : out) {
    const auto e = l.find_last_not_of(' ');
    // A line of nothing but blanks has no last nonblank, so it is erased from column 0 and stays
    // in the list as "". Tabs are not trimmed.
    l.erase(e == std::string::npos ? 0 : e + 1);
  }
  return out;
}

// Each answer gets its own newline, so an empty answer is a bare RETURN.
std::string script(const std::vector<std::string>& answers) {
  std::string out;
  for (const auto& a : answers) out += a + "\n";
  return out;
}

std::string prescribed(const std::string& screen) {
  std::string out;
  std::size_t at = 0;
  while (at < screen.size()) {
    const auto end = screen.find('\n', at);
    // The newline is taken as part of its line, so the lines kept come out unchanged, including a
    // last one without a newline.
    const std::size_t next = end == std::string::npos ? screen.size() : end + 1;
    const std::string_view line(screen.data() + at, next - at);
    if (!line.starts_with(kAddedLead)) out += line;
    at = next;
  }
  return out;
}

int count_of(const std::string& hay, const std::string& needle) {
  int n = 0;
  // The search goes on one character after each match, not after its end: "aa" occurs twice in
  // "aaa".
  for (auto at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

bool has_lines(const std::string& hay, const std::vector<std::string>& needle) {
  const auto lines = trimmed_lines(hay);
  if (needle.empty()) return true;
  // The sum on the left avoids a subtraction of unsigned sizes, which would wrap when needle has
  // more lines than hay.
  for (std::size_t i = 0; i + needle.size() <= lines.size(); ++i) {
    bool ok = true;
    for (std::size_t k = 0; k < needle.size() && ok; ++k) {
      std::string n = needle[k];
      const auto e = n.find_last_not_of(' ');
      n.erase(e == std::string::npos ? 0 : e + 1);
      ok = lines[i + k] == n;
    }
    if (ok) return true;
  }
  return false;
}

TempDir::TempDir() : path(fresh_dir()) {}

TempDir::~TempDir() {
  // With the error code, remove_all reports a failure without throwing; an exception leaving a
  // destructor would end the test program.
  std::error_code ec;
  fs::remove_all(path, ec);
}

Outcome run_program_in(const fs::path& dir, const std::string& program, const std::string& args,
                       const std::string& terminal) {
  const TempDir io;
  write_file((io.path / "stdin.txt").string(), terminal);
  // The arguments stand unquoted so that the shell splits them. The program is looked up after the
  // cd, so a relative path counts from dir.
  const std::string cmd = "cd '" + dir.string() + "' && '" + program + "' " + args + " < '" +
                          (io.path / "stdin.txt").string() + "' > '" + (io.path / "screen.txt").string() +
                          "' 2> '" + (io.path / "diag.txt").string() + "'";
  const int rc = std::system(cmd.c_str());
  Outcome o;
  o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  o.screen = read_file((io.path / "screen.txt").string());
  o.diag = read_file((io.path / "diag.txt").string());
  // Only regular files are read: a FIFO would never end.
  std::error_code ec;
  // The directory is not cleared before the run, so a file already there is read when the program
  // writes none. The picture is not collected here and stays empty.
  o.echo = fs::is_regular_file(dir / "echo.out", ec) ? read_file((dir / "echo.out").string()) : "<missing>";
  o.mainf = fs::is_regular_file(dir / "main.f", ec) ? read_file((dir / "main.f").string()) : "<missing>";
  return o;
}

}  // namespace talax::testing
