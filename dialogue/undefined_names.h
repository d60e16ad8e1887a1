// The note on a name of an expression answer that nothing defines where the
// expression stands: not an unknown or a name it brings with it, a global
// parameter, a table or interpolation function (the names the answers took),
// no FORTRAN intrinsic function, and no name that a line of the program unit
// being written has before the answer (a coordinate or the time among the
// routine's parameters, a name the program sets, a name of the user's own
// FORTRAN block in that unit). Under implicit typing the compiler takes such
// a name as a variable nothing sets: the program compiles and computes with
// whatever the memory holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talax {

struct Session;

// One note for each such name of the answer, in the order of the answer,
// with the nearest defined name when one is close: "note: ALPA is not set
// where this expression stands; did you mean ALPHA?".
std::vector<std::string> undefined_name_notes(const Session& s, std::string_view answer);
// Shows them, once the answer is taken and before the line that writes it.
void note_undefined_names(Session& s, std::string_view answer);

}  // namespace talax
