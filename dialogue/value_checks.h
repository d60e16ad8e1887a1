// The values whose meaning the library fixes (grid lines that increase,
// vertex numbers of a triangle, the step between saved sets ...), checked
// where an expression answer assigns one: a value that is known and
// certainly wrong is refused and asked again; an unknown value is taken.
// An accepted answer may get a note (an integer name given a fraction), and
// its value is kept where later answers and checks need it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogue/constant_value.h"
#include "dialogue/known_constants.h"

namespace talax {

struct Session;

// Why the value `stored` (the answer `typed` converted to the type of its
// name) may not be given to `t` where the dialogue stands now, or nothing.
std::optional<std::string> value_refusal(const Session& s, const Target& t, const Value& typed, const Value& stored);

// The answer `line` to the prompt for `prompt_name` ("XGRID(NXGRID)",
// "IABC(2,1)", "K"): false, after the line "|---- Illegal input" and the
// reason, when its value is certainly wrong; otherwise true, after any note
// on the value, with the value kept for what follows. The notes on its
// divisions come first, unless the name is of integer type.
bool value_accepted(Session& s, std::string_view prompt_name, std::string_view line);

// A blank answer to the prompt for `prompt_name`: false, after the line
// "|---- Illegal input" and the reason, where a blank would leave the
// element undefined in main.f (nothing assigns the vertex and arc numbers of
// a triangle but the answer); otherwise true.
bool blank_accepted(Session& s, std::string_view prompt_name);

// Whether the answer to a coefficient prompt `label`, assigned to the real
// `lhs` of a routine, fits it; if not, says so, and the prompt is asked
// again. In a single precision program a known value past the REAL range
// (which only a DOUBLE PRECISION part can give, 1D300) does not.
bool coefficient_fits(Session& s, std::string_view label, std::string_view lhs, std::string_view line);

// The notes on an expression answer: each division of known integers that
// drops a fraction. The coefficient prompts, which assign no name of
// integer type, call it themselves.
void note_divisions(Session& s, std::string_view line);

}  // namespace talax
