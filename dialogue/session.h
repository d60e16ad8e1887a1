// The asking side of one dialogue run, passed explicitly to every step that
// asks: the terminal and screen, the replay file and the log, the message
// store, the run choices and the names taken. The program the answers go
// into is written through `out`, which a step that only writes takes alone.
#pragma once

#include <csignal>
#include <functional>
#include <istream>
#include <ostream>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue/back.h"
#include "dialogue/catalogue.h"
#include "dialogue/known_constants.h"
#include "output/output.h"
#include "output/picture.h"
#include "output/stop_signals.h"

namespace talax {

// Thrown when standard input ends while the dialogue waits for an answer.
struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("standard input ended while an answer was expected") {}
};

// Thrown when an output of the run (the screen, echo.out, main.f or a
// scratch stream) could not be written; the text names it and the reason.
struct OutputFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Thrown when a signal asks the run to stop.
struct Interrupted : std::runtime_error {
  explicit Interrupted(int sig) : std::runtime_error(stop_signal_text(sig)), signal(sig) {}
  int signal;
};

// Where answers come from and where they are logged.
struct Input {
  std::istream& terminal;
  std::ostream& log;  // "echo.out"
  std::function<std::unique_ptr<std::istream>()> open_replay;  // "talax.in"
  // True when a whole answer line is already buffered, so reading it will
  // not wait; without it every read counts as a wait.
  std::function<bool()> answer_buffered{};
  // Set to the signal's number when the run is to stop.
  const volatile std::sig_atomic_t* stop = nullptr;
  bool iffile = false;  // answers come from the replay file
  bool ifopen = false;  // the replay file has been opened
  // The pauses take no line and do not wait while answers come from the
  // replay file (a replay given at start, which needs no terminal).
  bool pauses_replayed = false;
  std::unique_ptr<std::istream> replay{};
  std::string typed{};  // the last line read, from the terminal or the replay file, its buffer kept
  std::string spare{};  // the room of an answer given back, for the next one
  AnswerRecord record{};  // the lines logged so far, for a back
  // After a back: the kept lines, read before any other answer.
  std::unique_ptr<Rerun> rerun{};
};

// What the user chose at the start of the run.
struct Choices {
  int example = 0;      // the worked example followed, 0 for none
  int block_level = 2;  // 3: the extra user-written blocks are offered
  bool picture = true;  // the region a class defines is drawn
};

// The names the user's answers have brought into the program.
struct Names {
  // Names of the unknowns, each 1 to 3 characters, no padding.
  std::vector<std::string> unknowns;
  // Global parameters as parm8z entries: "," + the name in 6 columns.
  std::vector<std::string> globals;
  // Every FORTRAN name taken so far (parameters, unknowns and their derived
  // names, table functions), in upper case without blanks: no later name
  // may take one of them. Each with what took it, in the words of the
  // reason that refuses a later name: "it names the global parameter src",
  // "the unknown U already names its derivative Ux".
  std::map<std::string, std::string, std::less<>> taken;
};

struct Session {
  Session(std::istream& terminal, std::ostream& screen, std::ostream& log, std::ostream& head,
          std::function<std::unique_ptr<std::istream>()> open_replay);

  // Before a read from the terminal: when the read may wait, the screen and
  // echo.out are written out, so that a front end sees the prompt and an
  // interrupted run keeps every answer given.
  void before_wait();
  // Throws OutputFailed when an output has failed. A failed write leaves
  // its stream bad; good ones need no more looking.
  void check_outputs() const {
    if (!screen.good() || !input.log.good() || !out.streams.head().good() || !out.streams.failure().empty()) {
      throw_output_failure();
    }
  }
  // Throws Interrupted once a signal has asked the run to stop.
  void stop_if_signalled() const {
    if (input.stop && *input.stop) throw Interrupted(*input.stop);
  }

  // The program being written: its streams, precision and labels.
  Output out;
  std::ostream& screen;
  Input input;
  Catalogue catalogue;
  Choices choices;
  Names names;
  // The constants known where the dialogue writes now.
  KnownConstants constants;
  // The picture of the region, drawn by a class that defines one when the
  // run asks for it.
  std::optional<Picture> picture{};

 private:
  [[noreturn]] void throw_output_failure() const;
};

}  // namespace talax
