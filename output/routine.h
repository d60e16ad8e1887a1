// A routine of the generated program, opened and closed in one place: its
// heading and implicit statement at the start, "return" and "end" at the
// end, in the routines stream.
#pragma once

#include <optional>
#include <string_view>

#include "output/printer.h"

namespace talax {

struct Output;

// Two blank statement lines, the heading and the implicit statement of the
// run's precision, in the current stream.
void open_routine(Output& s, std::string_view heading);
// "return" and "end".
void routine_end(Output& s);

// A routine written from the constructor to close(), or to the end of the
// object's scope when close() was not called: the constructor selects the
// routines stream and opens the routine; closing ends it and makes the
// stream current before current again. A routine left by an exception (the
// run ends, and main.f is not written) is not ended.
class Routine {
 public:
  Routine(Output& out, std::string_view heading);
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  void close();

 private:
  Output& out_;
  std::optional<StreamScope> to_;
  int exceptions_;
};

}  // namespace talax
