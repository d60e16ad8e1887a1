// The check of a line of the user's own FORTRAN block, which is written as
// typed: a line is refused when it would not compile where it stands or
// would change the program around it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
  // `executing`: the routine has begun its executable statements, so that
  // a declaration may not stand in the block. `routine_named`: whether a
  // routine of the program has a name already, which a subprogram of the
  // user's own after the last routine may not take.
  explicit BlockLines(BlockPlace place, bool executing = false,
                      std::function<bool(std::string_view)> routine_named = nullptr)
      : place_(place), executing_(executing), routine_named_(std::move(routine_named)) {}
  // Why `line` is refused, or nothing when it is to be written.
  std::optional<BlockRefusal> refusal(const std::string& line) const;
  // A line that was written: a statement line counts, and an executable
  // one ends the declarations.
  void taken(const std::string& line);

 private:
  std::optional<BlockRefusal> own_unit_refusal(const std::string& statement) const;

  BlockPlace place_;
  bool executing_;
  std::function<bool(std::string_view)> routine_named_;
  bool has_statement_ = false;
  bool in_own_unit_ = false;  // after the last routine: inside a subprogram of the user's own
};

}  // namespace talax
