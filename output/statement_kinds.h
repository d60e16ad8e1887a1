// What kind of statement a FORTRAN statement is, told from its text as the
// compiler reads it (blanks outside quotes removed, upper case): an
// assignment, or a declaration, which may stand only before the executable
// statements of its program unit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talax {

// Whether the statement assigns: an "=" outside parentheses that is not
// part of ==, <=, >= or /=.
bool assigns(std::string_view statement);

// Whether the statement declares: IMPLICIT, PARAMETER, DIMENSION, COMMON,
// EQUIVALENCE, EXTERNAL, INTRINSIC, SAVE, ALLOCATABLE or a type statement
// (INTEGER, REAL, DOUBLE PRECISION, COMPLEX, LOGICAL, CHARACTER). A typed
// FUNCTION heading is none: it begins a unit.
bool declaration(std::string_view statement);

// The name that a heading gives its unit: SUBROUTINE, FUNCTION (typed or
// not), ENTRY or BLOCK DATA and the name after it ("" for an unnamed BLOCK
// DATA); nothing when the statement is no heading.
std::optional<std::string> unit_name(std::string_view statement);

// Whether the statement is executable: neither a declaration, nor DATA or
// FORMAT (which may stand anywhere), nor the heading or end of a unit.
bool executable(std::string_view statement);

}  // namespace talax
