// What the command line asks for: a dialogue (in another directory, from a
// replay file), or only the usage or the version. The options are read as
// every console tool reads them: an unknown option, a missing argument or a
// stray argument refuses the whole command line before any file is touched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talax {

enum class Request { dialogue, help, version, refused };

struct Options {
  Request request = Request::dialogue;
  // -C DIR: the run's directory, each -C relative to the one before; empty
  // for the current directory.
  std::filesystem::path directory{};
  // --replay FILE: the answers to replay from the start, "-" for standard
  // input.
  std::optional<std::string> replay{};
  // --no-picture: no region.svg is written.
  bool picture = true;
  // Request::refused: the one line for standard error, with its newline.
  std::string refusal{};
};

// Reads the options in order; --help (-h) and --version end the reading,
// so the first of them decides.
Options parse_options(int argc, const char* const argv[]);

// The exit status of a refused command line.
constexpr int kRefusedStatus = 2;

// The usage text; `data_dir` is the installation's data directory, which
// holds the installed catalogue and the example scripts.
std::string usage(const std::filesystem::path& data_dir);

// "talax " + the version, and a line that says whether line editing is
// built in.
std::string version_line();

}  // namespace talax
