// The characters of FORTRAN names and numbers, as every reader of the
// program's lines and of the answers tells them apart: letters of either
// case, digits, and the underscore that a name may hold.
#pragma once

namespace talax {

constexpr bool fortran_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool fortran_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool fortran_name_char(char c) { return fortran_letter(c) || fortran_digit(c) || c == '_'; }

}  // namespace talax
