// The three output streams of the generated program. The head stream goes
// straight into main.f; the body and routines streams are held until the end
// and appended to main.f as lines of exactly 79 characters. Each of the two
// keeps a bounded buffer in memory and, once it has a scratch file to go to,
// spills into it past the bound, so that a program of any size is written
// in the same memory.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/disk.h"
#include "output/short_text.h"

namespace talax {

enum class Stream { head, body, routines };

// A line given as the pieces it is made of, written one after the other.
using Pieces = std::initializer_list<std::string_view>;

// Gives a new scratch file, or nullptr with the reason.
using ScratchMaker = std::function<std::unique_ptr<ScratchFile>(std::string& reason)>;

// The lines of one held stream: in memory up to a bound, then in a scratch
// file. Once it may spill, a line is kept in its final form, 79 columns,
// so that the assembly copies the stream as it stands.
class Spool {
 public:
  explicit Spool(std::string name) : name_(std::move(name)) {}
  void spill_to(ScratchMaker make, std::size_t bound);
  // Kept in line here: the lines of the largest dialogues are written by
  // the hundred thousand, and most are a few short pieces.
  void put(Pieces line) {
    if (!final_form_ || !failure_.empty()) return put_held(line);
    // The line in its final form, cut or padded to 79 columns, into the
    // block, which always has room for one more: a blank line first, then
    // the pieces over it.
    char* const p = block_.get() + used_;
    std::memcpy(p, kBlankLine, 80);
    std::size_t n = 0;
    for (const std::string_view piece : line) {
      const std::size_t k = piece.size() < 79 - n ? piece.size() : 79 - n;
      copy_text(p + n, piece.data(), k);
      n += k;
    }
    used_ += 80;
    if (used_ >= bound_) spill();
  }
  // The stream's bytes from its start, in pieces ('\n' after every line).
  void read(const std::function<void(std::string_view)>& piece);
  // Appends the stream to `out` as lines of exactly 79 characters.
  void append_to(std::ostream& out);
  const std::string& failure() const { return failure_; }

 private:
  static constexpr char kBlankLine[81] =
      "                                                                               \n";
  // A line of a stream that does not yet spill, or of one that failed.
  void put_held(Pieces line);
  void spill();
  // The lines held in memory.
  std::string_view held() const;

  std::string name_;
  std::string memory_;  // the lines as given, until the stream may spill
  std::unique_ptr<char[]> block_;  // then the lines in final form, `used_` bytes
  std::size_t used_ = 0;
  ScratchMaker make_;
  std::size_t bound_ = 0;
  bool final_form_ = false;  // lines are kept as 79 columns
  std::unique_ptr<ScratchFile> file_;
  std::string failure_;
};

class Streams {
 public:
  explicit Streams(std::ostream& head) : head_(head) {}

  void select(Stream s) { current_ = s; }
  Stream current() const { return current_; }

  // From now on the body and routines streams spill into scratch files
  // from `make` past `bound` bytes each, and keep their lines as main.f
  // will hold them (79 columns), which is also how body() and routines()
  // then give them.
  void spill_to(const ScratchMaker& make, std::size_t bound = kBound);
  static constexpr std::size_t kBound = std::size_t{1} << 20;

  // Writes one line into the current output.
  void put(std::string_view line) { put({line}); }
  void put(Pieces line) {
    if (current_ == Stream::head) return put_head(line);
    (current_ == Stream::body ? body_ : routines_).put(line);
  }

  // Appends the body and then the routines stream to the head stream.
  void assemble();

  // The head stream: main.f as it is being written.
  std::ostream& head() const { return head_; }

  // Why a held stream could not be kept, or empty.
  const std::string& failure() const { return !body_.failure().empty() ? body_.failure() : routines_.failure(); }

  // The lines written so far into the body and the routines stream, for
  // the tests.
  std::vector<std::string> body() { return lines_of(body_); }
  std::vector<std::string> routines() { return lines_of(routines_); }

 private:
  static std::vector<std::string> lines_of(Spool& spool);
  void put_head(Pieces line);

  std::ostream& head_;
  Spool body_{"the scratch file of the main program's body"};
  Spool routines_{"the scratch file of the generated routines"};
  Stream current_ = Stream::head;
};

}  // namespace talax
