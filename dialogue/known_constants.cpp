#include "dialogue/known_constants.h"

#include <algorithm>

#include "dialogue/misused_names.h"
#include "dialogue/names.h"
#include "dialogue/session.h"
#include "output/fortran_names.h"

namespace talax {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a statement may declare a name, which then no longer stands for
// the intrinsic function of that name (DIMENSION SIN(3), EXTERNAL EXP, or a
// statement function SIN(X) = ...); a continuation line may belong to one.
bool may_declare(std::string_view text, bool continuation) {
  if (continuation) return true;
  static constexpr std::string_view kDeclaring[] = {"DIMENSION", "REAL",   "DOUBLE", "INTEGER",     "LOGICAL",
                                                    "COMPLEX",   "CHARACTER", "EXTERNAL", "COMMON", "EQUIVALENCE",
                                                    "DATA",      "PARAMETER", "SAVE"};
  for (std::string_view k : kDeclaring) {
    if (text.starts_with(k)) return true;
  }
  const auto paren = text.find('(');
  const auto equals = text.find('=');
  return paren != std::string_view::npos && equals != std::string_view::npos && paren < equals;
}

template <class Map>
void forget_in(Map& m, std::string_view name) {
  for (auto it = m.begin(); it != m.end();) {
    it = it->first.name == name ? m.erase(it) : std::next(it);
  }
}

// Every known name that the statement text holds anywhere, also inside a
// longer name. Blunt on purpose: blanks do not count in a statement, so
// DO10K=1,N sets K and no reading of its words finds it without parsing the
// statement; a name forgotten that a line does not set only makes a value
// unknown, which never refuses an answer the compiler takes. So a global
// parameter of one letter is forgotten by any line that holds that letter.
template <class Map>
void forget_held(Map& m, std::string_view text) {
  for (auto it = m.begin(); it != m.end();) {
    it = text.find(it->first.name) != std::string_view::npos ? m.erase(it) : std::next(it);
  }
}

}  // namespace

void KnownConstants::set_common(Target t, const Value& v) {
  hidden_.erase(t.name);
  common_[std::move(t)] = v;
}

void KnownConstants::set_main(Target t, const Value& v) {
  if (common(t.name)) return set_common(std::move(t), v);
  hidden_.erase(t.name);
  main_[std::move(t)] = v;
}

void KnownConstants::declare_common(std::string_view name) { common_names_.emplace(name); }

void KnownConstants::forget_element(const Target& t) {
  common_.erase(t);
  main_.erase(t);
}

void KnownConstants::forget(std::string_view name) {
  forget_in(common_, name);
  forget_in(main_, name);
}

void KnownConstants::user_line(std::string_view line) {
  const auto field = statement_field(line);
  if (!field) return;
  // The statement in upper case, blanks and character constants gone.
  const std::string text = upper_name(fortran_code(field->text, Blanks::ignored, Strings::dropped));
  if (text.empty()) return;
  forget_held(common_, text);
  forget_held(main_, text);
  // A CALL may reach any COMMON name through the routine it calls.
  if (text.starts_with("CALL") || text.find(")CALL") != std::string::npos) common_.clear();
  if (!may_declare(text, field->continues)) return;
  // As bluntly: DIMENSION XSIN(3) hides SIN too.
  for (std::string_view f : kIntrinsicFunctions) {
    if (text.find(f) != std::string::npos) hidden_.emplace(f);
  }
}

std::optional<Value> KnownConstants::value(const Reference& r, Scope where) const {
  const Target key{std::string(r.name), {r.subscripts.begin(), r.subscripts.end()}};
  if (const auto it = common_.find(key); it != common_.end()) return it->second;
  if (where == Scope::main_program) {
    if (const auto it = main_.find(key); it != main_.end()) return it->second;
  }
  return std::nullopt;
}

Evaluation KnownConstants::evaluate(std::string_view expression, Scope where, const Lookup& first,
                                    const TypeLookup& typing) const {
  // The program holds an answer up to its comment: a comment that would
  // reach a continuation line stands on comment lines after the statement,
  // so what follows the "!" is no code on any line of the program.
  expression = expression.substr(0, comment_start(expression));
  Evaluation e = talax::evaluate(expression, [&](const Reference& r) -> std::optional<Value> {
    if (first) {
      if (auto v = first(r)) return v;
    }
    return value(r, where);
  }, typing);
  for (const std::string& name : e.names) {
    if (hidden_.count(name)) {
      // The user's own declaration may have made it an array or a
      // function of theirs: nothing about the call is known.
      e.value.reset();
      e.refused.reset();
      if (std::find(e.unknown_names.begin(), e.unknown_names.end(), name) == e.unknown_names.end())
        e.unknown_names.push_back(name);
    }
  }
  return e;
}

std::optional<Target> KnownConstants::target(std::string_view prompt_name, Scope where) const {
  Target t;
  const auto paren = prompt_name.find('(');
  for (char c : prompt_name.substr(0, paren)) {
    if (c != ' ') t.name += upper(c);
  }
  if (paren == std::string_view::npos) return t;
  const auto close = prompt_name.rfind(')');
  if (close == std::string_view::npos || close < paren) return std::nullopt;
  std::string_view inside = prompt_name.substr(paren + 1, close - paren - 1);
  while (!inside.empty()) {
    const auto comma = inside.find(',');
    const Evaluation e = evaluate(inside.substr(0, comma), where);
    if (!e.value || e.value->type != ValueType::integer) return std::nullopt;
    t.subscripts.push_back(e.value->integer);
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  return t;
}

Scope scope_here(const Output& out) {
  return out.streams.current() == Stream::routines ? Scope::routine : Scope::main_program;
}

Evaluation evaluate_here(const Session& s, std::string_view expression, const Lookup& first) {
  return s.constants.evaluate(expression, scope_here(s.out), first, [&](std::string_view name) -> std::optional<ValueType> {
    if (!number_here(s, name)) return std::nullopt;
    return implicit_type(name, s.out.dbl);
  });
}

}  // namespace talax
