#include "dialogue/undefined_names.h"

#include <algorithm>
#include <set>

#include "dialogue/added_line.h"
#include "dialogue/names.h"
#include "dialogue/session.h"
#include "output/fortran_names.h"
#include "output/unit_names.h"

namespace talax {

namespace {

// Words of the program's own statements, which a suggestion never offers.
constexpr std::string_view kKeywords[] = {
    "ALLOCATABLE", "ALLOCATE", "CALL", "CHARACTER", "CLOSE",  "COMMON",     "COMPLEX",  "CONTINUE", "DATA",
    "DEALLOCATE",  "DIMENSION", "DO",  "DOUBLE",    "ELSE",   "END",        "ENDDO",    "ENDIF",    "EXTERNAL",
    "FORMAT",      "FUNCTION", "GO",   "GOTO",      "IF",     "INTEGER",    "LOGICAL",  "OPEN",     "PARAMETER",
    "PRECISION",   "PRINT",    "READ", "REAL",      "RETURN", "SAVE",       "STOP",     "SUBROUTINE", "THEN",
    "TO",          "WRITE",
};

// `name` in upper case.
bool defined(const Session& s, std::string_view name) {
  return s.names.taken.find(name) != s.names.taken.end() || s.out.unit_names.knows(s.out.streams.current(), name) ||
         among_names(kIntrinsicFunctions, name);
}

// Whether every name of an answer is defined, found without copying the
// answer or its names: the answers are read by the hundred thousand, and
// nearly all of them name only what is defined. False when the answer has
// blanks or a comment, which the full reading handles.
bool all_defined(const Session& s, std::string_view answer) {
  answer = answer.substr(0, answer.find_last_not_of(' ') + 1);  // an answer comes padded to its columns
  if (answer.find_first_of(" \t!") != std::string_view::npos) return false;
  bool all = true;
  for_each_name(answer, [&](std::string_view name) {
    char upper[64];
    if (!all || name.size() > sizeof upper) {
      all = false;
      return;
    }
    for (std::size_t k = 0; k < name.size(); ++k) {
      const char c = name[k];
      upper[k] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    all = defined(s, std::string_view(upper, name.size()));
  });
  return all;
}

// The edit distance of two names, an exchange of neighbours counting as one
// edit.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// The defined name nearest to `name`, when it is close: one edit for a name
// of up to 4 characters, two for a longer one. The names the answers took
// come first, then the names of the unit.
std::string nearest(const Session& s, const std::string& name) {
  const std::size_t most = name.size() <= 4 ? 1 : 2;
  std::string best;
  std::size_t best_distance = most + 1;
  auto consider = [&](const std::string& candidate) {
    if (std::find(std::begin(kKeywords), std::end(kKeywords), candidate) != std::end(kKeywords)) return;
    const std::size_t d = distance(name, candidate);
    if (d < best_distance) {
      best = candidate;
      best_distance = d;
    }
  };
  for (const auto& [taken, by] : s.names.taken) consider(taken);
  for (const std::string& n : s.out.unit_names.names(s.out.streams.current())) consider(n);
  return best;
}

}  // namespace

std::vector<std::string> undefined_name_notes(const Session& s, std::string_view answer) {
  std::vector<std::string> notes;
  if (all_defined(s, answer)) return notes;
  std::set<std::string> noted;
  for (const std::string& typed : fortran_names_in(answer, Blanks::ignored)) {
    const std::string name = upper_name(typed);
    if (defined(s, name) || !noted.insert(name).second) continue;
    std::string note = "note: " + typed + " is not set where this expression stands";
    if (const std::string near = nearest(s, name); !near.empty()) note += "; did you mean " + near + "?";
    notes.push_back(note);
  }
  return notes;
}

void note_undefined_names(Session& s, std::string_view answer) {
  for (const std::string& note : undefined_name_notes(s, answer)) say_added(s.screen, note);
}

}  // namespace talax
