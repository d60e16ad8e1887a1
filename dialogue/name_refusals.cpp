#include "dialogue/name_refusals.h"

#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "output/fortran_characters.h"

namespace talax {

namespace {

using Reason = std::optional<std::string>;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string with_article(std::string_view noun) {
  const bool vowel = std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(noun);
}

std::string_view trimmed(std::string_view answer) {
  const auto end = answer.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : answer.substr(0, end + 1);
}

// The letters of the first `count` entries of a table as ranges: "A-H, O-S
// or U-Z". A table holds each letter in both cases.
std::string letter_ranges(std::string_view table, int count) {
  bool in[26] = {};
  for (char c : table.substr(0, static_cast<std::size_t>(count))) {
    if (fortran_letter(c)) in[upper(c) - 'A'] = true;
  }
  std::vector<std::string> ranges;
  for (int k = 0; k < 26; ++k) {
    if (!in[k]) continue;
    int end = k;
    while (end + 1 < 26 && in[end + 1]) ++end;
    std::string r(1, static_cast<char>('A' + k));
    if (end > k) r += std::string("-") + static_cast<char>('A' + end);
    ranges.push_back(r);
    k = end;
  }
  std::string out;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (i > 0) out += i + 1 == ranges.size() ? " or " : ", ";
    out += ranges[i];
  }
  return out;
}

// A blank answer, a name that does not begin in column 1, or one with more
// characters than the kind's names may have. An answer read `whole` is
// never cut; another fills the columns read when it is too long, and may go
// on past them: only what was read is shown, so that a replay of echo.out
// says the same.
Reason placement_refusal(std::string_view answer, const NameKind& kind, bool whole = false) {
  const std::string_view name = trimmed(answer);
  if (name.empty()) {
    return with_article(kind.noun) + " needs a name: type 1 to " + std::to_string(kind.longest) +
           " characters from column 1";
  }
  if (name.front() == ' ') {
    const auto first = name.find_first_not_of(' ');
    return std::string(name.substr(first)) + " begins in column " + std::to_string(first + 1) +
           "; a name begins in column 1";
  }
  // "ALPHA = 0.1" on one line: the value has its own prompt.
  if (kind.noun == kParameterKind.noun && name.find('=') != std::string_view::npos) {
    return std::string(name) + " holds =: type the name alone, from column 1; its value is asked next";
  }
  if (name.size() > kind.longest) {
    const std::string most = with_article(kind.noun) + "'s name has at most " + std::to_string(kind.longest);
    if (!whole) return std::string(name) + " is too long: " + most + " characters";
    return std::string(name) + " has " + std::to_string(name.size()) + " characters; " + most;
  }
  return std::nullopt;
}

// A name of letters, digits and underscores that begins with a letter;
// blanks do not count.
Reason fortran_name_refusal(std::string_view name) {
  if (!fortran_letter(name.front())) return std::string(name) + " is not a FORTRAN name: a name begins with a letter";
  for (char c : name) {
    if (c != ' ' && !fortran_name_char(c)) {
      if (c == '\t') return std::string(name) + " is not a FORTRAN name: a tab is not a letter, digit or underscore";
      return std::string(name) + " is not a FORTRAN name: '" + c + "' is not a letter, digit or underscore";
    }
  }
  return std::nullopt;
}

Reason letter_refusal(std::string_view name, const NameKind& kind, std::string_view table, int count,
                      std::string_view rule) {
  if (table.substr(0, static_cast<std::size_t>(count)).find(name.front()) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name) + " cannot name " + with_article(kind.noun) + ": " + std::string(rule) + " " +
         letter_ranges(table, count);
}

bool forbidden(std::string_view first3, std::string_view forb, int count) {
  for (int k = 0; k < count; ++k) {
    if (forb.substr(3 * static_cast<std::size_t>(k), 3) == first3) return true;
  }
  return false;
}

// The tests of the class's tables, shared by unknowns and global
// parameters: the letter a name may begin with and the names the program
// keeps for itself. `answer` has column 1 non-blank.
Reason table_refusal(std::string_view answer, std::string_view name, const NameKind& kind, const NameTables& t,
                     NameCounts c) {
  if (answer[1] == ' ') return letter_refusal(name, kind, t.let1, c.c1, "one-letter names are");
  if (auto r = letter_refusal(name, kind, t.let2, c.c2, "names begin with")) return r;
  if (forbidden(answer.substr(0, 3), t.forb, c.c3)) return std::string(name) + " is a name the program uses itself";
  return std::nullopt;
}

// How a name clashes with one the program uses itself, a FORTRAN function
// or one an earlier answer took (`by` then says what took it).
struct Clash {
  enum { program, intrinsic, taken } with;
  std::string by;
};

std::optional<Clash> clash(const Session& s, const std::string& fortran, std::span<const std::string_view> reserved,
                           std::span<const std::string> extra) {
  bool program = among_names(reserved, fortran);
  for (const std::string& e : extra) program = program || fortran_name(e) == fortran;
  if (program) return Clash{Clash::program, {}};
  if (among_names(kIntrinsicFunctions, fortran)) return Clash{Clash::intrinsic, {}};
  if (const auto k = s.names.taken.find(fortran); k != s.names.taken.end()) return Clash{Clash::taken, k->second};
  return std::nullopt;
}

// The name and each name it brings with it, against everything taken.
Reason derived_refusal(const Session& s, const std::vector<DerivedName>& names,
                       std::span<const std::string_view> reserved, std::span<const std::string> extra,
                       const NameKind& kind) {
  const std::string& name = names[0].shown;
  if (const auto c = clash(s, names[0].fortran, reserved, extra)) {
    switch (c->with) {
      case Clash::program: return name + " is a name the program uses itself";
      case Clash::intrinsic:
        return name + " is a FORTRAN function: " + with_article(kind.noun) + " of that name would hide it";
      case Clash::taken: return name + " is taken: " + c->by;
    }
  }
  for (std::size_t k = 1; k < names.size(); ++k) {
    const auto c = clash(s, names[k].fortran, reserved, extra);
    if (!c) continue;
    const std::string brings = name + " would bring its derivative " + names[k].shown;
    switch (c->with) {
      case Clash::program: return brings + ", a name the program uses itself";
      case Clash::intrinsic: return brings + ", which is the FORTRAN function " + names[k].fortran;
      case Clash::taken: return brings + ", and " + names[k].fortran + " is taken: " + c->by;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<DerivedName> derived_names(std::string_view typed, std::span<const std::string_view> suffixes) {
  std::vector<DerivedName> out{{std::string(typed), fortran_name(typed)}};
  for (std::string_view suffix : suffixes) {
    const std::string shown = std::string(typed) + std::string(suffix);
    out.push_back({shown, fortran_name(shown)});
  }
  return out;
}

std::string taken_by(const NameKind& kind, std::string_view shown) {
  return "it names the " + std::string(kind.noun) + " " + std::string(shown);
}

bool taken_by_a_function(std::string_view taken) {
  return taken.starts_with("it names the ") && taken.find(" function ") != std::string_view::npos;
}

Reason unknown_refusal(const Session& s, const std::string& answer, const NameTables& t, NameCounts c,
                       const UnknownRules& rules) {
  if (auto r = placement_refusal(answer, kUnknownKind)) return r;
  const std::size_t length = answer[1] == ' ' ? 1 : answer[2] == ' ' ? 2 : 3;
  const std::string typed = answer.substr(0, length);
  if (auto r = fortran_name_refusal(typed)) return r;
  if (auto r = table_refusal(answer, typed, kUnknownKind, t, c)) return r;
  return derived_refusal(s, derived_names(typed, rules.suffixes), rules.reserved, rules.extra, kUnknownKind);
}

Reason parameter_refusal(const Session& s, const std::string& answer, const NameTables& t, NameCounts c,
                         std::span<const std::string_view> reserved) {
  if (auto r = placement_refusal(answer, kParameterKind)) return r;
  const std::string name(trimmed(answer));
  if (auto r = fortran_name_refusal(name)) return r;
  if (auto r = table_refusal(answer, name, kParameterKind, t, c)) return r;
  return derived_refusal(s, {{name, fortran_name(name)}}, reserved, {}, kParameterKind);
}

Reason take_function_name(Session& s, const std::string& answer, const NameKind& kind, std::string_view let2,
                          std::span<const std::string_view> reserved) {
  if (auto r = placement_refusal(answer, kind, true)) return r;
  const std::string name(trimmed(answer));
  if (auto r = fortran_name_refusal(name)) return r;
  if (auto r = letter_refusal(name, kind, let2, 40, "names begin with")) return r;
  const std::string fortran = fortran_name(name);
  for (std::string_view library : {"DQSV", "QSV", "MQSV"}) {
    if (fortran.starts_with(library)) return name + " begins like a library routine (dqsv, qsv or mqsv)";
  }
  if (auto r = derived_refusal(s, {{name, fortran}}, reserved, {}, kind)) return r;
  // A subprogram of the user's own, after the program's last routine.
  if (s.out.unit_names.has_unit(fortran)) return name + " names a routine of main.f already";
  s.names.taken.emplace(fortran, taken_by(kind, name));
  return std::nullopt;
}

}  // namespace talax
