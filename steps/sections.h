// The parts of an output section that every class writes alike.
#pragma once

namespace talax {

struct Session;

// The title of a section, blank on RETURN.
void section_title(Session& s);

// The range of a plot's values, then its title; RETURN keeps the range 0 to
// 0, with which the library chooses it.
void range_and_title(Session& s, int range_message);

}  // namespace talax
