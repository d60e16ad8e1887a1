// A misspelt name in an expression gets its note. Random dialogues of every
// class are run again with a name of some accepted expression answers
// misspelt into one that the program has nowhere; gfortran, reading the
// program under IMPLICIT NONE, confirms that each such name stands in it
// with no type (nothing declares or sets it), and the screen must carry
// its note. No name is noted that the first run did not note, but the
// misspelt ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "dialogue/names.h"
#include "tests/support/compile_all.h"
#include "tests/support/harness.h"
#include "tests/support/scripted_user.h"

namespace talax::testing {
namespace {

const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";
const std::string kNoteTail = " is not set where this expression stands";

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The words of an answer that FORTRAN reads as names of variables: not
// inside quotes, not part of a number (1.0d0) or an operator (.and.), not
// followed by a parenthesis. Each as (start, length).
std::vector<std::pair<std::size_t, std::size_t>> name_words(const std::string& a) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t k = 0; k < a.size();) {
    if (a[k] == '\'') return {};  // strings: leave such answers alone
    if (a[k] == '!') break;
    if (!std::isalpha(static_cast<unsigned char>(a[k]))) {
      ++k;
      continue;
    }
    std::size_t e = k;
    while (e < a.size() && name_char(a[e])) ++e;
    const bool after_number = k > 0 && (a[k - 1] == '.' || std::isdigit(static_cast<unsigned char>(a[k - 1])));
    // A function or an array: the compiler's report on an untyped function
    // is not to be relied on once a statement has other untyped names.
    const bool called = a.find_first_not_of(' ', e) != std::string::npos && a[a.find_first_not_of(' ', e)] == '(';
    if (!after_number && !called) out.push_back({k, e - k});
    k = e;
  }
  return out;
}

// Every word of a program, in lower case.
std::set<std::string> words_of(const std::string& text) {
  std::set<std::string> out;
  for (std::size_t k = 0; k < text.size();) {
    if (!name_char(text[k])) {
      ++k;
      continue;
    }
    std::size_t e = k;
    while (e < text.size() && name_char(text[e])) ++e;
    out.insert(lower(text.substr(k, e - k)));
    k = e;
  }
  return out;
}

// A misspelling of `word` that the program has nowhere and that is no
// FORTRAN function: the last letter dropped, the last two exchanged, the
// last doubled, a "k" for the last.
std::optional<std::string> misspelt(const std::string& word, const std::set<std::string>& program) {
  std::vector<std::string> tries;
  if (word.size() >= 3) tries.push_back(word.substr(0, word.size() - 1));
  if (word.size() >= 2) tries.push_back(word.substr(0, word.size() - 2) + word.back() + word[word.size() - 2]);
  tries.push_back(word + word.back());
  tries.push_back(word.substr(0, word.size() - 1) + "k");
  tries.push_back(word + "qz");
  for (const std::string& t : tries) {
    if (!std::isalpha(static_cast<unsigned char>(t.front())) || program.count(lower(t))) continue;
    if (among_names(kIntrinsicFunctions, t)) continue;
    return t;
  }
  return std::nullopt;
}

// The names of the notes on a screen, each as often as it is noted.
std::multiset<std::string> noted(const std::string& screen) {
  std::multiset<std::string> out;
  for (const std::string& l : lines_of(screen)) {
    const auto at = l.find("|     note: ");
    const auto tail = l.find(kNoteTail);
    if (at == 0 && tail != std::string::npos) out.insert(l.substr(12, tail - 12));
  }
  return out;
}

// The last prescribed line of the screen before `end`, and the first after it.
std::string last_line_before(const std::string& screen, std::size_t end) {
  const auto lines = lines_of(prescribed(screen.substr(0, end)));
  for (auto l = lines.rbegin(); l != lines.rend(); ++l) {
    if (l->find_first_not_of(' ') != std::string::npos) return *l;
  }
  return "";
}
std::string first_line_after(const std::string& screen, std::size_t begin) {
  const auto lines = lines_of(prescribed(screen.substr(begin)));
  return lines.empty() ? "" : lines.front();
}

// The program as gfortran reads it without implicit typing.
std::string without_implicit_types(const std::string& mainf) {
  std::string out;
  for (const std::string& l : lines_of(mainf)) {
    const std::string t = lower(l);
    out += t.starts_with("      implicit double precision") || t.starts_with("      implicit real") ? "      implicit none"
                                                                                                      : l;
    out += '\n';
  }
  return out;
}

// The names gfortran says have no type, in lower case.
std::set<std::string> untyped(const std::string& messages) {
  std::set<std::string> out;
  for (const std::string& l : lines_of(messages)) {
    if (l.find("has no IMPLICIT type") == std::string::npos) continue;
    const auto at = l.find(l.find("Symbol ") != std::string::npos ? "Symbol " : "Function ");
    if (at == std::string::npos) continue;
    std::size_t k = l.find(' ', at) + 1;
    while (k < l.size() && !name_char(l[k])) ++k;
    std::size_t e = k;
    while (e < l.size() && name_char(l[e])) ++e;
    out.insert(lower(l.substr(k, e - k)));
  }
  return out;
}

struct Injection {
  std::string class_name;
  unsigned seed = 0;
  Outcome clean, injected;
  std::vector<std::string> names;  // the misspelt names, as typed
};

struct Profile {
  const char* name;
  ClassChoice choice;
  int neqn;
  std::map<std::string, int> limits = {};
};

const Profile kProfiles[] = {
    {"ZeroD", {0, 0}, 3},
    {"OneDGalerkin", {1, 1}, 2},
    {"OneDCollocation", {1, 2}, 2},
    {"TwoDCollocation", {2, 2}, 2},
    {"ThreeD", {3, 0}, 2},
    {"TwoDGalerkin", {2, 1}, 2, {{"NXGRID", 5}, {"NYGRID", 5}, {"NPGRID", 5}, {"NQGRID", 5}, {"NV0", 5},
                                 {"NT0", 5}, {"NPTS", 5}}},
};

// Up to three accepted expression answers of the run, each with a name
// misspelt; nothing when the run has none or the misspellings change the
// dialogue (a value that was known becomes unknown, and a later value check
// decides otherwise).
std::optional<Injection> inject(const Profile& p, unsigned seed, std::mt19937& rng) {
  UserProfile profile;
  profile.choice = p.choice;
  profile.names = q_names("ABCDEFGHOPQRSTUVWXYZ", "ABCDEFGHOPQRSTUVWXYZ");
  profile.limits = p.limits;
  profile.limits["NEQN"] = p.neqn;
  const Conversation c = converse(seed, profile);
  if (c.outcome.status != 0 || !c.faults.empty()) return std::nullopt;
  const std::set<std::string> program = words_of(c.outcome.mainf);
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i + 1 < c.typed.size(); ++i) {
    if (c.at_pause[i] || c.typed[i].size() > 1000 || name_words(c.typed[i]).empty()) continue;
    if (last_line_before(c.outcome.screen, c.asked_at[i]) != kExpression) continue;
    const std::string next = first_line_after(c.outcome.screen, c.asked_at[i]);
    if (next.starts_with("|----Illegal") || next.starts_with("|----Not a") || next.starts_with("|----Too long") ||
        next.starts_with("|---- Illegal")) {
      continue;
    }
    candidates.push_back(i);
  }
  if (candidates.empty()) return std::nullopt;
  std::shuffle(candidates.begin(), candidates.end(), rng);
  candidates.resize(std::min<std::size_t>(candidates.size(), 3));
  Injection in{p.name, seed, c.outcome, {}, {}};
  std::vector<std::string> typed = c.typed;
  std::set<std::string> used;
  for (std::size_t i : candidates) {
    const auto words = name_words(typed[i]);
    const auto [at, length] = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    const auto m = misspelt(typed[i].substr(at, length), program);
    if (!m || !used.insert(lower(*m)).second) continue;
    typed[i].replace(at, length, *m);
    in.names.push_back(*m);
  }
  if (in.names.empty()) return std::nullopt;
  in.injected = run(script(typed));
  if (in.injected.status != 0 || lines_of(in.injected.echo).size() != lines_of(c.outcome.echo).size()) {
    return std::nullopt;
  }
  return in;
}

TEST(MisspeltNames, EachGetsItsNoteAndTheCompilerFindsItUntyped) {
  std::mt19937 rng(20270103);
  std::vector<Injection> runs;
  for (const Profile& p : kProfiles) {
    int found = 0;
    for (unsigned seed = 0; seed < 40 && found < 4; ++seed) {
      if (auto in = inject(p, seed, rng)) {
        runs.push_back(std::move(*in));
        ++found;
      }
    }
    EXPECT_GE(found, 3) << p.name;
  }
  std::vector<std::string> programs;
  for (const Injection& in : runs) programs.push_back(without_implicit_types(in.injected.mainf));
  std::filesystem::path dir;
  const auto messages = compile_all(programs, "misspelt", dir);
  std::size_t names = 0;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Injection& in = runs[k];
    SCOPED_TRACE(in.class_name + " seed " + std::to_string(in.seed));
    const auto found = messages.find(k);
    ASSERT_NE(found, messages.end());
    const std::set<std::string> compiler = untyped(found->second);
    const std::multiset<std::string> before = noted(in.clean.screen), after = noted(in.injected.screen);
    for (const std::string& n : in.names) {
      ++names;
      EXPECT_TRUE(compiler.count(lower(n))) << n << " is typed somewhere in the program";
      EXPECT_NE(in.injected.screen.find("|     note: " + n + kNoteTail), std::string::npos) << n;
    }
    // No other name is noted than before (a misspelt name may take the
    // place of one that was).
    for (const std::string& n : after) {
      EXPECT_TRUE(before.count(n) || std::find(in.names.begin(), in.names.end(), n) != in.names.end()) << n;
    }
  }
  EXPECT_GE(names, 30u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace talax::testing
