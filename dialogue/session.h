// The state of one dialogue run, passed explicitly to every routine: the
// terminal and screen, the replay file and the log, the three output streams
// of the generated program, the message store, and the run choices.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue/catalogue.h"
#include "output/output.h"

namespace talax {

// Thrown when standard input ends while the dialogue waits for an answer.
struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("standard input ended while an answer was expected") {}
};

struct Session : Output {
  Session(std::istream& terminal, std::ostream& screen, std::ostream& log, std::ostream& head,
          std::function<std::unique_ptr<std::istream>()> open_replay);

  std::istream& terminal;
  std::ostream& screen;
  std::ostream& log;  // "echo.out"
  std::function<std::unique_ptr<std::istream>()> open_replay;  // "talax.in"

  Catalogue catalogue;

  // Replay state.
  bool iffile = false;
  bool ifopen = false;
  std::unique_ptr<std::istream> replay;
  bool gui = false;

  // Run choices.
  int example = 0;
  int block_level = 2;

  // Names of the unknowns, each 1 to 3 characters, no padding.
  std::vector<std::string> unknowns;
  // Global parameters as parm8z entries: "," + the name in 6 columns.
  std::vector<std::string> globals;
  // Every FORTRAN name the user's answers have brought into the program so
  // far (parameters, unknowns and their derived names, table functions), in
  // upper case without blanks: no later name may take one of them.
  std::set<std::string> taken;
};

}  // namespace talax
