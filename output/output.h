// What every line of the generated program is written through: the three
// output streams, the precision that decides the form of library names, and
// the statement-label counter of the run.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "output/streams.h"
#include "output/unit_names.h"

namespace talax {

struct Output {
  explicit Output(std::ostream& head) : streams(head) {}

  Streams streams;
  bool dbl = true;  // precision of the generated program
  // GUI mode: a marker comment stands before the lines of each answer that
  // a front end supplies.
  bool gui = false;
  // Whether the class being run marks those answers at all: set once when
  // it starts (from its row of the class table); a class that does not
  // writes no marker even in GUI mode.
  bool marks_answers = false;
  // The names of the program unit being written in each stream, from the
  // program's own lines and the user's FORTRAN blocks.
  UnitNames unit_names;

  // Writes one of the program's own lines, or a line of the user's
  // FORTRAN, into the current output, and learns its names.
  void put_own(std::string_view line) {
    unit_names.learn(streams.current(), line);
    streams.put(line);
  }

  // Statement labels. `state` hands out 78755, 78756, ... for the whole run,
  // so the first label a generator takes (its problem loop) is 78755. The
  // postprocessor's commented-out example uses the fixed labels 78753 to
  // 78760 of its own; they sit in comment lines only and never clash with a
  // live statement.
  int label_counter = 78754;
  // Labels are written in 5 columns: 99999 is the last one there is.
  static constexpr int kLastLabel = 99999;
  int labels_left() const { return kLastLabel - label_counter; }

  // The library-name form of a fixed text: in single precision every "dqsv"
  // becomes " qsv", so that lines keep their length.
  std::string lib(std::string_view fixed) const;
  // The type of a real variable, which every template's hole $real$ takes,
  // and the bytes of one.
  std::string_view real() const { return dbl ? "double precision" : "real"; }
  int real_bytes() const { return dbl ? 8 : 4; }
  // A real zero of that type, for a DATA statement, which converts no
  // constant: "0.0d0" or "0.0".
  std::string_view real_zero() const { return dbl ? "0.0d0" : "0.0"; }
  // The intrinsic that converts to that type.
  std::string_view real_conversion() const { return dbl ? "DBLE" : "REAL"; }
};

}  // namespace talax
