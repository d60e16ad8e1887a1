#include "dialogue/misused_names.h"

#include <array>
#include <vector>

#include "dialogue/known_constants.h"
#include "dialogue/name_refusals.h"
#include "dialogue/session.h"
#include "output/fortran_characters.h"

namespace talax {

namespace {

// The answer as the compiler reads it, in upper case: blanks gone, the
// text of quoted strings and what follows a "!" dropped.
std::string read_as_code(std::string_view answer) {
  std::string out;
  char quote = 0;
  for (const char c : answer) {
    if (quote) {
      if (c == quote) {
        quote = 0;
        out += c;
      }
      continue;
    }
    if (c == '!') break;
    if (c == '\'' || c == '"') quote = c;
    if (c == ' ' || c == '\t') continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

// What a routine holds as numbers of its own, when its lines have them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRoutineNumbers{{
    {"X", "the coordinate X"}, {"Y", "the coordinate Y"}, {"Z", "the coordinate Z"}, {"T", "the time T"},
    {"P1", "the parameter P1"}, {"P2", "the parameter P2"}, {"P3", "the parameter P3"},
}};

// What the name is where the expression stands, when it is a number.
std::optional<std::string> number_named(const Session& s, const std::string& name) {
  if (const auto it = s.names.taken.find(name); it != s.names.taken.end()) {
    if (taken_by_a_function(it->second)) return std::nullopt;
    return it->second;
  }
  if (s.out.streams.current() != Stream::routines || !s.out.unit_names.knows(Stream::routines, name)) {
    return std::nullopt;
  }
  for (const auto& [number, what] : kRoutineNumbers) {
    if (number == name) return "the routine holds " + std::string(what);
  }
  return std::nullopt;
}

// The names that stand as kinds after constants of the code (1.0_DP,
// 2_IK, .TRUE._LK), read as the compiler reads constants: a name of the
// code goes whole, with its digits and underscores, and 1.EQ.2 holds the
// operator .EQ.
std::vector<std::string> kind_names(const std::string& code) {
  std::vector<std::string> out;
  std::size_t at = 0;
  const auto digits = [&] {
    while (at < code.size() && fortran_digit(code[at])) ++at;
  };
  const auto operator_after = [&](std::size_t dot) {
    std::size_t k = dot + 1;
    while (k < code.size() && fortran_letter(code[k])) ++k;
    return k > dot + 1 && k < code.size() && code[k] == '.';
  };
  while (at < code.size()) {
    const char c = code[at];
    if (fortran_letter(c)) {
      while (at < code.size() && fortran_name_char(code[at])) ++at;
      continue;
    }
    if (c == '.' && operator_after(at)) {
      at = code.find('.', at + 1) + 1;  // the operator, or .TRUE. and .FALSE.
    } else if (fortran_digit(c) || (c == '.' && at + 1 < code.size() && fortran_digit(code[at + 1]))) {
      digits();
      if (at < code.size() && code[at] == '.' && !operator_after(at)) {
        ++at;
        digits();
      }
      if (at < code.size() && (code[at] == 'E' || code[at] == 'D' || code[at] == 'Q')) {
        std::size_t k = at + 1;
        if (k < code.size() && (code[k] == '+' || code[k] == '-')) ++k;
        if (k < code.size() && fortran_digit(code[k])) {
          at = k;
          digits();
        }
      }
    } else {
      ++at;
      continue;
    }
    if (at + 1 < code.size() && code[at] == '_' && fortran_letter(code[at + 1])) {
      const std::size_t from = ++at;
      while (at < code.size() && fortran_name_char(code[at])) ++at;
      out.push_back(code.substr(from, at - from));
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> undefined_kind(const Output& out, std::string_view answer) {
  if (answer.find('_') == std::string_view::npos) return std::nullopt;
  for (const std::string& kind : kind_names(read_as_code(answer))) {
    if (!out.unit_names.knows(out.streams.current(), kind)) {
      return "the kind " + kind + " of a constant is not defined where this expression stands: write " +
             "the constant without _" + kind + " (1.0D0 for DOUBLE PRECISION)";
    }
  }
  return std::nullopt;
}

bool number_here(const Session& s, std::string_view name) { return number_named(s, std::string(name)).has_value(); }

std::optional<std::string> called_number(const Session& s, std::string_view answer) {
  if (answer.find('(') == std::string_view::npos) return std::nullopt;
  const std::string code = read_as_code(answer);
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (!fortran_letter(code[at]) || (at > 0 && fortran_name_char(code[at - 1]))) continue;
    std::size_t end = at;
    while (end < code.size() && fortran_name_char(code[end])) ++end;
    if (end < code.size() && code[end] == '(') {
      const std::string name = code.substr(at, end - at);
      if (const auto what = number_named(s, name)) {
        return name + " is no function or array: " + *what;
      }
    }
    at = end - 1;
  }
  return std::nullopt;
}

namespace {

// The name a part of a complex constant is, a sign before it: "" when the
// part is a number or anything else.
std::string_view part_name(std::string_view part) {
  if (!part.empty() && (part[0] == '+' || part[0] == '-')) part.remove_prefix(1);
  if (part.empty() || !fortran_letter(part[0])) return {};
  for (const char c : part) {
    if (!fortran_name_char(c)) return {};
  }
  return part;
}

// Whether the name is certainly no named constant where the expression
// stands.
bool variable_here(const Session& s, std::string_view name) {
  return number_here(s, name) || s.constants.common(name) || !s.out.unit_names.knows(s.out.streams.current(), name);
}

}  // namespace

std::optional<std::string> complex_of_variables(const Session& s, std::string_view answer) {
  if (answer.find(',') == std::string_view::npos) return std::nullopt;
  const std::string code = read_as_code(answer);
  // "(re,im)" where a parenthesis opens an operand, not a call or a
  // subscript: after an operator, "(", "," or nothing.
  for (std::size_t open = code.find('('); open != std::string::npos; open = code.find('(', open + 1)) {
    if (open > 0 && (fortran_name_char(code[open - 1]) || code[open - 1] == ')' || code[open - 1] == '\'' || code[open - 1] == '"')) continue;
    const std::size_t comma = code.find_first_of("(),", open + 1);
    if (comma == std::string::npos || code[comma] != ',') continue;
    const std::size_t close = code.find_first_of("(),", comma + 1);
    if (close == std::string::npos || code[close] != ')') continue;
    for (const std::string_view part : {std::string_view(code).substr(open + 1, comma - open - 1),
                                        std::string_view(code).substr(comma + 1, close - comma - 1)}) {
      const std::string_view name = part_name(part);
      if (!name.empty() && variable_here(s, name)) {
        return code.substr(open, close - open + 1) + " does not compile: " + std::string(name) +
               " is no named constant here, and only constants make a complex constant";
      }
    }
  }
  return std::nullopt;
}

}  // namespace talax
