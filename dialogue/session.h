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

// Where answers come from and where they are logged.
struct Input {
  std::istream& terminal;
  std::ostream& log;  // "echo.out"
  std::function<std::unique_ptr<std::istream>()> open_replay;  // "talax.in"
  bool iffile = false;  // answers come from the replay file
  bool ifopen = false;  // the replay file has been opened
  std::unique_ptr<std::istream> replay;
  bool gui = false;  // GUI mode: marker comments before supplied answers
};

// What the user chose at the start of the run.
struct Choices {
  int example = 0;      // the worked example followed, 0 for none
  int block_level = 2;  // 3: the extra user-written blocks are offered
};

// The names the user's answers have brought into the program.
struct Names {
  // Names of the unknowns, each 1 to 3 characters, no padding.
  std::vector<std::string> unknowns;
  // Global parameters as parm8z entries: "," + the name in 6 columns.
  std::vector<std::string> globals;
  // Every FORTRAN name taken so far (parameters, unknowns and their derived
  // names, table functions), in upper case without blanks: no later name
  // may take one of them.
  std::set<std::string> taken;
};

// The output streams, the precision and the labels come from Output.
struct Session : Output {
  Session(std::istream& terminal, std::ostream& screen, std::ostream& log, std::ostream& head,
          std::function<std::unique_ptr<std::istream>()> open_replay);

  std::ostream& screen;
  Input input;
  Catalogue catalogue;
  Choices choices;
  Names names;
};

}  // namespace talax
