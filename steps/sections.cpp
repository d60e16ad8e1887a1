/*
 * Writes the range and title questions of an output section. UMIN and UMAX both get their 0.0
 * lines before either is asked, so a blank answer leaves 0.0 in force.
 */
#include "steps/sections.h"

#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "steps/messages.h"

namespace talax {

void section_title(Session& s) {
  mess(s, Show::both, messages::kTitle);
  text(s, "TITLE = ' ' ");
  instr(s, "TITLE", Blank::keeps_default);
}

void range_and_title(Session& s, int range_message) {
  mess(s, Show::both, range_message);
  print(s, R"(
      UMIN = 0.0
      UMAX = 0.0
)");
  for (std::string_view name : {"UMIN", "UMAX"}) invar(s, name, Blank::keeps_default);
  section_title(s);
}

}  // namespace talax
