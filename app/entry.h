// The start of a run: the catalogue, the banner of the generated program, the
// worked-example offer, the problem-class menu and the dispatch to one class.
#pragma once

#include <iosfwd>
#include <string>

namespace talax {

struct Session;

// Runs the whole dialogue on a session whose catalogue is read from
// `catalogue` (named `catalogue_name` in diagnostics). Returns the exit
// status; diagnostics go to `diag`.
int run_dialogue(Session& s, std::istream* catalogue, const std::string& catalogue_name, std::ostream& diag);

}  // namespace talax
