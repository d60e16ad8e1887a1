// The message catalogue "TALAX.SEQ": loaded once into a store of fixed
// records with an index from message number to first record, then shown on
// the screen, copied as a comment box into the generated program, or both.
#pragma once

#include <array>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/messages.h"

namespace talax {

struct Session;

// A catalogue that cannot be read; the text names the file and, where it
// applies, the line.
struct CatalogueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Catalogue {
 public:
  struct Record {
    int number = 0;
    char tag = ' ';
    std::string text;  // exactly 72 characters
  };

  static constexpr int kMaxLines = 20000;
  static constexpr int kPageLength = 22;

  // Reads the catalogue; `file` names it in diagnostics. Message numbers
  // must ascend (a number may not come back after another message), and
  // no more than kMaxLines lines may come before the terminator.
  void load(std::istream& in, const std::string& file);

  // Throws unless a number above n follows message n: the last message
  // before the terminator has no lines, so a catalogue closes with a
  // placeholder above the last message the system shows.
  void require_shown(int n, const std::string& file) const;

  // The records of message n (empty when it has no lines).
  std::vector<const Record*> message(int n) const;

 private:
  std::vector<Record> records_;   // record i + 1 of the store
  std::array<int, 1002> index_{};  // first record of each message, 1-based
  int last_number_ = 0;            // the highest message number loaded
  int end_line_ = 0;               // the line the loading ended at
};

// The screen and program form of a line that is not an example line: name
// markers "$$n" replaced by the names of the unknowns, then every "$" of
// columns 1 to 71 removed.
std::string substitute_names(const std::string& text, const std::vector<std::string>& unknowns);

// Where a message goes: on the screen and as a comment box into the current
// output, on the screen only, or into the program only.
enum class Show { both = 0, screen = 1, program = 2 };
void mess(Session& s, Show where, MessageId m);
// Message n with the mode as a number: 1 screen, 2 program, any other both.
void mess(Session& s, int mode, int n);

// The screen pause: always reads the terminal, never the replay file.
void paws(Session& s);

}  // namespace talax
