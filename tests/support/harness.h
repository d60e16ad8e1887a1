// Helpers shared by the tests: whole dialogues run in-process on a scripted
// terminal, the binary run in a temporary directory, and gfortran as the
// judge of generated programs.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "fixtures/fixture_catalogue.h"

namespace talax::testing {

struct Outcome {
  int status = 0;
  std::string screen;
  std::string echo;   // echo.out
  std::string mainf;  // main.f
  std::string diag;
  std::string picture;  // region.svg, "" when the run drew none
};

// Runs one dialogue in-process. `replay` is the content of talax.in, if any.
Outcome run(const std::string& terminal, const std::optional<std::string>& replay = std::nullopt,
            const std::optional<std::string>& catalogue = fixture_catalogue());

// Runs one dialogue in-process as --replay does: the answers come from
// `replay` from the start, its pauses wait for nothing, and the terminal
// takes over where it ends.
Outcome run_replay_given(const std::string& replay, const std::string& terminal = "",
                         const std::optional<std::string>& catalogue = fixture_catalogue());

// Runs the talax binary in a fresh temporary directory that holds the
// given catalogue and replay file; standard input is `terminal`.
Outcome run_binary(const std::string& terminal, const std::optional<std::string>& replay = std::nullopt,
                   const std::optional<std::string>& catalogue = fixture_catalogue());

// Compiles a generated program with gfortran; returns the compiler's
// messages, empty when it compiled without errors or truncation warnings.
std::string fortran_problems(const std::string& mainf);

// Checks pictures as a reader would open them: each parsed as XML
// (xmllint) and rendered to PNG (rsvg-convert), all in one command. Gives
// the tools' messages, empty when every picture passed; with `keep`, the
// PNGs are left there (name.png for each name.svg).
std::string picture_problems(const std::vector<std::pair<std::string, std::string>>& named_svgs,
                             const std::filesystem::path* keep = nullptr);

// The whole content of a file ("" when it cannot be read), and a file
// written with exactly the given content.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

// The lines of a text.
std::vector<std::string> lines_of(const std::string& text);

// Joins answer lines into a terminal script.
std::string script(const std::vector<std::string>& answers);

// How often `needle` occurs in `hay`, overlapping occurrences counted.
int count_of(const std::string& hay, const std::string& needle);

// True when `needle` occurs in `hay` as consecutive lines (exactly, after
// trimming trailing blanks of the lines of hay).
bool has_lines(const std::string& hay, const std::vector<std::string>& needle);

// The screen with the added lines (a reason after a refusal, a note) left
// out: the lines the dialogue prescribes.
std::string prescribed(const std::string& screen);

// The lines of main.f with trailing blanks removed.
std::vector<std::string> trimmed_lines(const std::string& text);

// A fresh empty directory under the temporary directory, removed with the
// object.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path path;
};

// Runs `program` with `args` (words for the shell) in the directory `dir`,
// whose files it leaves there; standard input is `terminal`. The screen and
// the diagnostics are kept elsewhere, so that `dir` holds only what the
// program wrote.
Outcome run_program_in(const std::filesystem::path& dir, const std::string& program, const std::string& args,
                       const std::string& terminal);

}  // namespace talax::testing
