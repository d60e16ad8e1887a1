#include "output/routine.h"

#include <exception>

#include "output/output.h"

namespace talax {

namespace {

// Two blank statement lines unless the routine stands close, the heading
// and the implicit statement of the run's precision.
void opening(Output& s, std::string_view heading, Vars vars, Routine::Spacing spacing) {
  if (spacing == Routine::Spacing::apart) {
    text(s, " ");
    text(s, " ");
  }
  text(s, heading, vars);
  prec(s);
}

}  // namespace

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
  text(out_, "return");
  text(out_, "end");
  to_.reset();
}

}  // namespace talax
