#include "output/routine.h"

#include <exception>

#include "output/output.h"
#include "output/writer.h"

namespace talax {

void open_routine(Output& s, std::string_view heading) {
  text(s, " ");
  text(s, " ");
  text(s, heading);
  prec(s);
}

void routine_end(Output& s) {
  text(s, "return");
  text(s, "end");
}

Routine::Routine(Output& out, std::string_view heading)
    : out_(out), to_(std::in_place, out, Stream::routines), exceptions_(std::uncaught_exceptions()) {
  open_routine(out_, heading);
}

Routine::~Routine() {
  if (to_ && std::uncaught_exceptions() == exceptions_) close();
}

void Routine::close() {
  if (!to_) return;
  routine_end(out_);
  to_.reset();
}

}  // namespace talax
