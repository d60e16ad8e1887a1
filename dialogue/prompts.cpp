#include "dialogue/prompts.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "output/writer.h"

namespace talax {

Expression readex(Session& s, Blank flag) {
  s.screen << "|----Enter constant or FORTRAN expression" << std::string(23, '-') << "|\n";
  for (;;) {
    Answer a = readln(s, 65);
    if (!(flag == Blank::refused && a.blank)) return Expression{a.line, a.blank};
    s.screen << "|----Illegal blank line. Enter constant or FORTRAN expression---|\n";
  }
}

namespace {

void name_prompt(Session& s, std::string_view name, Blank flag) {
  s.screen << "  " << name << " =";
  if (flag == Blank::keeps_default) s.screen << "             (Press [RETURN] to default)";
  s.screen << '\n';
}

}  // namespace

void invar(Session& s, std::string_view name, Blank flag) {
  name_prompt(s, name, flag);
  const Expression e = readex(s, flag);
  if (e.blank) return;
  s.streams.put("      " + std::string(name) + " =");
  s.streams.put("     & " + e.line);
}

void instr(Session& s, std::string_view name, Blank flag) {
  name_prompt(s, name, flag);
  s.screen << "|----Enter title or name" << std::string(15, '-') << "|\n";
  for (;;) {
    const Answer a = readln(s, 40);
    if (flag == Blank::refused && a.blank) {
      s.screen << "|----Illegal blank line. Re-enter------|\n";
      continue;
    }
    if (!a.blank) s.streams.put("      " + std::string(name) + " = '" + a.line + "'");
    return;
  }
}

int inparm(Session& s, std::string_view name, int lo, int hi) {
  return inparm_where(s, name, lo, hi, [](int) { return true; });
}

int inparm_where(Session& s, std::string_view name, int lo, int hi, const std::function<bool(int)>& allowed) {
  int value = 0;
  for (;;) {
    s.screen << "  " << name << " =\n";
    value = iread(s, " ", lo, hi);
    if (allowed(value)) break;
    s.screen << "|---- Illegal input\n";
  }
  std::string head(name.substr(0, 7));
  head.insert(0, 7 - head.size(), ' ');
  s.streams.put("      PARAMETER " + delblk("(" + head + "$=$" + ifmt(value, 10) + ")"));
  return value;
}

void iadd(Session& s, int mode, std::string_view what) {
  if (mode != 0) {
    if (mode > s.choices.block_level) return;
    s.screen << "\n  Do you want to write a FORTRAN block to define some parameters to be\n"
             << "   used in the definition of " << what << "?\n";
    if (!ifyes(s)) return;
  }
  s.screen << " Remember to begin FORTRAN statements in column 7\n"
           << "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|\n";
  for (;;) {
    const Answer a = readln(s, 72);
    if (a.blank) return;
    s.streams.put(a.line);
  }
}

void spacer(Session& s) {
  s.screen << "\n\n";
  com(s, 2, " ");
}

}  // namespace talax
