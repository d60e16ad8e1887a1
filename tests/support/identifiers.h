// The FORTRAN names in a generated program, unit by unit, so that tests can
// tell the names the program uses for its own purposes from the user's.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace talax::testing {

struct ProgramUnit {
  std::string heading;           // "" for the main program
  std::set<std::string> names;   // upper case
  bool carries_parm8z = false;   // has the COMMON statement of the parameters
  bool copies_unknowns = false;  // assigns from uu8z
};

// Splits main.f into program units and collects the names of their
// statements; comment lines, string constants, numbers and dotted operators
// hold no names.
std::vector<ProgramUnit> program_units(const std::string& mainf);

// The names of the units a program defines and of the routines it calls.
std::set<std::string> external_names(const std::string& mainf);

}  // namespace talax::testing
