#include "dialogue/names.h"

#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/known_constants.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/writer.h"

namespace talax {

namespace {

bool among(char c, std::string_view table, int count) {
  return table.substr(0, count).find(c) != std::string_view::npos;
}

bool forbidden(std::string_view first3, std::string_view forb, int count) {
  for (int k = 0; k < count; ++k) {
    if (forb.substr(3 * k, 3) == first3) return true;
  }
  return false;
}

// The table checks shared by unknowns and global parameters; `name` has
// column 1 non-blank.
bool legal(const std::string& name, const NameTables& t, NameCounts c) {
  if (name[1] == ' ') return among(name[0], t.let1, c.c1);
  return among(name[0], t.let2, c.c2) && !forbidden(std::string_view(name).substr(0, 3), t.forb, c.c3);
}

// Columns after the first hold letters, digits, underscores or blanks only:
// anything else would not be a FORTRAN name.
bool name_characters(std::string_view rest) {
  for (char c : rest) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == ' ';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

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
    if (k == name.size() || ((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c) != name[k]) return false;
    ++k;
  }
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

bool take_function_name(Session& s, std::string_view typed, std::span<const std::string_view> reserved) {
  const std::string name = fortran_name(typed);
  if (name.empty() || !name_characters(typed.substr(1)) || among_names(reserved, name) ||
      among_names(kIntrinsicFunctions, name) || s.names.taken.count(name))
    return false;
  for (std::string_view library : {"DQSV", "QSV", "MQSV"}) {
    if (name.starts_with(library)) return false;
  }
  s.names.taken.insert(name);
  return true;
}

namespace {

// The names an unknown brings into the routines: itself and its derivatives.
std::vector<std::string> derived_names(const std::string& name, const UnknownRules& rules) {
  std::vector<std::string> out{fortran_name(name)};
  for (std::string_view suffix : rules.suffixes) out.push_back(fortran_name(name + std::string(suffix)));
  return out;
}

bool clashes(const Session& s, const std::vector<std::string>& names, const UnknownRules& rules) {
  for (const std::string& n : names) {
    if (s.names.taken.count(n) || among_names(rules.reserved, n) || among_names(kIntrinsicFunctions, n)) return true;
    for (const std::string& e : rules.extra) {
      if (reads_as(e, n)) return true;
    }
  }
  return false;
}

}  // namespace

void varnam(Session& s, const NameTables& t, NameCounts c, int neqn, const UnknownRules& rules) {
  s.names.unknowns.clear();
  for (int i = 1; i <= neqn; ++i) {
    for (;;) {
      s.screen << " U" << ifmt(i, i <= 9 ? 1 : 2) << " =\n";
      std::string name = readln(s, 4).line;
      if (name[3] == ' ' && name[0] != ' ') {
        if (name[1] == ' ') name[2] = ' ';
        const int length = name[1] == ' ' ? 1 : name[2] == ' ' ? 2 : 3;
        const std::string typed = name.substr(0, length);
        const auto derived = derived_names(typed, rules);
        if (legal(name, t, c) && name_characters(name.substr(1, 2)) && !clashes(s, derived, rules)) {
          s.names.unknowns.push_back(typed);
          s.names.taken.insert(derived.begin(), derived.end());
          break;
        }
      }
      s.screen << "|---- Illegal variable name, re-enter in columns 1-3\n";
    }
  }
}

int globp(Session& s, const NameTables& t, NameCounts c, std::span<const std::string_view> reserved) {
  s.streams.select(Stream::body);
  int count = 0;
  for (;;) {
    s.screen << " Parameter name = (type blank line to terminate)\n";
    const Answer a = readln(s, 7);
    if (a.blank) return count;
    const std::string& typed = a.line;
    if (typed[6] != ' ' || typed[0] == ' ' || !legal(typed, t, c) || !name_characters(typed.substr(1, 5)) ||
        among_names(reserved, typed.substr(0, 6)) || among_names(kIntrinsicFunctions, typed.substr(0, 6)) ||
        s.names.taken.count(fortran_name(typed.substr(0, 6)))) {
      s.screen << "|---- Illegal parameter name, re-enter in columns 1-6\n";
      continue;
    }
    ++count;
    const std::string name = typed.substr(0, 6);
    if (std::string_view("IJKLMNijklmn").find(name[0]) != std::string_view::npos) {
      const std::string note = " Note: " + name + " must be an integer.";
      s.screen << note << '\n';
      write_comment(s, 2, note);
    }
    const Expression value = invar(s, name, Blank::refused);
    remember_answer(s, name, value.line, Reach::common);
    s.names.globals.push_back("," + name);
    s.names.taken.insert(fortran_name(name));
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
    for (std::size_t end = k + 9; k < globals.size() && k < end; ++k) more += globals[k];
    lines.push_back(more);
  }
  if (globals.size() == 6) lines.push_back("     &");
  return lines;
}

void parm8z(Session& s) {
  for (const std::string& l : parm8z_lines(s.names.globals)) s.streams.put(l);
}

}  // namespace talax
