// The lines of a routine that copy the unknowns out of uu8z into the
// variables the user's expressions name (U, Ux, Uxx), written by the
// equation, boundary and output-modifier routines.
#pragma once

#include <cstddef>

namespace talax {

struct Session;

// The lines that copy each unknown U out of uu8z, unknown by unknown: U,
// then with two or three rows also Ux and Uxx.
void unknown_block(Session& s, int rows);
// The same lines for unknown j (0-based) alone.
void unknown_lines(Session& s, std::size_t j, int rows);

}  // namespace talax
