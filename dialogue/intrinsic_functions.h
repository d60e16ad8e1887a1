// The names of the FORTRAN 77 intrinsic functions, generic and specific,
// each once. They are the names of the evaluator's table of the functions
// (dialogue/constant_value.cpp), which holds what computing each takes:
// a function is added or removed there alone.
//
// A name of the user's that took one would hide the function from the
// user's own expressions (an unknown EXP, and EXP(-X) no longer compiles),
// so no unknown, name derived from one, global parameter or function may.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace talax {

extern const std::span<const std::string_view> kIntrinsicFunctions;

// What a call of an intrinsic function gives: a number (complex ones
// among them), a character string or a logical value; and whether it is
// elemental, an array argument giving an array of values (every function
// but LEN).
struct IntrinsicCall {
  enum Value { number, character, logical } value;
  bool elemental;
};
// The call of the intrinsic function of that name (upper case), or nothing
// when no function has it.
std::optional<IntrinsicCall> intrinsic_call(std::string_view name);

}  // namespace talax
