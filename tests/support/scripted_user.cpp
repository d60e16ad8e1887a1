#include "tests/support/scripted_user.h"

#include "output/picture.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>

#include "app/entry.h"
#include "dialogue/added_line.h"
#include "dialogue/session.h"
#include "output/picture.h"

namespace talax::testing {

namespace {

// Screen lines the dialogue writes, as the user recognises them.
const std::string kYesNo = "|---- Enter yes or no";
const std::string kYesNoAgain = "|---- What?  yes or no, starting in first column please.";
const std::string kInteger = "|---- Enter an integer value ";
const std::string kIntegerAgain = "|---- Illegal input.  Re-enter integer ";
const std::string kUnknownAgain = "|---- Illegal variable name, re-enter in columns 1-3";
const std::string kGlobal = " Parameter name = (type blank line to terminate)";
const std::string kGlobalAgain = "|---- Illegal parameter name, re-enter in columns 1-6";
const std::string kFunction = " Function name =";
const std::string kFunctionAgain = "|---- Illegal function name, re-enter in columns 1-6";
const std::string kExpression = "|----Enter constant or FORTRAN expression-----------------------|";
const std::string kExpressionAgain = "|----Illegal blank line. Enter constant or FORTRAN expression---|";
const std::string kTitle = "|----Enter title or name---------------|";
const std::string kTitleAgain = "|----Illegal blank line. Re-enter------|";
const std::string kNotExpression = "|----Not a FORTRAN expression. Re-enter-------------------------|";
const std::string kTooLongTitle = "|----Too long. Re-enter in 40 columns--|";
const std::string kFortran = "|-----7-----Input FORTRAN now (type blank line to terminate)-----------|";
const std::string kPause = std::string(70, ' ') + "[RETURN]";
const std::string kDefaultAllowed = "(Press [RETURN] to default";
const std::string kBlockOffer = "  Do you want to write a FORTRAN block to define some parameters to be";

const std::string kReasks[] = {kYesNoAgain,    kUnknownAgain, kGlobalAgain,   kFunctionAgain,
                               kExpressionAgain, kTitleAgain,   kNotExpression, kTooLongTitle};

constexpr int kMaxAnswers = 200000;

std::string rtrim(std::string s) {
  const auto e = s.find_last_not_of(' ');
  s.erase(e == std::string::npos ? 0 : e + 1);
  return s;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto nl = text.find('\n', at);
    const auto end = nl == std::string_view::npos ? text.size() : nl;
    out.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Answers are read through this buffer: whenever the dialogue wants the next
// line, it asks the user, who looks at the screen first.
class AnswerBuf : public std::streambuf {
 public:
  explicit AnswerBuf(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const auto answer = next_();
    if (!answer) return traits_type::eof();
    line_ = *answer + '\n';
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::function<std::optional<std::string>()> next_;
  std::string line_;
};

class User {
 public:
  User(unsigned seed, const UserProfile& profile, const std::ostringstream& screen, Conversation& log)
      : rng_(seed), profile_(profile), screen_(screen), log_(log) {
    // A few runs name many global parameters, up to the limit.
    many_globals_ = chance(0.02);
    vars_ = reals_ = profile.variables;
  }

  std::optional<std::string> next() {
    const std::string_view all = screen_.view();
    const std::string_view fresh = all.substr(seen_);
    seen_ = all.size();
    auto lines = split_lines(fresh);
    check_reasons(lines, all);
    // The user reads the prescribed lines for the next question.
    std::erase_if(lines, [](const std::string& l) { return l.starts_with(kAddedLead); });
    auto answer = decide(lines, all);
    if (!answer) return std::nullopt;
    if (static_cast<int>(log_.typed.size()) >= kMaxAnswers) {
      fault("more than " + std::to_string(kMaxAnswers) + " answers", all);
      return std::nullopt;
    }
    log_.typed.push_back(*answer);
    log_.at_pause.push_back(pause_);
    log_.asked_at.push_back(all.size());
    pause_ = false;
    return answer;
  }

  // Checks left at the end of the dialogue.
  void finish() {
    if (!queued_.empty()) fault("the dialogue ended inside a FORTRAN block", screen_.view());
    if (expected_) fault("the dialogue ended before asking again after an invalid answer", screen_.view());
  }

 private:
  // ---- random choices
  bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[uniform(0, static_cast<int>(v.size()) - 1)];
  }

  void fault(const std::string& what, std::string_view screen) {
    const std::size_t from = screen.size() > 1200 ? screen.size() - 1200 : 0;
    log_.faults.push_back(what + "\n--- screen tail:\n" + std::string(screen.substr(from)));
  }

  // Every refusal is followed by the line that says why (an expression
  // refusal by its pointer line instead).
  void check_reasons(const std::vector<std::string>& lines, std::string_view all) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string l = rtrim(lines[k]);
      const bool refusal = l.starts_with(kIntegerAgain) || l == "|---- Illegal input" ||
                           std::find(std::begin(kReasks), std::end(kReasks), l) != std::end(kReasks);
      if (refusal && (k + 1 == lines.size() || !lines[k + 1].starts_with(kAddedLead))) {
        fault("no reason after the refusal [" + l + "] of [" + last_ + "]", all);
      }
    }
  }

  // ---- the decision for the screen lines written since the last answer
  std::optional<std::string> decide(const std::vector<std::string>& lines, std::string_view all) {
    if (!queued_.empty()) {
      if (!lines.empty()) fault("the screen changed inside a FORTRAN block", all);
      std::string l = queued_.front();
      queued_.pop_front();
      return l;
    }
    // Did the dialogue take the last answer as it should?
    const std::string first = lines.empty() ? "" : rtrim(lines.front());
    bool reask = false;
    if (pending_) {
      if (first == reask_line(pending_->first)) {
        ++log_.risky_refused;
        reask = true;
      } else {
        ++log_.risky_taken;
        take(pending_->first, pending_->second);
      }
      pending_.reset();
    } else if (expected_) {
      if (lines.empty() || lines.front() != *expected_) {
        fault("after the invalid answer [" + last_ + "] expected [" + *expected_ + "], got [" + first + "]", all);
      }
      expected_.reset();
      reask = true;
    } else if (!lines.empty()) {
      for (const auto& r : kReasks) {
        if (first == r) fault("the valid answer [" + last_ + "] was refused", all);
      }
      if (lines.front().starts_with(kIntegerAgain)) fault("the valid answer [" + last_ + "] was refused", all);
    }
    if (!reask) question_ = lines;

    // The prompt is the last line written.
    std::string prompt;
    std::size_t at = lines.size();
    while (at > 0 && rtrim(lines[at - 1]).empty()) --at;
    if (at > 0) prompt = rtrim(lines[at - 1]);
    const std::string above = at > 1 ? lines[at - 2] : "";
    const std::string raw_prompt = at > 0 ? lines[at - 1] : "";

    if (prompt == kYesNo || prompt == kYesNoAgain) return yes_no();
    // An open range leaves only blanks after the prompt text.
    if (raw_prompt.starts_with(kInteger)) {
      // The name of the integer, if any, stands on the line above: "  NEQN =".
      asked_name_ = rtrim(above).ends_with(" =") ? rtrim(above).substr(2, rtrim(above).size() - 4) : "";
      return integer(raw_prompt.substr(kInteger.size()));
    }
    if (raw_prompt.starts_with(kIntegerAgain)) return integer(raw_prompt.substr(kIntegerAgain.size()));
    if (unknown_prompt(prompt)) return name(Name::unknown);
    if (prompt == kGlobal) return name(Name::global);
    if (prompt == kFunction) return name(Name::function);
    // A table function's ISET sees none of the user's names: a number.
    if (prompt == kExpression && above.starts_with("  ISET =")) return valid(std::to_string(uniform(1, 9)));
    if (prompt == kExpression) return expression(above.find(kDefaultAllowed) != std::string::npos);
    if (prompt == kExpressionAgain) return expression(false);
    if (prompt == kTitle) {
      title_blank_ = above.find(kDefaultAllowed) != std::string::npos;
      return title(title_blank_);
    }
    if (prompt == kTitleAgain) return title(false);
    if (prompt == kTooLongTitle) return title(title_blank_);
    // An expression refused (the added lines under it, which show the
    // answer and point at the fault, are left out here).
    if (prompt == kNotExpression) return valid(random_expression());
    if (prompt == kFortran) return fortran();
    if (raw_prompt == kPause) {
      ++log_.pauses;
      pause_ = true;
      return chance(0.5) ? std::string() : std::string("any key");
    }
    fault("no prompt recognised", all);
    return std::nullopt;
  }

  // " U1 =" to " U99 =".
  static bool unknown_prompt(const std::string& p) {
    if (p.size() < 5 || !p.starts_with(" U") || !p.ends_with(" =")) return false;
    const std::string digits = p.substr(2, p.size() - 4);
    return !digits.empty() && digits.size() <= 2 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // An invalid answer, which the dialogue must answer with `reask`.
  std::optional<std::string> invalid(std::string answer, const std::string& reask) {
    ++log_.invalid;
    expected_ = reask;
    last_ = answer;
    return answer;
  }
  std::string valid(std::string answer) {
    last_ = answer;
    return answer;
  }
  bool wants_invalid() { return chance(profile_.invalid_rate); }
  bool asked(const std::string& line) const {
    return std::any_of(question_.begin(), question_.end(), [&](const std::string& l) { return rtrim(l) == line; });
  }

  std::optional<std::string> yes_no() {
    if (wants_invalid()) {
      static const std::vector<std::string> bad = {"maybe", " yes", "", "1", "?no", "oui"};
      return invalid(pick(bad), kYesNoAgain);
    }
    double p_yes = 0.5;
    const bool block_offer = asked(kBlockOffer);
    if (block_offer) p_yes = 0.3;
    if (asked("   MESSAGE 1") || asked("   MESSAGE 61")) p_yes = 0.25;
    const bool yes = chance(p_yes);
    final_block_ = yes && asked("   MESSAGE 61");
    static const std::vector<std::string> ys = {"y", "Y", "yes", "yep"}, ns = {"n", "N", "no", "nope"};
    return valid(pick(yes ? ys : ns));
  }

  // `phrase`: the 37 characters after the prompt text, as the dialogue wrote them.
  std::optional<std::string> integer(const std::string& phrase) {
    const std::string p = rtrim(phrase);
    std::optional<int> lo, hi;
    const std::string head = "in the range ";
    const auto to = p.find(" to ");
    if (p.starts_with(head) && to != std::string::npos) {
      const std::string a = p.substr(head.size(), to - head.size()), b = p.substr(to + 4);
      if (a != "-INFINITY") lo = std::stoi(a);
      if (b != "+INFINITY") hi = std::stoi(b);
    } else if (!p.empty()) {
      fault("range not understood: [" + p + "]", screen_.view());
    }
    if (wants_invalid()) {
      std::vector<std::string> bad = {"abc", "", "1.5", "--4", "4-", "12345678901", "x7"};
      if (lo) bad.push_back(std::to_string(*lo - 1));
      if (hi) bad.push_back(std::to_string(*hi + 1));
      return invalid(pick(bad), kIntegerAgain + phrase);
    }
    int value;
    if (asked("   MESSAGE 4")) {
      value = profile_.choice.dimension;
    } else if (asked("   MESSAGE 5") || asked("   MESSAGE 6")) {
      value = profile_.choice.method;
    } else {
      const int a = lo.value_or(hi ? *hi - 50 : -50);
      int b = hi.value_or(a + 50);
      if (const auto limit = profile_.limits.find(asked_name_); limit != profile_.limits.end()) {
        b = std::max(a, std::min(b, limit->second));
      }
      value = in_range(a, b);
    }
    switch (uniform(0, 9)) {
      case 0: return valid("  " + std::to_string(value));
      case 1: return valid(value >= 0 ? "+" + std::to_string(value) : std::to_string(value));
      case 2: return valid(std::to_string(value) + "   ");
      default: return valid(std::to_string(value));
    }
  }

  // Mostly small values from the lower end, rarely anything in range.
  int in_range(int a, int b) {
    if (b - a <= 20) return uniform(a, b);
    if (chance(profile_.wide_integer_rate)) return chance(0.5) ? b : uniform(a, b);
    if (chance(0.8)) return a + std::min(b - a, std::geometric_distribution<int>(0.45)(rng_));
    return uniform(a, std::min(b, a + 20));
  }

  enum class Name { unknown, global, function };

  std::optional<std::string> name(Name kind) {
    const NamePool& pool = profile_.names;
    const auto& refused = kind == Name::unknown  ? pool.refused_unknowns
                          : kind == Name::global ? pool.refused_globals
                                                 : pool.refused_functions;
    const std::string& reask = reask_line(kind);
    if (!refused.empty() && wants_invalid()) return invalid(pick(refused), reask);
    if (chance(profile_.risky_rate)) {
      if (auto r = risky(kind)) return r;
    }
    if (kind == Name::global && !many_globals_ && chance(0.4)) return valid("");  // no more
    const auto& names = kind == Name::unknown ? pool.unknowns : kind == Name::global ? pool.globals : pool.functions;
    for (int tries = 0; tries < 1000; ++tries) {
      const std::string& n = pick(names);
      if (used_.count(lower(n))) continue;
      // An unknown brings its derived names (U1 of U in two dimensions), and
      // the dialogue refuses it when one of those is taken.
      if (kind == Name::unknown && derived_taken(n)) continue;
      take(kind, n);
      return valid(n);
    }
    fault("the name pool is used up", screen_.view());
    return std::nullopt;
  }

  bool derived_taken(const std::string& n) const {
    for (const auto& suffix : profile_.derived_suffixes) {
      if (used_.count(lower(n + suffix))) return true;
    }
    return false;
  }

  static const std::string& reask_line(Name kind) {
    return kind == Name::unknown ? kUnknownAgain : kind == Name::global ? kGlobalAgain : kFunctionAgain;
  }

  // A name the dialogue took: expressions may use it from now on.
  void take(Name kind, const std::string& n) {
    used_.insert(lower(n));
    if (kind == Name::unknown) {
      for (const auto& suffix : profile_.derived_suffixes) used_.insert(lower(n + suffix));
    }
    (kind == Name::global ? log_.globals : kind == Name::function ? log_.functions : log_.unknowns).push_back(n);
    if (kind == Name::function) return;
    vars_.push_back(n);
    // Intrinsic functions take only the real ones: parameters named I to N are integers.
    if (kind == Name::unknown || std::string_view("IJKLMNijklmn").find(n[0]) == std::string_view::npos) {
      reals_.push_back(n);
    }
  }

  // Another spelling of a name taken (which must be refused), or a name of
  // the risky pool (which may be taken or refused).
  std::optional<std::string> risky(Name kind) {
    const std::size_t width = kind == Name::unknown ? 3 : 6;
    if (!used_.empty() && chance(0.4)) {
      std::vector<std::string> taken(used_.begin(), used_.end());
      std::string n = pick(taken);
      if (n.size() <= width) {
        for (char& c : n) {
          if (chance(0.5)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return invalid(n, reask_line(kind));
      }
    }
    std::vector<std::string> fitting;
    for (const auto& n : profile_.names.risky) {
      if (!n.empty() && n.size() <= width && !used_.count(lower(n))) fitting.push_back(n);
    }
    if (fitting.empty()) return std::nullopt;
    std::string n = pick(fitting);
    if (chance(0.5)) n = lower(n);
    pending_ = std::make_pair(kind, n);
    last_ = n;
    return n;
  }

  // A constant or expression, mostly of at most 65 columns, from numbers, the
  // profile's variables and the names typed so far.
  std::string random_expression() {
    const std::vector<std::string>& vars = vars_;
    const std::vector<std::string>& reals = reals_;
    static const std::vector<std::string> numbers = {"1", "2.5", "0.5", "3.0e-2", "1.0d0", "7", "0.0", "12.75"};
    static const std::vector<std::string> functions = {"sin", "cos", "abs"};
    static const std::vector<std::string> divisors = {"2.0", "3", "0.25"};
    auto term = [&]() -> std::string {
      switch (uniform(0, 6)) {
        case 0: case 1: return pick(numbers);
        case 2: return pick(vars) + "**2";
        case 3: return pick(functions) + "(" + pick(reals) + ")";
        case 4: return "(" + pick(vars) + "+" + pick(numbers) + ")";
        default: return pick(vars);
      }
    };
    // Now and then one longer than a line of the program, to be continued.
    const std::size_t longest = uniform(0, 19) == 0 ? 200 : 65;
    const std::size_t target = longest > 65 ? uniform(66, 200) : uniform(0, 3) == 0 ? 65 : uniform(1, 30);
    std::string e = chance(0.2) ? "-" + term() : term();
    for (int k = 0; k < 200 && e.size() < target; ++k) {
      const int op = uniform(0, 3);
      // Division only by a nonzero constant, so that no constant folds to a fault.
      const std::string piece = op == 3 ? "/" + pick(divisors) : std::string(1, "+-*"[op]) + term();
      if (e.size() + piece.size() > longest) break;
      e += piece;
    }
    if (e.size() > longest) e = pick(numbers);
    return e;
  }

  std::optional<std::string> expression(bool blank_allowed) {
    if (wants_invalid()) {
      if (!blank_allowed && chance(0.5)) return invalid("", kExpressionAgain);
      static const std::vector<std::string> bad = {"x+", "(x+1", "x*/2", "2x", "x.eq", "sin(x", "1.0e", "x=1"};
      return invalid(pick(bad), kNotExpression);
    }
    if (blank_allowed && chance(0.3)) return valid("");
    return valid(random_expression());
  }

  std::optional<std::string> title(bool blank_allowed) {
    if (wants_invalid()) {
      if (!blank_allowed && chance(0.5)) return invalid("", kTitleAgain);
      return invalid(std::string(uniform(41, 50), 'T'), kTooLongTitle);
    }
    if (blank_allowed && chance(0.3)) return valid("");
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-'";
    std::string t(1, letters[uniform(0, 51)]);
    const int n = uniform(0, 39);
    for (int i = 0; i < n; ++i) t += letters[uniform(0, static_cast<int>(letters.size()) - 1)];
    return valid(t);
  }

  // A whole subprogram for the final block (offered by message 61), which
  // follows the last routine; statements for any other block, which stands
  // inside a generated routine or the main program.
  std::optional<std::string> fortran() {
    std::vector<std::string> lines;
    if (!final_block_) {
      static const std::vector<std::string> statements = {
          "      x8zq = 1.0", "      y8zq = 2.0*x8zq + pi", "C     a note of the user",
          "      if (x8zq.gt.0.0) y8zq = 0.5", "      z8zq = sin(y8zq)"};
      const int n = uniform(1, 3);
      for (int i = 0; i < n; ++i) lines.push_back(pick(statements));
    } else {
      lines = {"      subroutine usr8zq(a8zq)", "      a8zq = 1.0", "      end"};
    }
    final_block_ = false;
    lines.push_back("");
    queued_.assign(lines.begin() + 1, lines.end());
    return valid(lines.front());
  }

  std::mt19937 rng_;
  const UserProfile& profile_;
  const std::ostringstream& screen_;
  Conversation& log_;
  std::size_t seen_ = 0;
  std::vector<std::string> question_;    // the screen lines of the question being answered
  std::optional<std::string> expected_;  // the line an invalid answer must bring
  std::string last_;                     // the last answer typed
  std::string asked_name_;               // the name of the integer asked, if any
  std::deque<std::string> queued_;       // the rest of a FORTRAN block
  bool final_block_ = false;
  bool pause_ = false;  // the line decided answers a pause
  bool title_blank_ = false;  // the title being asked may be left blank
  bool many_globals_ = false;
  std::set<std::string> used_;  // names taken, with their derived names, in lower case
  std::optional<std::pair<Name, std::string>> pending_;  // a risky name just typed
  // What an expression may use: the profile's variables and the names typed
  // so far; the real ones of them, for the arguments of intrinsic functions.
  std::vector<std::string> vars_, reals_;
};

}  // namespace

NamePool q_names(std::string_view unknown_letters, std::string_view global_letters) {
  NamePool pool;
  std::set<std::string> seen;
  auto add = [&](std::vector<std::string>& to, const std::string& n) {
    if (seen.insert(lower(n)).second) to.push_back(n);
  };
  for (char l : unknown_letters) {
    add(pool.unknowns, std::string(1, l) + "q");
    for (int d = 0; d <= 9; ++d) add(pool.unknowns, std::string(1, l) + "q" + std::to_string(d));
  }
  for (char l : global_letters) {
    for (int d = 10; d <= 99; ++d) add(pool.globals, std::string(1, l) + "q" + std::to_string(d));
    for (int d = 1000; d <= 1009; ++d) add(pool.globals, std::string(1, l) + "q" + std::to_string(d));
  }
  for (char l : unknown_letters) {
    for (int d = 100; d <= 119; ++d) add(pool.functions, std::string(1, l) + "q" + std::to_string(d));
  }
  pool.refused_unknowns = {"", " Aq", "1q", "Aq34", "PI", "pi"};
  pool.refused_globals = {" Bq", "1q", "Bq12345", "PI", "pi"};
  pool.refused_functions = {"", "1q"};
  return pool;
}

Conversation converse(unsigned seed, const UserProfile& profile) {
  Conversation c;
  std::ostringstream screen, log, head, diag;
  User user(seed, profile, screen, c);
  AnswerBuf answers([&] { return user.next(); });
  std::istream terminal(&answers);
  Session s(terminal, screen, log, head, [] { return std::unique_ptr<std::istream>(); });
  const std::string catalogue_text = profile.catalogue.value_or(fixture_catalogue());
  std::istringstream catalogue(catalogue_text);
  c.outcome.status = run_dialogue(s, &catalogue, "TALAX.SEQ", diag);
  user.finish();
  c.outcome.screen = screen.str();
  c.outcome.echo = log.str();
  c.outcome.mainf = head.str();
  c.outcome.diag = diag.str();
  if (s.picture) c.outcome.picture = svg_of(*s.picture);
  return c;
}

}  // namespace talax::testing
