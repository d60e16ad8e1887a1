// The check of an expression answer as FORTRAN, before it becomes the right
// side of an assignment in the generated program. A small parser of fixed-form
// FORTRAN 77 expressions, with the later forms the compiler also reads (==,
// /=, <, kinds, keyword arguments, sections): blanks do not count outside
// quotes, upper and lower case are alike, and a "!" outside quotes comments
// out the rest of its line of the program.
//
// It finds only what is certainly wrong: what it cannot judge (the values
// in array constructors, very deep nesting) it accepts, and names are never
// looked up, so neither their types nor declarations are checked; only the
// names of the intrinsic functions are known. As every answer is assigned to
// a number, an expression that its constants, operators and intrinsic
// functions make a character string, a logical value, a BOZ constant or an
// array is refused, and so is a Hollerith constant as an operand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talax {

// Where an expression goes wrong: the column of the answer as typed (1 for
// its first character, one past its end when it stops short) and what was
// expected there.
struct ExpressionFault {
  int column = 0;
  std::string expected;
};

// Whether a declaration of the user's may have taken the name (upper
// case) of an intrinsic function where the answer stands.
using HiddenIntrinsic = std::function<bool(std::string_view)>;

// The first fault of an answer, or nothing when FORTRAN may read it. The
// answer is written from column 8 of a continuation line, `first` columns,
// then `next` columns on each further continuation line; a comment ends at
// the end of its line.
std::optional<ExpressionFault> fortran_expression_fault(std::string_view answer, int first = 65, int next = 66,
                                                       const HiddenIntrinsic& hidden = {});

}  // namespace talax
