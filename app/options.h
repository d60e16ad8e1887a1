// What the command line asks for: a dialogue, or only the usage or the
// version. Every other argument is ignored.
#pragma once

#include <filesystem>
#include <string>

namespace talax {

enum class Request { dialogue, help, version };

// The first of --help (or -h) and --version among the arguments decides.
Request request_of(int argc, const char* const argv[]);

// The usage text; `data_dir` is the installation's data directory, which
// holds the installed catalogue and the example scripts.
std::string usage(const std::filesystem::path& data_dir);

// Whether a run draws the region of its problem in region.svg: yes unless
// --no-picture is among the arguments.
bool picture_wanted(int argc, const char* const argv[]);

// "talax " + the version, and a newline.
std::string version_line();

}  // namespace talax
