// Typed prompts: expressions and strings that become assignments, integers
// that become PARAMETER statements, and blocks of the user's own FORTRAN.
// Where a value has a default, the caller writes the default assignment
// first; a blank answer then writes nothing and the default stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/block_lines.h"

namespace talax {

struct Output;
struct Session;

enum class Blank { keeps_default = 0, refused = 1 };

// A constant or FORTRAN expression: 65 columns, or the whole answer when it
// is longer (at most kLongestExpression columns). An answer that is not a
// FORTRAN expression is refused, with a line that points where it goes wrong.
struct Expression {
  std::string line;
  bool blank = false;
};
// The line that asks for it, which readex writes first unless the caller
// has written it already at the end of its own prompt, in the same write.
inline constexpr std::string_view kEnterExpression =
    "|----Enter constant or FORTRAN expression-----------------------|\n";
enum class Asked { no, yes };
Expression readex(Session& s, Blank flag, Asked asked = Asked::no);

// 65 columns on the first continuation line, 66 on each of 18 more: the 19
// continuation lines a FORTRAN 77 statement may have.
inline constexpr int kLongestExpression = 65 + 18 * 66;

// The answer as the continuation lines of its statement: "     & " and
// columns 1 to 65, then "     &" and the next 66 columns as long as any
// remain, the last padded to 72 columns.
void put_expression(Output& out, const Expression& e);

// Asks NAME as an expression; writes "      NAME =" and "     & <answer>".
// Gives the answer back.
Expression invar(Session& s, std::string_view name, Blank flag);
// Asks NAME as a title of 40 columns; writes "      NAME = '<answer>'", an
// apostrophe doubled. A longer answer, or one whose line would pass column
// 72, is refused.
void instr(Session& s, std::string_view name, Blank flag);
// Asks an integer and writes "      PARAMETER (NAME = value)".
int inparm(Session& s, std::string_view name, int lo, int hi);
// inparm that also refuses the values of its range that `check` gives a
// reason for, as iread_where does; only the accepted value is written.
int inparm_where(Session& s, std::string_view name, int lo, int hi, const IntegerCheck& check);
// A block of the user's FORTRAN, copied as typed. Mode 0 asks nothing first;
// modes 2 and 3 ask whether to write one, mode 3 only at block level 3. A
// line that would not compile where the block stands, or would change the
// program around it, is refused with a reason and not written (see
// BlockLines). Gives back the lines written.
std::vector<std::string> iadd(Session& s, int mode, std::string_view what, BlockPlace place = BlockPlace::in_routine);

// Two empty screen lines and one blank comment line.
void spacer(Session& s);

}  // namespace talax
