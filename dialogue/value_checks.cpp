#include "dialogue/value_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <span>

#include "dialogue/added_line.h"
#include "dialogue/names.h"
#include "dialogue/session.h"

namespace talax {

namespace {

using Refusal = std::optional<std::string>;

// A name's value in the main program, where all the values checked stand.
std::optional<Value> known(const Session& s, std::string_view name, std::vector<std::int32_t> subscripts = {}) {
  return s.constants.value(Reference{name, subscripts}, Scope::main_program);
}

std::string shown(const Target& t) {
  std::string text = t.name;
  for (std::size_t k = 0; k < t.subscripts.size(); ++k) {
    text += (k == 0 ? "(" : ",") + std::to_string(t.subscripts[k]);
  }
  return t.subscripts.empty() ? text : text + ")";
}

// A value as the user would write it: a real that a REAL constant gave a
// double precision name (0.2 is 0.2000000029802322D0) shows as typed.
std::string readable(const Value& v) {
  if (v.type != ValueType::double_precision) return fortran_text(v);
  const float single = static_cast<float>(v.number);
  if (static_cast<double>(single) == v.number) return fortran_text(Value::of_real(single));
  std::string t = fortran_text(v);
  const auto d = t.find('D');
  return t.substr(d + 1) == "0" ? t.substr(0, d) : t.replace(d, 1, "E");
}

std::string is(const Target& t, const Value& v) { return shown(t) + " = " + readable(v); }

bool whole(const Value& v) { return v.type == ValueType::integer || v.number == std::trunc(v.number); }

// An answer to an integer name, with what a fraction becomes.
std::string is_integer(const Target& t, const Value& typed, const Value& v) {
  return whole(typed) ? is(t, v) : is(t, typed) + " becomes " + readable(v);
}

// ---- the checks, one for each kind of value ------------------------------

// A grid line lies above every grid line before it: above the nearest
// earlier one whose value is known.
Refusal grid_line(const Session& s, const Target& t, const Value&, const Value& v) {
  if (t.subscripts.size() != 1) return std::nullopt;
  for (std::int32_t j = t.subscripts[0] - 1; j >= 1; --j) {
    const auto before = known(s, t.name, {j});
    if (!before) continue;
    if (v.as_double() > before->as_double()) return std::nullopt;
    const Target earlier{t.name, {j}};
    // Shown in full where a REAL constant and a double precision one look
    // alike (0.1 is below 0.1D0's REAL neighbour 0.1 in a double program).
    if (readable(v) == readable(*before) && !(v == *before)) {
      return shown(t) + " = " + fortran_text(v) + " is below " + shown(earlier) + " = " + fortran_text(*before) +
             ": grid lines increase";
    }
    return is(t, v) + " is not greater than " + is(earlier, *before) + ": grid lines increase";
  }
  return std::nullopt;
}

// A vertex of a triangle of the initial triangulation: one of the vertices
// 1 to NV0, none of the triangle's other vertices.
Refusal vertex_number(const Session& s, const Target& t, const Value& typed, const Value& v) {
  if (t.subscripts.size() != 2) return std::nullopt;
  const auto nv0 = known(s, "NV0");
  const std::string range = nv0 ? "1 to NV0 = " + readable(*nv0) : "1 to NV0";
  if (!whole(typed)) return is(t, typed) + ": a vertex number is a whole number from " + range;
  if (v.integer < 1 || (nv0 && v.integer > nv0->integer)) return is(t, v) + ": the vertices are numbered " + range;
  for (std::int32_t i = 1; i < t.subscripts[0]; ++i) {
    const Target other{t.name, {i, t.subscripts[1]}};
    const auto before = known(s, other.name, other.subscripts);
    if (before && before->integer == v.integer) {
      return is(t, v) + " is " + shown(other) + " again: a triangle has 3 different vertices";
    }
  }
  return std::nullopt;
}

// Arc numbers: negative for a fixed condition, 1 to 999 for a free one,
// and 0 for a triangle with no side on the boundary.
Refusal triangle_arc(const Session&, const Target& t, const Value& typed, const Value& v) {
  if (!whole(typed) || v.integer > 999) return is(t, typed) + ": an arc number is a whole number: negative, 0 or 1 to 999";
  return std::nullopt;
}

// The arc number of a side of the rectangle, which is always on the boundary.
Refusal side_arc(const Session&, const Target& t, const Value& typed, const Value& v) {
  if (!whole(typed) || v.integer == 0 || v.integer > 999) {
    return is(t, typed) + ": the arc number of a side is negative or 1 to 999";
  }
  return std::nullopt;
}

Refusal saved_set_step(const Session&, const Target& t, const Value& typed, const Value& v) {
  if (v.integer != 0) return std::nullopt;
  return is_integer(t, typed, v) + ": the step between saved sets must not be 0";
}

Refusal saved_set(const Session& s, const Target& t, const Value& typed, const Value& v) {
  const auto nsave = known(s, "NSAVE");
  if (!nsave || (v.integer >= 0 && v.integer <= nsave->integer)) return std::nullopt;
  return is_integer(t, typed, v) + ": the saved sets are numbered 0 to NSAVE = " + fortran_text(*nsave);
}

Refusal final_time(const Session& s, const Target& t, const Value&, const Value& v) {
  const auto t0 = known(s, "T0");
  if (!t0 || v.as_double() > t0->as_double()) return std::nullopt;
  return is(t, v) + " is not after T0 = " + readable(*t0) + ": the integration runs from T0 to TF";
}

Refusal positive(const Session&, const Target& t, const Value&, const Value& v) {
  if (v.as_double() > 0) return std::nullopt;
  return is(t, v) + ": the value must be greater than 0";
}

Refusal step_count(const Session&, const Target& t, const Value& typed, const Value& v) {
  if (v.integer >= 1) return std::nullopt;
  return is_integer(t, typed, v) + ": at least one step or iteration is needed";
}

Refusal upper_limit(const Session& s, const Target& t, const Value&, const Value& v) {
  const auto umin = known(s, "UMIN");
  if (!umin || v.as_double() >= umin->as_double()) return std::nullopt;
  return is(t, v) + " is below UMIN = " + readable(*umin) + ": UMAX is the upper limit of the plot";
}

Refusal problem_count(const Session&, const Target& t, const Value& typed, const Value& v) {
  if (v.integer >= 1) return std::nullopt;
  return is_integer(t, typed, v) + ": the program solves NPROB problems, at least one";
}

// A point of the output, or of a cross-section, lies within the grid of its
// direction: from the first grid line to the last, as far as rounding can
// tell.
Refusal within_grid(const Session& s, const Target& t, std::string_view grid, std::string_view count, const Value& v) {
  const auto n = known(s, count);
  if (!n || n->integer < 2) return std::nullopt;  // one line spans no range
  const auto first = known(s, grid, {1}), last = known(s, grid, {n->integer});
  if (!first || !last) return std::nullopt;
  const double lo = first->as_double(), hi = last->as_double(), x = v.as_double();
  const double margin = 1e-5 * (std::fabs(lo) + std::fabs(hi));
  if (x >= lo - margin && x <= hi + margin) return std::nullopt;
  return is(t, v) + " lies outside the " + std::string(grid) + " lines, " + readable(*first) + " to " + readable(*last);
}

template <const char* Grid, const char* Count>
Refusal in_grid(const Session& s, const Target& t, const Value&, const Value& v) {
  return within_grid(s, t, Grid, Count, v);
}

constexpr char kX[] = "XGRID", kNX[] = "NXGRID", kY[] = "YGRID", kNY[] = "NYGRID", kP1[] = "P1GRID",
               kNP1[] = "NP1GRID", kP2[] = "P2GRID", kNP2[] = "NP2GRID", kP3[] = "P3GRID", kNP3[] = "NP3GRID";

using Check = Refusal (*)(const Session&, const Target&, const Value& typed, const Value& stored);

struct Rule {
  std::string_view name;
  Check check;
};

// The names of the generated program whose values are checked. A name that
// a class does not use never meets its rule; a check whose terms are not
// known (NV0, NSAVE, the ends of a grid) takes every value.
constexpr Rule kRules[] = {
    {"XGRID", grid_line},      {"YGRID", grid_line},         {"PGRID", grid_line},
    {"QGRID", grid_line},      {"P1GRID", grid_line},        {"P2GRID", grid_line},
    {"P3GRID", grid_line},     {"IABC", vertex_number},      {"IARC", triangle_arc},
    {"IXARC", side_arc},       {"IYARC", side_arc},          {"IPARC", side_arc},
    {"IQARC", side_arc},       {"ISINC", saved_set_step},    {"ISET1", saved_set},
    {"ISET2", saved_set},      {"TF", final_time},           {"TOLER", positive},
    {"TRIDEN", positive},      {"NPROB", problem_count},     {"NSTEPS", step_count},
    {"UMAX", upper_limit},     {"XA", in_grid<kX, kNX>},
    {"XB", in_grid<kX, kNX>},  {"XCROSS", in_grid<kX, kNX>}, {"YA", in_grid<kY, kNY>},
    {"YB", in_grid<kY, kNY>},  {"YCROSS", in_grid<kY, kNY>}, {"P1A", in_grid<kP1, kNP1>},
    {"P1B", in_grid<kP1, kNP1>}, {"P1CROSS", in_grid<kP1, kNP1>}, {"P2A", in_grid<kP2, kNP2>},
    {"P2B", in_grid<kP2, kNP2>}, {"P2CROSS", in_grid<kP2, kNP2>}, {"P3A", in_grid<kP3, kNP3>},
    {"P3B", in_grid<kP3, kNP3>}, {"P3CROSS", in_grid<kP3, kNP3>},
    {"XD0", in_grid<kX, kNX>}, {"YD0", in_grid<kY, kNY>},
};

// The values kept for later answers and checks: the grid lines, the
// vertices and triangles, T0 and UMIN (whose defaults the steps that write
// them keep too), and (by globp) the global parameters. Other names may be
// set again by lines the program writes itself, which the dialogue does not
// follow.
constexpr std::string_view kKept[] = {"XGRID", "YGRID", "PGRID", "QGRID", "P1GRID", "P2GRID",
                                      "P3GRID", "VXY",   "IABC",  "T0",    "UMIN"};

// An operand without the parentheses that enclose all of it.
std::string unwrapped(const std::string& operand) {
  if (operand.size() < 2 || operand.front() != '(') return operand;
  int depth = 0;
  for (std::size_t k = 0; k < operand.size(); ++k) {
    depth += operand[k] == '(' ? 1 : operand[k] == ')' ? -1 : 0;
    if (depth == 0 && k + 1 < operand.size()) return operand;
  }
  return operand.substr(1, operand.size() - 2);
}

void note_integer_name(Session& s, const Target& t, const Value& typed, const Value& stored) {
  if (stored.type != ValueType::integer || whole(typed)) return;
  say_added(s.screen, "note: " + t.name + " is an INTEGER name (I to N), so the value " + readable(typed) +
                          " becomes " + readable(stored));
}

}  // namespace

std::optional<std::string> value_refusal(const Session& s, const Target& t, const Value& typed, const Value& stored) {
  if (!stored.numeric()) return std::nullopt;
  for (const Rule& r : kRules) {
    if (r.name == t.name) return r.check(s, t, typed, stored);
  }
  return std::nullopt;
}

// Whether the value of a name is kept for what follows: a global parameter
// or one of kKept, assigned in the main program.
bool kept(const Session& s, const Target& t) {
  return s.constants.common(t.name) || std::find(std::begin(kKept), std::end(kKept), t.name) != std::end(kKept);
}

namespace {

// Why a known value cannot be stored in its variable: past the range of the
// variable's type, which the compiler refuses for a constant and which
// leaves no number when the program runs. A value too small for a REAL
// becomes 0, which the compiler only warns of: that one is taken.
std::optional<std::string> past_the_variable(const Target& t, const Value& v, ValueType to) {
  if (!v.numeric()) return std::nullopt;
  const long double x = v.as_double();
  if (to == ValueType::integer) {
    const long double whole = std::trunc(x);
    if (whole >= -2147483648.0L && whole <= 2147483647.0L) return std::nullopt;
    return is(t, v) + " does not fit " + t.name + ", an INTEGER (a name I to N): -2147483648 to 2147483647";
  }
  if (to == ValueType::real && std::fabs(x) > std::numeric_limits<float>::max()) {
    return shown(t) + " = " + fortran_text(v) + " does not fit " + t.name +
           ", a REAL of this single precision program: at most 3.4E38";
  }
  return std::nullopt;
}

}  // namespace

bool value_accepted(Session& s, std::string_view prompt_name, std::string_view line) {
  // An integer name takes the whole part anyway: a division that drops a
  // fraction there is meant (ISET2 = NSAVE/2).
  if (implicit_type(fortran_name(prompt_name.substr(0, 1)), s.out.dbl) != ValueType::integer) note_divisions(s, line);
  const Scope where = scope_here(s.out);
  const auto target = s.constants.target(prompt_name, where);
  if (!target) return true;
  const Evaluation e = s.constants.evaluate(line, where);
  // A value a routine assigns, or one that is not known, is not the main
  // program's known value any more.
  const auto stored = e.value ? assigned(*e.value, implicit_type(target->name, s.out.dbl)) : std::nullopt;
  if (where == Scope::routine || !stored) s.constants.forget_element(*target);
  if (e.value && !stored) {
    if (const auto why = past_the_variable(*target, *e.value, implicit_type(target->name, s.out.dbl))) {
      s.screen << "|---- Illegal input\n";
      say_added(s.screen, *why);
      return false;
    }
  }
  if (!stored) return true;
  if (const auto why = value_refusal(s, *target, *e.value, *stored)) {
    s.screen << "|---- Illegal input\n";
    say_added(s.screen, *why);
    return false;
  }
  note_integer_name(s, *target, *e.value, *stored);
  if (where == Scope::main_program && kept(s, *target)) s.constants.set_main(*target, *stored);
  return true;
}

bool coefficient_fits(Session& s, std::string_view label, std::string_view lhs, std::string_view line) {
  if (s.out.dbl || line.find_first_of("dD") == std::string_view::npos) return true;
  const Evaluation e = evaluate_here(s, line);
  if (!e.value) return true;
  const auto why = past_the_variable(Target{std::string(label), {}}, *e.value, implicit_type(fortran_name(lhs), false));
  if (!why) return true;
  s.screen << "|---- Illegal input\n";
  say_added(s.screen, *why);
  return false;
}

bool blank_accepted(Session& s, std::string_view prompt_name) {
  const auto target = s.constants.target(prompt_name, scope_here(s.out));
  if (!target || target->subscripts.empty()) return true;
  std::string why;
  if (target->name == "IABC" && target->subscripts.size() == 2) {
    why = shown(*target) + " has no default: each triangle needs its 3 vertex numbers";
  } else if (target->name == "IARC" && target->subscripts.size() == 1) {
    why = shown(*target) + " has no default: type 0 if no side is on the boundary";
  } else {
    return true;
  }
  s.screen << "|---- Illegal input\n";
  say_added(s.screen, why);
  return false;
}

void note_divisions(Session& s, std::string_view line) {
  // Most answers hold no division at all.
  if (line.find('/') == std::string_view::npos) return;
  const Evaluation e = evaluate_here(s, line);
  for (const TruncatedDivision& d : e.truncated) {
    const std::string real = d.left_is_literal ? d.left + ".0" : std::string(s.out.real_conversion()) + "(" + unwrapped(d.left) + ")";
    say_added(s.screen, "note: " + d.left + "/" + d.right + " is " + std::to_string(d.value) +
                            " (integer division); write " + real + "/" + d.right + " for the fraction");
  }
}

}  // namespace talax
