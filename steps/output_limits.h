// The limits of what an output section may declare and loop over: whether
// an array sized by answers can be declared in a COMMON block, and whether
// enough statement labels are left for a section's loops. The classes
// whose output arrays and loops are sized by answers refuse the answers
// that would pass them, with the reasons given here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talax {

struct Output;

// Whether an array of `values` reals in the run's precision, in a COMMON
// block of the main program, can be declared: 2^62 bytes at the most, well
// below the largest block the compiler accepts. The classes whose output
// arrays are sized by answers refuse the answers that would pass it.
bool declarable(const Output& s, long double values);
// The reason that refuses such an answer.
inline constexpr std::string_view kNotDeclarable =
    "the output arrays would take more than 2**62 bytes, more than a compiler declares";

// The reason that refuses an output section whose loops need `needed`
// statement labels when fewer are left, or nothing.
std::optional<std::string> labels_refusal(const Output& s, int needed);

}  // namespace talax
