// The values of a picture of the region: answers evaluated as constants,
// with the constants the dialogue knows where they were answered.
#include <cctype>
#include <cmath>

#include "dialogue/constant_value.h"
#include "dialogue/known_constants.h"
#include "dialogue/session.h"
#include "steps/region_picture.h"

namespace talax {

namespace {

std::string upper(std::string_view name) {
  std::string out;
  for (const char c : name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The value an evaluation gives a variable called `name`, of its implicit
// type; its unknown names go to `unknown`, or `name` itself when the value
// is not a number the variable can hold.
std::optional<double> stored(const Evaluation& ev, std::string_view name, bool dbl, std::set<std::string>& unknown) {
  if (!ev.value || !ev.value->numeric()) {
    unknown.insert(ev.unknown_names.begin(), ev.unknown_names.end());
    // Each failing path puts at least one name into `unknown`, so a missing value comes with a
    // name to report.
    if (ev.unknown_names.empty()) unknown.insert(std::string(name));
    return std::nullopt;
  }
  // The value passes through the variable's type before it is read back as a double, so the result
  // is what the variable would hold, not the raw result of the expression.
  const auto v = assigned(*ev.value, implicit_type(upper(name), dbl));
  if (!v || !std::isfinite(v->as_double())) {
    unknown.insert(std::string(name));
    return std::nullopt;
  }
  return v->as_double();
}

}  // namespace

std::optional<double> answered_value(const Session& s, const Expression& e, std::string_view name,
                                     std::set<std::string>& unknown) {
  if (e.blank) {
    unknown.insert(std::string(name));
    return std::nullopt;
  }
  return stored(evaluate_here(s, e.line), name, s.out.dbl, unknown);
}

std::optional<int> answered_whole(const Session& s, const Expression& e, std::string_view name,
                                  std::set<std::string>& unknown) {
  const auto v = answered_value(s, e, name, unknown);
  if (!v) return std::nullopt;
  // The bound of 1e9 keeps the cast to int in range: -3 and 1e9 pass, 2.5 fails against its floor
  // 2, and 2e9 fails on size.
  if (*v != std::floor(*v) || std::abs(*v) > 1e9) {
    unknown.insert(std::string(name));
    return std::nullopt;
  }
  return static_cast<int>(*v);
}

std::string element_name(std::string_view name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

std::string element_name(std::string_view name, int i, int j) {
  return std::string(name) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

std::vector<std::optional<Point3>> points_of(const Session& s, const std::vector<Expression>& answers,
                                             std::string_view name, std::set<std::string>& unknown) {
  std::vector<std::optional<Point3>> out;
  // The answers come in pairs, x then y; a last one without a partner is ignored, so five answers
  // give two points.
  for (std::size_t k = 0; k + 1 < answers.size(); k += 2) {
    const int j = static_cast<int>(k / 2) + 1;
    const auto x = answered_value(s, answers[k], element_name(name, 1, j), unknown);
    // y is evaluated even when x has failed, so that `unknown` collects the names of both.
    const auto y = answered_value(s, answers[k + 1], element_name(name, 2, j), unknown);
    // A failed point keeps its place as an empty entry, so index j-1 of the result still belongs
    // to point j.
    out.push_back(x && y ? std::optional<Point3>(Point3{*x, *y, 0}) : std::nullopt);
  }
  return out;
}

std::vector<std::optional<double>> grid_values(const Session& s, const std::vector<Expression>& answers,
                                               std::string_view name, std::set<std::string>& unknown) {
  std::vector<std::optional<double>> values;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    values.push_back(answers[i].blank ? std::nullopt
                                      : answered_value(s, answers[i], element_name(name, static_cast<int>(i) + 1),
                                                       unknown));
  }
  // The library spaces the lines left blank evenly between the given ones.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!answers[i].blank) continue;
    // a and b walk out to the nearest given lines. They test `answers`, not `values`, so a line
    // filled in by an earlier pass never serves as an end. With 0, blank, blank, 3 the second line
    // gets 0 + 3 * 1 / 3 = 1 and the third gets 2.
    std::size_t a = i, b = i;
    while (a > 0 && answers[a].blank) --a;
    while (b + 1 < values.size() && answers[b].blank) ++b;
    // A blank line with no given line on one side, or with one whose value failed, stays empty.
    // Past this test a < i < b holds, so the division below never meets zero.
    if (answers[a].blank || answers[b].blank || !values[a] || !values[b]) continue;
    values[i] = *values[a] + (*values[b] - *values[a]) * static_cast<double>(i - a) / static_cast<double>(b - a);
  }
  return values;
}

// The constants known where the formulas were answered, and where that is.
struct Formulas::Known {
  KnownConstants constants;
  Scope scope;
  bool dbl;
};

Formulas::Formulas(const Session& s) : known_(std::make_unique<Known>(Known{s.constants, scope_here(s.out), s.out.dbl})) {}
Formulas::~Formulas() = default;
Formulas::Formulas(Formulas&&) noexcept = default;
Formulas& Formulas::operator=(Formulas&&) noexcept = default;

void Formulas::add(std::string name, std::string text) { formulas_.emplace_back(upper(name), std::move(text)); }

std::optional<std::vector<double>> Formulas::at(std::map<std::string, double> bound,
                                                std::set<std::string>& unknown) const {
  if (!unknown_.empty()) {
    unknown.insert(unknown_.begin(), unknown_.end());
    return std::nullopt;
  }
  // The lookup holds `bound` by reference and so sees the results added below; a subscripted name
  // is never answered from it.
  const Lookup lookup = [&bound](const Reference& r) -> std::optional<Value> {
    if (!r.subscripts.empty()) return std::nullopt;
    const auto b = bound.find(std::string(r.name));
    if (b == bound.end()) return std::nullopt;
    return Value::of_double(b->second);
  };
  std::vector<double> out;
  // Formulas run in the order they were added, and each result joins `bound` for the later ones:
  // with P = 3, X = 2*P gives 6 and then Y = X+1 gives 7. The first failure returns no values at
  // all.
  for (const auto& [name, text] : formulas_) {
    const auto v = stored(known_->constants.evaluate(text, known_->scope, lookup), name, known_->dbl, unknown);
    if (!v) return std::nullopt;
    bound[name] = *v;
    out.push_back(*v);
  }
  return out;
}

Formulas formulas_of(const Session& s, const std::vector<std::string>& block, std::initializer_list<Assignment> a) {
  Formulas f(s);
  for (const Assignment& one : a) {
    // An answer given now wins. A blank one falls back on the earlier text, unless there is none
    // or the block assigns the variable, since the earlier text then need not give its value.
    if (!one.answer.blank) {
      f.add(std::string(one.name), one.answer.line);
    } else if (one.before.empty() || assigns(block, one.name)) {
      f.unknown(std::string(one.name));
    } else {
      f.add(std::string(one.name), std::string(one.before));
    }
  }
  return f;
}

}  // namespace talax
