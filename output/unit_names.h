// The names that stand in the lines of the program unit being written, in
// each output stream: the program's own lines and the lines of the user's
// FORTRAN blocks, not the answers written into them. A name an expression
// uses is set where the expression stands when one of these lines, or an
// answer that took it, has it; the dialogue notes the others.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "output/fortran_names.h"
#include "output/streams.h"

namespace talax {

class UnitNames {
 public:
  // A line written into `where`: a statement's names are learnt, and the
  // heading of a subroutine or function in the routines stream begins a
  // new unit. Comment lines teach nothing. A name that a continuation line
  // goes on with is one name with the end of the line before (the program's
  // own statements are continued at column 72, inside a name as anywhere).
  void learn(Stream where, std::string_view line);
  // Whether a line of the unit being written into `where` has `name`
  // (upper case).
  bool knows(Stream where, std::string_view name) const;
  const std::set<std::string, std::less<>>& names(Stream where) const;
  // Whether a routine of the program, or an ENTRY, has `name` (upper case):
  // the headings of the routines stream, the user's own among them.
  bool has_unit(std::string_view name) const { return units_.find(name) != units_.end(); }
  // Whether a statement line of the unit being written into `where` has
  // the label `label`.
  bool has_label(Stream where, long label) const {
    const auto& labels = where == Stream::routines ? routine_labels_ : main_labels_;
    return labels.find(label) != labels.end();
  }
  // Whether the unit being written into `where` has begun its executable
  // statements, after which a declaration may not stand. The head holds the
  // main program's declarations, before all of its body.
  bool executing(Stream where) const {
    return where == Stream::routines ? routine_executes_ : where == Stream::body && main_executes_;
  }

 private:
  // The main program (the head and body streams) and the routine being
  // written in the routines stream.
  std::set<std::string, std::less<>> main_, routine_;
  // In each stream, the name that ended the last statement line, which a
  // continuation line may go on with, and whether that line added it.
  struct Tail {
    std::string name;
    bool added = false;
  };
  Tail tails_[3];
  bool main_executes_ = false, routine_executes_ = false;
  std::set<std::string, std::less<>> units_;
  std::set<long> main_labels_, routine_labels_;
};

}  // namespace talax
