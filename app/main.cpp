// The terminal program: wires standard input and output and the files of the
// current directory to one run.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/catalogue_path.h"
#include "app/entry.h"
#include "app/line_editor.h"
#include "app/options.h"
#include "app/terminal.h"
#include "app/trimmed_screen.h"
#include "output/disk.h"
#include "output/file_buf.h"
#include "output/stop_signals.h"

namespace {

// The message catalogue of the run: the current directory's, else the
// installed one. When there is none, where the run looked goes to `advice`.
talax::CatalogueFile find_catalogue(const std::filesystem::path& executable) {
  talax::FoundCatalogue found = talax::open_catalogue(talax::catalogue_places(executable));
  talax::CatalogueFile file;
  file.stream = std::move(found.stream);
  file.name = found.name;
  file.advice = found.advice;
  file.why = found.why;
  return file;
}

// A replay file is read line by line: its size bounds only the time.
constexpr std::size_t kLargestReplay = std::size_t{1} << 30;

// A replay file, "talax.in" after the first "#" answer or the file of
// --replay. When it cannot be read, why goes to standard error and there is
// no stream.
std::unique_ptr<std::istream> open_replay_file(const std::string& name) {
  std::string why;
  auto in = talax::open_regular_file(name, kLargestReplay, why);
  if (!in) std::cerr << "talax: cannot read " << name << ": " << why << '\n';
  return in;
}

// The answers of --replay: the file, or with "-" standard input itself,
// read through the terminal's own buffer so that no byte is read twice or
// lost between the two.
std::unique_ptr<std::istream> open_given_replay(const std::string& name, talax::DescriptorReader& input) {
  if (name == "-") return std::make_unique<std::istream>(&input);
  return open_replay_file(name);
}

}  // namespace

int main(int argc, char* argv[]) {
  talax::guard_standard_descriptors();
  std::ios::sync_with_stdio(false);
  const auto executable = talax::running_executable(argc > 0 ? argv[0] : nullptr);
  const talax::Options options = talax::parse_options(argc, argv);
  if (options.request == talax::Request::refused) {
    std::cerr << options.refusal;
    return talax::kRefusedStatus;
  }
  if (options.request != talax::Request::dialogue) {
    std::cout << (options.request == talax::Request::help ? talax::usage(talax::installed_data_dir(executable))
                                                          : talax::version_line());
    if (std::cout.flush()) return 0;
    std::cerr << "talax: cannot write to standard output\n";
    return 1;
  }
  if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) {
    std::cerr << "talax: cannot change to the directory " << options.directory.string() << ": "
              << std::strerror(errno) << '\n';
    return 1;
  }
  talax::catch_stop_signals();
  talax::DescriptorReader input(0, false, talax::stop_flag());
  std::unique_ptr<std::istream> given;
  if (options.replay) {
    given = open_given_replay(*options.replay, input);
    if (!given) return 1;
  }
  // At a terminal, answers are edited as they are typed (unless standard
  // input holds the replay), and lines are shown without trailing blanks.
  const std::unique_ptr<std::streambuf> editor =
      options.replay == "-" ? nullptr : talax::open_line_editor(talax::stop_flag());
  std::istream terminal(editor ? editor.get() : &input);
  auto screen_file = talax::descriptor_file(1);
  if (::isatty(1)) screen_file = talax::without_trailing_blanks(std::move(screen_file));
  talax::FileBuf output(std::move(screen_file), "standard output");
  std::ostream screen(&output);
  auto open_replay = [&given]() { return given ? std::move(given) : open_replay_file("talax.in"); };
  // An edited line is read whole at each wait, so none is ever buffered.
  auto answer_buffered = [&input, &editor] { return !editor && input.line_buffered(); };
  talax::Console console{terminal, screen, std::cerr, open_replay, answer_buffered, talax::stop_flag()};
  console.replay_given = options.replay.has_value();
  console.picture = options.picture;
  const auto disk = talax::system_disk();
  return talax::run_program(*disk, console, find_catalogue(executable));
}
