#include "app/options.h"

#include <string_view>

namespace talax {

Request request_of(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    if (arg == "--help" || arg == "-h") return Request::help;
    if (arg == "--version") return Request::version;
  }
  return Request::dialogue;
}

bool picture_wanted(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] && std::string_view(argv[i]) == "--no-picture") return false;
  }
  return true;
}

std::string usage(const std::filesystem::path& data_dir) {
  const std::string catalogue = (data_dir / "TALAX.SEQ").string();
  const std::string examples = (data_dir / "examples").string();
  return R"(Usage: talax [--no-picture] [--help | --version]

talax asks about a partial differential equation problem, one question at a
time, and writes a complete FORTRAN driver program for the PDE solver
library. It solves, compiles and plots nothing itself.

Files, in the current directory:
  TALAX.SEQ  read at start: the message catalogue
  talax.in   read after an answer beginning with #: answer lines to replay
  echo.out   written: every answer of the run, one per line
  main.f     written: the generated program
  region.svg written: a picture of the region of a two- or three-dimensional
             problem, to check its grid lines, vertices and arcs in a browser

The catalogue is ./TALAX.SEQ when the current directory holds one, else the
installed one:
  )" + catalogue + R"(

To replay a run, copy its echo.out to talax.in, start talax and type # at
the first question; press RETURN at each pause marked [RETURN]. Piping a
script into standard input does not work: the pauses read standard input
too, and each swallows an answer of the script, which holds no lines for them.
Scripts of the worked examples, to replay the same way:
  )" + examples + R"(

  --no-picture  write no region.svg (an earlier one is left as it is)
  --help     show this text
  --version  show the version
Other arguments are ignored.
)";
}

std::string version_line() { return std::string("talax ") + TALAX_VERSION + "\n"; }

}  // namespace talax
