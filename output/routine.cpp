#include "output/routine.h"

#include <exception>

#include "output/output.h"

namespace talax {

namespace {

void opening(Output& s, std::string_view heading, Vars vars, Routine::Spacing spacing) {
  if (spacing == Routine::Spacing::apart) {
    text(s, " ");
    text(s, " ");
  }
  text(s, heading, vars);
  prec(s);
}

}  // namespace

void open_routine(Output& s, std::string_view heading) { opening(s, heading, {}, Routine::Spacing::apart); }

void routine_end(Output& s) {
  text(s, "return");
  text(s, "end");
}

Routine::Routine(Output& out, std::string_view heading, Vars vars, Spacing spacing)
    : out_(out), to_(std::in_place, out, Stream::routines), exceptions_(std::uncaught_exceptions()) {
  opening(out_, heading, vars, spacing);
}

Routine::~Routine() {
  if (to_ && std::uncaught_exceptions() == exceptions_) close();
}

void Routine::close() {
  if (!to_) return;
  out_.streams.select(Stream::routines);
  routine_end(out_);
  to_.reset();
}

}  // namespace talax
