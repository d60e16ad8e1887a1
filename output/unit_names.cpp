#include "output/unit_names.h"
#include "output/fortran_characters.h"
#include "output/statement_kinds.h"

namespace talax {

namespace {


// The code without what follows a "!" outside quotes, and with `squeeze`
// also without its blanks outside quotes.
std::string prepared(std::string_view code, bool squeeze) {
  std::string out;
  bool quoted = false;
  for (char c : code) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == '!') break;
    if (quoted || !squeeze || (c != ' ' && c != '\t')) out += c;
  }
  return out;
}

// The length of an operator or logical constant (".and.", ".true.") at `k`,
// or 0.
std::size_t dotted_word(std::string_view t, std::size_t k) {
  if (t[k] != '.') return 0;
  std::size_t e = k + 1;
  while (e < t.size() && fortran_letter(t[e])) ++e;
  return e > k + 1 && e < t.size() && t[e] == '.' ? e + 1 - k : 0;
}

// The length of the number at `k` (a digit, or a '.' before one).
std::size_t number_length(std::string_view t, std::size_t k) {
  std::size_t e = k;
  while (e < t.size() && fortran_digit(t[e])) ++e;
  if (e < t.size() && t[e] == '.' && dotted_word(t, e) == 0) {
    ++e;
    while (e < t.size() && fortran_digit(t[e])) ++e;
  }
  if (e < t.size() && std::string_view("eEdDqQ").find(t[e]) != std::string_view::npos) {
    std::size_t x = e + 1;
    if (x < t.size() && (t[x] == '+' || t[x] == '-')) ++x;
    if (x < t.size() && fortran_digit(t[x])) {
      e = x;
      while (e < t.size() && fortran_digit(t[e])) ++e;
    }
  }
  if (e < t.size() && t[e] == '_') {  // a kind: 1.0_8, 2_dp
    ++e;
    while (e < t.size() && fortran_name_char(t[e])) ++e;
  }
  return e - k;
}

bool unit_heading(std::string_view statement) {
  std::string s = upper_name(prepared(statement, true));
  for (std::string_view type : {"DOUBLEPRECISION", "REAL", "INTEGER", "LOGICAL", "COMPLEX", "CHARACTER"}) {
    if (s.starts_with(type) && s.substr(type.size()).starts_with("FUNCTION")) return true;
  }
  return s.starts_with("SUBROUTINE") || s.starts_with("FUNCTION") || s.starts_with("PROGRAM") ||
         s.starts_with("BLOCKDATA");
}

}  // namespace

std::string upper_name(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::vector<std::string> fortran_names_in(std::string_view code, bool squeeze) {
  std::vector<std::string> names;
  for_each_name(prepared(code, squeeze), [&](std::string_view n) { names.emplace_back(n); });
  return names;
}

void for_each_name(std::string_view t, const std::function<void(std::string_view)>& f) {
  for (std::size_t k = 0; k < t.size();) {
    const char c = t[k];
    if (c == '\'') {
      const auto end = t.find('\'', k + 1);
      k = end == std::string::npos ? t.size() : end + 1;
    } else if (const std::size_t d = dotted_word(t, k)) {
      k += d;
    } else if (fortran_digit(c) || (c == '.' && k + 1 < t.size() && fortran_digit(t[k + 1]))) {
      k += number_length(t, k);
    } else if (fortran_letter(c)) {
      std::size_t e = k;
      while (e < t.size() && fortran_name_char(t[e])) ++e;
      f(t.substr(k, e - k));
      k = e;
    } else {
      ++k;
    }
  }
}

void UnitNames::learn(Stream where, std::string_view line) {
  if (line.empty()) return;
  const char c = line.front();
  if (c == 'C' || c == 'c' || c == '*' || c == '!') return;
  // The statement field: after a leading tab, or from column 7; a tab and a
  // digit other than 0, or a mark in column 6, continue the line before.
  const auto tab = line.substr(0, 6).find('\t');
  std::string_view statement =
      tab != std::string_view::npos ? line.substr(tab + 1) : line.size() > 6 ? line.substr(6) : std::string_view{};
  bool continues = false;
  if (tab != std::string_view::npos) {
    continues = !statement.empty() && statement[0] >= '1' && statement[0] <= '9';
    if (continues) statement.remove_prefix(1);
  } else {
    continues = line.size() > 5 && line[5] != ' ' && line[5] != '0';
  }
  Tail& tail = tails_[static_cast<int>(where)];
  // The implicit statement names letters, not variables.
  if (upper_name(prepared(statement, true)).starts_with("IMPLICIT")) {
    tail = {};
    return;
  }
  auto& names = where == Stream::routines ? routine_ : main_;
  bool& executes = where == Stream::routines ? routine_executes_ : main_executes_;
  if (where == Stream::routines && unit_heading(statement)) {
    names.clear();
    tail = {};
    executes = false;
  }
  if (!continues && executable(upper_name(prepared(statement, true)))) executes = true;
  std::string code = prepared(statement, false);
  const std::size_t first = code.find_first_not_of(" \t");
  if (continues && !tail.name.empty() && first != std::string::npos && fortran_name_char(code[first])) {
    // The end of the line before and the start of this one are one name.
    if (tail.added) names.erase(tail.name);
    code.replace(0, first, tail.name);
  }
  tail = {};
  const std::size_t end = code.find_last_not_of(" \t") + 1;
  for_each_name(code, [&](std::string_view n) {
    const bool added = names.insert(upper_name(n)).second;
    if (n.data() + n.size() == code.data() + end) tail = {upper_name(n), added};
  });
}

bool UnitNames::knows(Stream where, std::string_view name) const {
  const auto& names = where == Stream::routines ? routine_ : main_;
  return names.find(name) != names.end();
}

const std::set<std::string, std::less<>>& UnitNames::names(Stream where) const {
  return where == Stream::routines ? routine_ : main_;
}

}  // namespace talax
