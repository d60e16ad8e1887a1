/*
 * Prompts for the names of the unknowns and global parameters, repeats a prompt until nothing
 * refuses the answer, and builds the COMMON statement from the accepted parameters. Varnam and
 * globp both record accepted names in s.names.taken, keyed by their FORTRAN form, and the refusal
 * tests search it, so a name accepted by one is refused by the other. Parm8z prints the list that
 * globp fills, so it must run after it.
 */
#include "dialogue/names.h"

#include <cmath>
#include <ostream>

#include "dialogue/added_line.h"
#include "dialogue/answers.h"
#include "dialogue/known_constants.h"
#include "dialogue/name_refusals.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/writer.h"

namespace talax {

std::string fortran_name(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    if (c == ' ') continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

namespace {

// Whether `entry` reads as `name`, a name in upper case without blanks.
bool reads_as(std::string_view entry, std::string_view name) {
  std::size_t k = 0;
  for (char c : entry) {
    if (c == ' ') continue;
    // The length test comes first, so an entry longer than the name fails before name[k] is read
    // past its end.
    if (k == name.size() || ((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c) != name[k]) return false;
    ++k;
  }
  // A name longer than the entry fails here: MAXI against "max" stops at k = 3 of 4.
  return k == name.size();
}

}  // namespace

bool among_names(std::span<const std::string_view> table, std::string_view typed) {
  const std::string name = fortran_name(typed);
  for (std::string_view entry : table) {
    if (reads_as(entry, name)) return true;
    // A library name in single precision, " qsv...", reads as "qsv...".
    if (entry.starts_with("dqsv") && reads_as(entry.substr(1), name)) return true;
  }
  return false;
}

std::vector<std::string_view> joined(std::initializer_list<std::span<const std::string_view>> tables) {
  std::vector<std::string_view> out;
  for (const auto& t : tables) out.insert(out.end(), t.begin(), t.end());
  return out;
}

void varnam(Session& s, const NameTables& t, NameCounts c, int neqn, const UnknownRules& rules) {
  // The taken names stay, so names accepted earlier in the run still clash.
  s.names.unknowns.clear();
  for (int i = 1; i <= neqn; ++i) {
    for (;;) {
      s.screen << " U" << ifmt(i, i <= 9 ? 1 : 2) << " =\n";
      std::string name = readln(s, 4).line;
      // A one-character name: whatever column 3 holds does not count.
      const std::string as_typed = name.substr(0, 3);
      // This must be worked out before column 3 is blanked: "U V" becomes "U", and the note still
      // quotes what was typed.
      const bool dropped = name[0] != ' ' && name[1] == ' ' && name[2] != ' ';
      if (name[0] != ' ' && name[1] == ' ') name[2] = ' ';
      const auto refused = unknown_refusal(s, name, t, c, rules);
      if (!refused) {
        const std::string typed = name.substr(0, name[1] == ' ' ? 1 : name[2] == ' ' ? 2 : 3);
        if (dropped) {
          say_added(s.screen, "note: " + as_typed + " names the unknown " + typed +
                                  ": a name ends at its first blank, so column 3 does not count");
        }
        s.names.unknowns.push_back(typed);
        const auto derived = derived_names(typed, rules.suffixes);
        // The derivatives are taken too: after U with suffix "x", a later unknown UX is refused,
        // with the text stored here as its reason.
        s.names.taken.emplace(derived[0].fortran, taken_by(kUnknownKind, typed));
        for (std::size_t k = 1; k < derived.size(); ++k) {
          s.names.taken.emplace(derived[k].fortran,
                                "the unknown " + typed + " already names its derivative " + derived[k].shown);
        }
        break;
      }
      s.screen << "|---- Illegal variable name, re-enter in columns 1-3\n";
      say_added(s.screen, *refused);
    }
  }
}

int globp(Session& s, const NameTables& t, NameCounts c, std::span<const std::string_view> reserved) {
  s.out.streams.select(Stream::body);
  // pi = 4.0*atan(1.d0), in the precision of the program.
  s.constants.declare_common("PI");
  s.constants.set_common({"PI", {}}, *assigned(Value::of_double(4 * std::atan(1.0)), implicit_type("PI", s.out.dbl)));
  int count = 0;
  for (;;) {
    s.screen << " Parameter name = (type blank line to terminate)\n";
    const Answer a = readln(s, 7);
    // The blank answer leaves first because parameter_refusal needs a name.
    if (a.blank) return count;
    if (const auto refused = parameter_refusal(s, a.line, t, c, reserved)) {
      s.screen << "|---- Illegal parameter name, re-enter in columns 1-6\n";
      say_added(s.screen, *refused);
      continue;
    }
    ++count;
    // Names over six characters were refused above, so this cut loses no part of the name.
    const std::string name = a.line.substr(0, 6);
    if (std::string_view("IJKLMNijklmn").find(name[0]) != std::string_view::npos) {
      const std::string note = " Note: " + name + " must be an integer.";
      s.screen << note << '\n';
      write_comment(s.out, 2, note);
    }
    // The name is declared before invar reads and checks the expression for its value.
    s.constants.declare_common(fortran_name(name));
    const std::string shown = name.substr(0, name.find_last_not_of(' ') + 1);
    if (shown.find(' ') != std::string::npos) {
      say_added(s.screen, "note: FORTRAN reads " + shown + " as " + fortran_name(name) + ", leaving out the blanks");
    }
    invar(s, name, Blank::refused);
    // The comma is stored with the name, so parm8z_lines can simply append entries.
    s.names.globals.push_back("," + name);
    s.names.taken.emplace(fortran_name(name), taken_by(kParameterKind, shown));
    // With 176 names, six go on the first line and 170 on 19 continuation lines, the most FORTRAN
    // 77 allows.
    if (count == 176) {
      s.screen << " Limit on number of global parameters reached\n";
      return count;
    }
  }
}

std::vector<std::string> parm8z_lines(const std::vector<std::string>& globals) {
  std::vector<std::string> lines;
  std::string first = "      common/parm8z/ pi";
  std::size_t k = 0;
  for (; k < globals.size() && k < 6; ++k) first += globals[k];
  lines.push_back(first);
  while (k < globals.size()) {
    std::string more = "     &";
    // The limit is fixed before k moves. Nine entries of at most 7 columns after the 6 leading
    // ones end at column 69, within the 72 of a statement line.
    for (std::size_t end = k + 9; k < globals.size() && k < end; ++k) more += globals[k];
    lines.push_back(more);
  }
  // Exactly six names leave nothing for the loop, and an empty continuation line follows; a
  // seventh name would stand on that line instead.
  if (globals.size() == 6) lines.push_back("     &");
  return lines;
}

void parm8z(Session& s) {
  for (const std::string& l : parm8z_lines(s.names.globals)) s.out.put_own(l);
}

}  // namespace talax
