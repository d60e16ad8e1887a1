#include "bench/largest_dialogue.h"

#include <algorithm>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <streambuf>

#include "app/entry.h"
#include "app/registry.h"
#include "dialogue/session.h"
#include "fixtures/fixture_catalogue.h"

namespace talax {

namespace {

// The last few thousand characters of the screen: all a user needs to see
// the prompt, in memory that does not grow with the dialogue.
class ScreenTail : public std::streambuf {
 public:
  const std::string& text() const { return tail_; }

 protected:
  // No put area is ever set, so characters arrive here or in xsputn at once and text() is up to
  // date without a flush.
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) append(std::string(1, traits_type::to_char_type(c)));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    append(std::string(s, static_cast<std::size_t>(n)));
    return n;
  }

 private:
  void append(const std::string& s) {
    tail_ += s;
    // Cutting well below the limit keeps the erasing rare: at 16385 characters 12289 go and 4096
    // stay, and the next cut comes only after another 12289.
    if (tail_.size() > 16384) tail_.erase(0, tail_.size() - 4096);
  }
  std::string tail_;
};

// The terminal: a line at a time, from the user.
class Typing : public std::streambuf {
 public:
  explicit Typing(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

 protected:
  int_type underflow() override {
    const auto next = next_();
    if (!next) return traits_type::eof();
    // The get area points into line_, so the line has to be a member. The newline also gives an
    // empty answer one character to return.
    line_ = *next + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::function<std::optional<std::string>()> next_;
  std::string line_;
};

// Returns up to n lines, oldest first, ignoring one final newline: "a\nb\nc\n" with n = 2 gives
// "b" and "c". Empty text gives one empty line, so decide() can take back() without a test.
std::vector<std::string> last_lines(const std::string& text, std::size_t n) {
  std::vector<std::string> lines;
  std::size_t end = text.size();
  if (end > 0 && text[end - 1] == '\n') --end;
  while (lines.size() < n) {
    const auto start = text.rfind('\n', end == 0 ? 0 : end - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    lines.insert(lines.begin(), text.substr(from, end - from));
    if (start == std::string::npos) break;
    end = start;
  }
  return lines;
}

bool starts(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

class LargestUser {
 public:
  LargestUser(const ProblemClass& c, int neqn, const ScreenTail& screen) : c_(c), neqn_(neqn), screen_(screen) {}

  std::optional<std::string> next() {
    try {
      // The largest dialogue has some 344,000 answers: one that goes on far
      // past them is caught in a refusal.
      if (count_ > kMostAnswers) throw Refused("more than " + std::to_string(kMostAnswers) + " answers:\n" + tail());
      const std::string answer = decide();
      ++count_;
      return answer;
    } catch (const Refused& e) {
      failure_ = e.what();
      return std::nullopt;
    }
  }
  const std::string& failure() const { return failure_; }
  int pauses() const { return pauses_; }
  long long count() const { return count_; }

 private:
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  std::string decide() {
    const auto lines = last_lines(screen_.text(), 3);
    const std::string& prompt = lines.back();
    const std::string before = lines.size() > 1 ? lines[lines.size() - 2] : "";
    if (prompt == std::string(70, ' ') + "[RETURN]") {
      ++pauses_;
      --count_;  // a pause is no answer: it is not logged
      return "";
    }
    if (prompt == "|---- Enter yes or no") return "n";
    if (starts(prompt, "|---- Enter an integer value ")) return integer(prompt, before);
    if (starts(prompt, "|----Enter constant or FORTRAN expression")) return constant(before);
    if (starts(prompt, "|----Enter title or name")) return "T";
    if (prompt == " Parameter name = (type blank line to terminate)") return "";
    if (starts(prompt, "|-----7-----Input FORTRAN now")) return "";  // a block asked for without an offer
    static const std::regex unknown("^ U([0-9]+) =$");
    std::smatch m;
    if (std::regex_match(prompt, m, unknown)) {
      const int k = std::stoi(m[1]) - 1;
      return std::string(1, "ABCDEFGHOPQRSUVWXYZ"[k / 10]) + "q" + std::to_string(k % 10);
    }
    throw Refused("no answer for the prompt:\n" + tail());
  }

  std::string tail() const {
    const std::string& t = screen_.text();
    return t.substr(t.size() > 1500 ? t.size() - 1500 : 0);
  }
  static constexpr long long kMostAnswers = 2000000;

  // 1, or when the same value was just asked for again (refused: a last
  // grid line not past the first, TF not after T0), the next number up.
  std::string constant(const std::string& asked) {
    retries_ = asked == last_asked_ ? retries_ + 1 : 0;
    last_asked_ = asked;
    return std::to_string(1 + retries_);
  }

  // The number of equations, the time-dependent type, the class at the
  // menu; else the least value the range allows.
  std::string integer(const std::string& prompt, const std::string& before) {
    // The checks run from the particular to the general: the variable's name, then the number of
    // the last message, then the range in the prompt.
    const std::string shown = last_message();
    if (before == "  NEQN =") return std::to_string(neqn_);
    // No transformation of the box: the user gives the partial
    // derivatives instead of their finite differences.
    if (before == "  ITRANS =") return "0";
    // Two lines in each direction of a grid, so that every boundary is
    // asked for.
    static const std::regex grid("^  N[A-Z0-9]*GRID =$");
    const bool lines = std::regex_match(before, grid);
    // Messages 4, 5 and 6 are the menu's questions in app/entry.cpp. Answering them from the
    // registry row leads the dialogue to the class under test, so the numbers must agree there and
    // here.
    if (shown == "MESSAGE 4") return std::to_string(c_.dimension);
    if (shown == "MESSAGE 5" || shown == "MESSAGE 6") return std::to_string(static_cast<int>(c_.method));
    if (shown == "MESSAGE 11") return "2";
    static const std::regex both("in the range (-?[0-9]+) to (-?[0-9]+)");
    static const std::regex lower("in the range (-?[0-9]+) to \\+INFINITY");
    static const std::regex upper("in the range -INFINITY to (-?[0-9]+)");
    std::smatch m;
    // For a grid, a lower bound of 1 is raised to 2 while 3 stays 3; elsewhere the bound is the
    // answer unchanged.
    auto least = [&](const std::string& lo) { return lines ? std::to_string(std::max(2, std::stoi(lo))) : lo; };
    if (std::regex_search(prompt, m, both)) return least(m[1]);
    if (std::regex_search(prompt, m, lower)) return least(m[1]);
    // With only an upper bound the answer is 1 where allowed, else the bound: up to 10 gives 1, up
    // to -3 gives -3.
    if (std::regex_search(prompt, m, upper)) return std::stoi(m[1]) < 1 ? std::string(m[1]) : "1";
    return "5";
  }

  std::string last_message() const {
    const std::string& t = screen_.text();
    const auto at = t.rfind("   MESSAGE ");
    if (at == std::string::npos) return "";
    // The marker is 11 characters long, so the search starts at the number. The result drops the
    // three leading blanks, as in "MESSAGE 4"; it is empty when the kept tail holds no message.
    const auto end = t.find_first_of(" \n", at + 11);
    return t.substr(at + 3, end - at - 3);
  }

  const ProblemClass& c_;
  int neqn_;
  const ScreenTail& screen_;
  int pauses_ = 0;
  long long count_ = 0;
  std::string last_asked_;  // the line above the last constant asked for
  int retries_ = 0;
  std::string failure_;
};

}  // namespace

LargestDialogue largest_dialogue(const ProblemClass& c, int neqn) {
  // The order of these locals matters: the user keeps a reference to the tail, and the typing
  // calls the user.
  ScreenTail tail;
  std::ostream screen(&tail);
  LargestUser user(c, neqn, tail);
  LargestDialogue d;
  Typing typing([&] {
    auto line = user.next();
    // Pauses are recorded too, as empty lines, so the typed text can be fed to a terminal as it
    // stands.
    if (line) d.typed += *line + "\n";
    return line;
  });
  std::istream terminal(&typing);
  std::ostringstream log, head, diag;
  // The replay opener yields no stream, so the answers come from the scripted user alone.
  Session s(terminal, screen, log, head, [] { return std::unique_ptr<std::istream>(); });
  const std::string catalogue_text = testing::fixture_catalogue();
  std::istringstream catalogue(catalogue_text);
  try {
    const int status = run_dialogue(s, &catalogue, "TALAX.SEQ", diag);
    if (status != 0) d.failure = "status " + std::to_string(status) + ": " + diag.str() + user.failure();
  } catch (const std::exception& e) {
    // converse() turns only three kinds of exception into an ending; others derived from
    // std::exception end here. The fields below are filled even after a failure.
    d.failure = e.what();
  }
  d.answers = log.str();
  d.pauses = user.pauses();
  d.count = user.count();
  return d;
}

}  // namespace talax
