/*
 * Writes stub routines one after another, each from its heading and, where r.value is not empty,
 * one line that sets the result.
 */
#include "steps/empty_routines.h"

#include "output/output.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"

namespace talax {

void empty_routines(Output& s, std::span<const EmptyRoutine> routines) {
  StreamScope to(s, Stream::routines);
  com(s, Style::plain, "   dummy routines");
  for (const EmptyRoutine& r : routines) {
    Routine routine(s, r.heading, {}, Routine::Spacing::close);
    if (!r.value.empty()) text(s, r.value);
  }
}

}  // namespace talax
