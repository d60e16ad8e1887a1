/*
 * Works out which file the running program is, derives the installed data directory from it, and
 * opens the first TALAX.SEQ that exists. The result of each function feeds the next, and an empty
 * executable path is a valid input that selects the configured directory. Failures come back as
 * values: an empty path, or a FoundCatalogue without a stream.
 */
#include "app/catalogue_path.h"

#include <system_error>

#include "app/terminal.h"

namespace fs = std::filesystem;

namespace talax {

fs::path running_executable(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self;
  // Without /proc, argv[0] names the file when it holds a slash; a bare
  // name was found on PATH and tells nothing.
  const std::string given = argv0 ? argv0 : "";
  if (given.find('/') == std::string::npos) return {};
  // A relative argv[0] such as "./bin/talax" is resolved against the current directory, so this
  // has to run before any chdir; main calls it ahead of applying -C.
  self = fs::weakly_canonical(fs::absolute(given, ec), ec);
  return ec ? fs::path() : self;
}

fs::path installed_data_dir(const fs::path& executable) {
  if (executable.empty()) return fs::path(TALAX_INSTALL_DATA_DIR);
  return (executable.parent_path() / TALAX_DATA_DIR_FROM_BIN_DIR).lexically_normal();
}

std::vector<fs::path> catalogue_places(const fs::path& executable) {
  return {fs::path("TALAX.SEQ"), installed_data_dir(executable) / "TALAX.SEQ"};
}

FoundCatalogue open_catalogue(const std::vector<fs::path>& places) {
  FoundCatalogue found;
  for (const fs::path& place : places) {
    std::error_code ec;
    // An error while checking, such as a directory that may not be searched, counts as absent and
    // the next place is tried.
    if (!fs::exists(place, ec)) continue;
    found.name = place.string();
    found.stream = open_regular_file(found.name, kLargestCatalogue, found.why);
    return found;
  }
  found.name = places.empty() ? std::string("TALAX.SEQ") : places.front().filename().string();
  // One line, as every failure of a run is told.
  found.advice = "looked for it in";
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool here = places[i].is_relative();
    found.advice += std::string(i == 0 ? " " : " and ") + (here ? "./" : "") + places[i].string() +
                    (here ? " (the current directory)" : " (the installed catalogue)");
  }
  found.advice +=
      "; start talax in a directory that holds TALAX.SEQ (the source tree has one),"
      " or install talax with cmake --install";
  return found;
}

}  // namespace talax
