// A routine of the generated program, opened and closed in one place: its
// heading and implicit statement at the start, "return" and "end" at the
// end, in the routines stream.
#pragma once

#include <optional>
#include <string_view>

#include "output/printer.h"
#include "output/writer.h"

namespace talax {

struct Output;

// A routine written from the constructor to close(), or to the end of the
// object's scope when close() was not called: the constructor selects the
// routines stream and opens the routine; closing writes its end in the
// routines stream, whichever stream the body left current, and makes the
// stream current before the routine current again. A routine left by an
// exception (the run ends, and main.f is not written) is not ended.
class Routine {
 public:
  // Routines stand apart from what is before them after two blank lines;
  // the dummy routines, one under the other, stand close.
  enum class Spacing { apart, close };

  // `heading` is a template ("function $name$(x)"): its holes take `vars`.
  Routine(Output& out, std::string_view heading, Vars vars = {}, Spacing spacing = Spacing::apart);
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
