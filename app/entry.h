// The start of a run: the catalogue, the banner of the generated program, the
// worked-example offer, the problem-class menu and the dispatch to one class;
// and a whole run of the program on the files of a disk.
#pragma once

#include <csignal>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "output/picture.h"

namespace talax {

struct Session;
class Disk;

// Runs the whole dialogue on a session whose catalogue is read from
// `catalogue` (named `catalogue_name` in diagnostics). Returns the exit
// status; diagnostics go to `diag`. The program and the log are kept in
// memory (string streams), which a back ("#<") empties before the dialogue
// runs again on the kept answers.
int run_dialogue(Session& s, std::istream* catalogue, const std::string& catalogue_name, std::ostream& diag);

// How a dialogue on a loaded catalogue ended: the exit status, and for any
// status but 0 why, as one line for the user.
struct Ending {
  int status = 0;
  std::string why;
  std::optional<Picture> picture{};  // the region a complete run drew, if any
};
// The dialogue on `s`; after a back it goes on in a session of its own,
// whose picture `s` then takes.
Ending converse(Session& s);

// The message catalogue a run reads, and how diagnostics call it; no
// stream when it cannot be opened.
struct CatalogueFile {
  std::unique_ptr<std::istream> stream;
  std::string name = "TALAX.SEQ";
  std::string advice{};  // when there is none: where the run looked and what to do
  std::string why{};     // why the one there cannot be read
};

// The console of a run and what the program knows about it.
struct Console {
  std::istream& terminal;
  std::ostream& screen;
  std::ostream& diag;
  std::function<std::unique_ptr<std::istream>()> open_replay;  // "talax.in"
  std::function<bool()> answer_buffered{};                     // see Input
  const volatile std::sig_atomic_t* stop = nullptr;            // set by a signal that stops the run
  // --replay: the answers come from the replay file from the first
  // question on, and its pauses take no line and do not wait.
  bool replay_given = false;
  bool picture = true;  // a class that defines a region draws it in region.svg
};

// A whole run on the files of `disk`. The catalogue is read and checked
// before any file is touched; main.f is written into a new file beside it
// that takes its place only when the program is complete, so a run that
// ends early leaves the earlier main.f as it was and says so. The picture of
// the region, region.svg, is written the same way and put in place after
// main.f.
int run_program(Disk& disk, Console& console, CatalogueFile catalogue);

}  // namespace talax
