// The check of a line of the user's own FORTRAN block, which is written as
// typed: a line is refused when it would not compile where it stands or
// would change the program around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/unit_names.h"

namespace talax {

// Where the block stands: inside a routine of the program, or after its
// last routine, where the user's own subprograms may follow.
enum class BlockPlace { in_routine, after_routines };

// The line of the screen that refuses a block line, and the reason for the
// added line after it.
struct BlockRefusal {
  std::string_view line;
  std::string reason;
};

// The lines of one block, checked one after the other: a line that is taken
// is counted, as the first statement line of a block may not continue the
// program's statement before it.
class BlockLines {
 public:
  // `unit`: the names of the program unit that the block's lines go into
  // (stream `where`), which learns each line taken: whether it has begun
  // its executable statements (a declaration may not follow), its labels
  // (one may not stand twice) and the routines of the program (a
  // subprogram of the user's own may not take their names).
  explicit BlockLines(BlockPlace place, const UnitNames* unit = nullptr, Stream where = Stream::routines)
      : place_(place), unit_(unit), where_(where) {}
  // Why `line` is refused, or nothing when it is to be written.
  std::optional<BlockRefusal> refusal(const std::string& line) const;
  // A line that was written: a statement line counts, and one that opens
  // or closes an IF ... THEN or a DO is followed.
  void taken(const std::string& line);
  // Why the block may not end here, or nothing: an IF ... THEN or a DO of
  // the block still open would take in the program's lines after it.
  std::optional<std::string> unclosed() const;

 private:
  std::optional<BlockRefusal> own_unit_refusal(const std::string& statement) const;

  BlockPlace place_;
  const UnitNames* unit_;
  Stream where_;
  bool has_statement_ = false;
  bool in_own_unit_ = false;  // after the last routine: inside a subprogram of the user's own
  int open_ifs_ = 0;          // IF ... THEN of the block without their END IF
  int open_dos_ = 0;          // DO of the block without a label, without their END DO
  std::vector<long> do_labels_;  // the labels that end the block's open DO loops
};

}  // namespace talax
