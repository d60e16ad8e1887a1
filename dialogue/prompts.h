// Typed prompts: expressions and strings that become assignments, integers
// that become PARAMETER statements, and blocks of the user's own FORTRAN.
// Where a value has a default, the caller writes the default assignment
// first; a blank answer then writes nothing and the default stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talax {

struct Session;

enum class Blank { keeps_default = 0, refused = 1 };

// A 65-column constant or FORTRAN expression.
struct Expression {
  std::string line;
  bool blank = false;
};
Expression readex(Session& s, Blank flag);

// Asks NAME as an expression; writes "      NAME =" and "     & <answer>".
void invar(Session& s, std::string_view name, Blank flag);
// Asks NAME as a title of 40 columns; writes "      NAME = '<answer>'".
void instr(Session& s, std::string_view name, Blank flag);
// Asks an integer and writes "      PARAMETER (NAME = value)".
int inparm(Session& s, std::string_view name, int lo, int hi);
// inparm that also refuses the values of its range that `allowed` rejects,
// as iread_where does; only the accepted value is written.
int inparm_where(Session& s, std::string_view name, int lo, int hi, const std::function<bool(int)>& allowed);
// A block of the user's FORTRAN, copied as typed. Mode 0 asks nothing first;
// modes 2 and 3 ask whether to write one, mode 3 only at block level 3.
void iadd(Session& s, int mode, std::string_view what);

// Two empty screen lines and one blank comment line.
void spacer(Session& s);

}  // namespace talax
