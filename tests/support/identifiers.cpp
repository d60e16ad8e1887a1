/*
 * A small scanner for fixed-form FORTRAN. Comment lines are dropped and continuation lines joined
 * into statements, from which one function collects the words of each program unit and another the
 * names of units and called routines. The joined statements keep their blanks, which separate
 * words for the scanner, while keywords are recognised on a copy without blanks and in a single
 * case.
 */
#include "tests/support/identifiers.h"

#include <cctype>
#include <cstring>
#include <sstream>

namespace talax::testing {

namespace {

bool is_comment(const std::string& l) {
  return !l.empty() && (l[0] == 'C' || l[0] == 'c' || l[0] == '*');
}

// Columns 7 to 72, the statement part of a fixed-form line; a shorter line gives what it has.
std::string field(const std::string& l) { return l.size() > 6 ? l.substr(6, 66) : ""; }
// Column 6 marks a continuation unless it is blank or 0.
bool is_continuation(const std::string& l) { return l.size() > 5 && l[5] != ' ' && l[5] != '0'; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// True when the dot at i is followed by letters and another dot: yes for the first dot of
// "1.and.", no for "1.5".
bool dotted_operator_at(const std::string& stmt, std::size_t i) {
  std::size_t j = i + 1;
  while (j < stmt.size() && std::isalpha(static_cast<unsigned char>(stmt[j]))) ++j;
  return j > i + 1 && j < stmt.size() && stmt[j] == '.';
}

// The names in one statement.
void scan(const std::string& stmt, std::set<std::string>& names) {
  std::size_t i = 0;
  while (i < stmt.size()) {
    const char c = stmt[i];
    if (c == '\'') {  // string constant, '' inside
      ++i;
      while (i < stmt.size()) {
        if (stmt[i] == '\'' && i + 1 < stmt.size() && stmt[i + 1] == '\'') {
          i += 2;
        } else if (stmt[i] == '\'') {
          ++i;
          break;
        } else {
          ++i;
        }
      }
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // A number: digits with a decimal point, but not the dot of a dotted
      // operator that follows it ("1.and.").
      while (i < stmt.size() && (std::isdigit(static_cast<unsigned char>(stmt[i])) ||
                                 (stmt[i] == '.' && !dotted_operator_at(stmt, i))))
        ++i;
      // Skips the exponent, so that the e of "3.0e-2" is not taken for a name.
      if (i < stmt.size() && std::strchr("dDeE", stmt[i]) && i + 1 < stmt.size() &&
          (std::isdigit(static_cast<unsigned char>(stmt[i + 1])) || stmt[i + 1] == '-' || stmt[i + 1] == '+')) {
        i += 2;
        while (i < stmt.size() && std::isdigit(static_cast<unsigned char>(stmt[i]))) ++i;
      }
    } else if (c == '.') {  // .eq. .and. .true. ...
      std::size_t j = i + 1;
      while (j < stmt.size() && std::isalpha(static_cast<unsigned char>(stmt[j]))) ++j;
      // Steps over the whole of ".eq.", but over the dot alone in ".5", whose digits are then read
      // as a number.
      i = (j > i + 1 && j < stmt.size() && stmt[j] == '.') ? j + 1 : i + 1;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < stmt.size() && (std::isalnum(static_cast<unsigned char>(stmt[j])) || stmt[j] == '_')) ++j;
      // FORTRAN keywords are collected as well: "if (x8zq.gt.0.0)" gives IF and X8ZQ.
      names.insert(upper(stmt.substr(i, j - i)));
      i = j;
    } else {
      ++i;
    }
  }
}

// The statements of main.f with their continuation lines joined; blanks are
// dropped, as FORTRAN's fixed form ignores them.
std::vector<std::string> statements(const std::string& mainf) {
  std::vector<std::string> out;
  std::istringstream in(mainf);
  std::string l;
  while (std::getline(in, l)) {
    if (is_comment(l)) continue;
    if (is_continuation(l) && !out.empty()) {
      // Nothing is put between the parts, so a name cut at column 72 becomes whole again.
      out.back() += field(l);
    } else {
      out.push_back(field(l));
    }
  }
  return out;
}

// Gives the unit's name in lower case, "usr8zq" for "subroutine usr8zq(a8zq)", or "" when the
// statement does not begin with one of the two keywords.
std::string heading_of(const std::string& stmt) {
  std::string squeezed;
  for (char c : stmt) if (c != ' ') squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* kw : {"subroutine", "function"}) {
    if (squeezed.rfind(kw, 0) == 0) {
      const std::size_t start = std::string(kw).size();
      std::size_t end = squeezed.find('(', start);
      return squeezed.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
  }
  return "";
}

}  // namespace

std::vector<ProgramUnit> program_units(const std::string& mainf) {
  // The first unit stands for the main program and is there even when the text is empty.
  std::vector<ProgramUnit> units(1);
  bool open = true;
  for (const std::string& raw : statements(mainf)) {
    std::string squeezed;
    for (char c : raw) if (c != ' ') squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (squeezed.empty()) continue;
    const std::string h = heading_of(raw);
    // A heading starts a new unit, and so does any statement after an "end", whose unit then has
    // an empty heading.
    if (!h.empty() || !open) {
      units.push_back(ProgramUnit{h, {}, false, false});
      open = true;
    }
    ProgramUnit& u = units.back();
    // The letter ranges of the implicit statement and the edit descriptors
    // of a format are no names.
    if (squeezed.rfind("implicit", 0) != 0 && squeezed.rfind("format(", 0) != 0) scan(raw, u.names);
    if (squeezed.find("common/parm8z/") != std::string::npos) u.carries_parm8z = true;
    if (squeezed.find("=uu8z(") != std::string::npos) u.copies_unknowns = true;
    // Only a bare "end" closes the unit; "end if" is squeezed to "endif" and does not match.
    if (squeezed == "end") open = false;
  }
  return units;
}

std::set<std::string> external_names(const std::string& mainf) {
  std::set<std::string> out;
  for (const std::string& raw : statements(mainf)) {
    std::string squeezed;
    for (char c : raw) if (c != ' ') squeezed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string h = heading_of(raw);
    if (!h.empty()) out.insert(upper(h));
    // "call solve(x)" becomes "CALLSOLVE(X)" with the parenthesis at 9, so 5 characters from
    // position 4 give SOLVE. Without a parenthesis the length is huge and substr takes the rest.
    if (squeezed.rfind("CALL", 0) == 0) out.insert(squeezed.substr(4, squeezed.find('(') - 4));
  }
  return out;
}

}  // namespace talax::testing
