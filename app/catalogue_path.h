// Where a run finds its message catalogue: TALAX.SEQ in the current
// directory when there is one, else the catalogue installed with the
// program, in the installation's data directory beside its bin directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace talax {

// The program's own file, from the system or from argv[0]; empty when
// neither tells.
std::filesystem::path running_executable(const char* argv0);

// The installation's data directory of the program `executable` (for
// instance <prefix>/share/talax for <prefix>/bin/talax), found relative to
// it so that an installation moved elsewhere still finds its files. An
// empty `executable` gives the directory of the configured prefix.
std::filesystem::path installed_data_dir(const std::filesystem::path& executable);

// The places looked at, in order: the current directory's TALAX.SEQ, then
// the installed one.
std::vector<std::filesystem::path> catalogue_places(const std::filesystem::path& executable);

struct FoundCatalogue {
  std::unique_ptr<std::istream> stream;  // nullptr when no place holds a catalogue
  std::string name;                      // the file, as diagnostics name it
  std::string why{};                     // why the file named cannot be read
  std::string advice;  // when no place holds one: where the run looked and what to do
};

// Opens the first of `places` that exists. A file there that cannot be
// read is not passed over: the user put it there, and another catalogue
// would be a surprise. A catalogue is a regular file of at most
// kLargestCatalogue bytes: a device or a FIFO is refused at once.
inline constexpr std::size_t kLargestCatalogue = std::size_t{16} << 20;
FoundCatalogue open_catalogue(const std::vector<std::filesystem::path>& places);

}  // namespace talax
