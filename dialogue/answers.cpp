#include "dialogue/answers.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "dialogue/added_line.h"
#include "dialogue/answer_reasons.h"
#include "dialogue/back.h"
#include "dialogue/session.h"
#include "output/short_text.h"

namespace talax {

namespace {

// The first n columns of a line, or with `whole` the line as typed when it
// is longer and not blank past column n. CRs at the end of the answer are
// read as blanks: every reader of answer lines takes a CR at the end of a
// line for part of its line end, so an answer ending in one could not be
// logged in a form that replays the same.
// The line is made in `line`, whose room is reused. Gives how many of its
// characters come from `raw`: the rest is blank padding.
std::size_t columns(std::string_view raw, int n, bool whole, std::string& line) {
  const auto width = static_cast<std::size_t>(n);
  if (whole) {
    const auto end = raw.find_last_not_of(" \r");
    if (end != std::string_view::npos && end >= width) {
      line.assign(raw.substr(0, end + 1));
      return line.size();
    }
  }
  // The room given back mostly holds an answer of the same width already.
  if (line.size() != width) line.resize(width);
  const std::size_t k = std::min(raw.size(), width);
  std::memcpy(line.data(), raw.data(), k);
  std::memset(line.data() + k, ' ', width - k);
  if (line.back() == '\r') line.back() = ' ';
  return k;
}

bool all_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The longest line taken, far above the longest answer: the rest of a
// longer line is read to its end and not kept, so that no input, not even
// one without a line end, holds more memory than this.
constexpr std::size_t kLongestLine = std::size_t{1} << 16;

enum class Read { line, too_long, ended };

// std::getline on the stream's buffer itself: a line up to its '\n', or
// the last line without one.
Read next_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  using traits = std::char_traits<char>;
  bool over = false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == traits::eof()) {
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return over ? Read::too_long : line.empty() ? Read::ended : Read::line;
    }
    if (c == '\n') return over ? Read::too_long : Read::line;
    if (line.size() < kLongestLine) {
      line += static_cast<char>(c);
    } else {
      over = true;
    }
  }
}

void refuse_too_long(Session& s) {
  say_added(s.screen, "a line of more than 65536 characters is not taken: the next line is read");
}

// The next line of the replay file, opened on first use, read into the
// room of the last answer line; false at its end or when it cannot be opened.
bool replay_line(Session& s) {
  if (!s.input.ifopen) {
    s.input.ifopen = true;
    s.input.replay = s.input.open_replay ? s.input.open_replay() : nullptr;
  }
  std::string& raw = s.input.typed;
  for (;;) {
    if (!s.input.replay) return false;
    const Read got = next_line(*s.input.replay, raw);
    if (got == Read::ended) return false;
    if (got == Read::line) break;
    refuse_too_long(s);
  }
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  return true;
}

}  // namespace

void say(std::ostream& out, std::initializer_list<std::string_view> pieces) {
  std::streambuf* buf = out.rdbuf();
  auto put = [&](const char* p, std::size_t k) {
    if (buf->sputn(p, static_cast<std::streamsize>(k)) != static_cast<std::streamsize>(k)) {
      out.setstate(std::ios::badbit);
    }
  };
  if (pieces.size() == 1) {
    put(pieces.begin()->data(), pieces.begin()->size());
    return;
  }
  // The pieces of a line are gathered first, so that the stream takes the
  // line in one write.
  char line[256];
  std::size_t n = 0;
  for (const std::string_view piece : pieces) {
    if (n + piece.size() > sizeof line) {
      put(line, n);
      n = 0;
      if (piece.size() > sizeof line) {
        put(piece.data(), piece.size());
        continue;
      }
    }
    copy_text(line + n, piece.data(), piece.size());
    n += piece.size();
  }
  put(line, n);
}

const std::string& read_terminal_line(Session& s) {
  for (;;) {
    s.before_wait();
    std::string& raw = s.input.typed;
    const Read got = next_line(s.input.terminal, raw);
    if (got == Read::ended) {
      s.stop_if_signalled();
      throw InputEnded();
    }
    if (got == Read::too_long) {
      refuse_too_long(s);
      continue;
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.size() < 2 || raw[0] != '#' || raw[1] != '<') return raw;
    const auto lines = lines_to_undo(raw);
    if (lines && s.input.record.complete()) throw GoBack{*lines};
    say_added(s.screen, lines ? kTooLongToGoBack : kBadBack);
  }
}

namespace {

// A run after a back has arrived where the back took it: the screen shows
// the way there, and the next answer comes from the terminal.
void arrive(Session& s) {
  s.input.rerun->arrive();
  s.input.rerun.reset();
  s.input.iffile = false;
}

// The next kept line of a run after a back, made the answer in `line`, GUI
// mode as it was when the line was first read. False once the kept lines
// are used up.
bool kept_answer(Session& s, int n, bool whole, std::string& line, std::size_t& length) {
  Rerun& rerun = *s.input.rerun;
  const auto kept = rerun.next();
  if (!kept) {
    arrive(s);
    return false;
  }
  length = columns(*kept, n, whole, line);
  if (rerun.gui_at(rerun.read()) && !s.out.gui) {
    s.out.gui = true;
    s.input.record.gui_switched_on();
  }
  return true;
}

// The next answer from the terminal or the replay file, made in `line`.
std::size_t next_answer(Session& s, int n, bool whole, std::string& line) {
  bool from_file = s.input.iffile;
  for (;;) {
    if (!from_file) {
      s.input.iffile = false;
      const std::size_t length = columns(read_terminal_line(s), n, whole, line);
      if (line[0] != '#') return length;
      if (n > 1 && line[1] == '@') {
        s.out.gui = true;
        s.input.record.gui_switched_on();
      }
    }
    s.input.iffile = true;
    if (replay_line(s) && !s.input.typed.starts_with('#')) {
      const std::size_t length = columns(s.input.typed, n, whole, line);
      say(s.screen, {line, "\n"});
      return length;
    }
    from_file = false;
  }
}

}  // namespace

Answer readln(Session& s, int n, bool whole) {
  s.stop_if_signalled();
  std::string line = std::move(s.input.spare);
  std::size_t length = 0;
  if (!s.input.rerun || !kept_answer(s, n, whole, line, length)) length = next_answer(s, n, whole, line);
  // The log takes the line with its line end in one write, made in the
  // line's own room.
  line += '\n';
  say(s.input.log, {line});
  line.pop_back();
  s.input.record.add(line.data(), length);
  const bool blank = all_blank(line);
  return Answer{std::move(line), blank};
}

void give_back(Session& s, std::string&& line) { s.input.spare = std::move(line); }

void replay_from_start(Session& s) {
  s.input.iffile = true;
  s.input.pauses_replayed = true;
}

bool ifyes(Session& s) {
  s.screen << "|---- Enter yes or no\n";
  for (;;) {
    const std::string& line = readln(s, 3).line;
    const char c = line[0];
    if (c == 'y' || c == 'Y') return true;
    if (c == 'n' || c == 'N') return false;
    s.screen << "|---- What?  yes or no, starting in first column please.\n";
    say_added(s.screen, yes_no_refusal(line));
  }
}


std::string ifmt(long long value, int w) {
  std::string out(static_cast<std::size_t>(w), ' ');
  put_number(out.data(), w, value);
  return out;
}

std::string delblk(std::string_view buf) {
  std::string out;
  for (char c : buf) {
    if (c != ' ') out += c == '$' ? ' ' : c;
  }
  out.resize(buf.size(), ' ');
  return out;
}

std::string range_phrase(int lo, int hi) {
  const bool has_lo = lo >= -9999, has_hi = hi <= 9999;
  std::string phrase;
  if (has_lo && has_hi) {
    phrase = "in$the$range$" + ifmt(lo, 10) + "$to$" + ifmt(hi, 10);
  } else if (has_hi) {
    phrase = "in$the$range$-INFINITY$to$" + ifmt(hi, 10) + " ";
  } else if (has_lo) {
    phrase = "in$the$range$" + ifmt(lo, 10) + "$to$+INFINITY ";
  } else {
    phrase = std::string(37, ' ');
  }
  return delblk(phrase);
}

std::optional<int> parse_integer(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return std::nullopt;
  const long long L = static_cast<long long>(last);
  long long value = 0;
  bool overflow = false;
  for (long long j = L; j >= 0; --j) {
    const char c = line[j];
    const long long power = L - j;
    if (c >= '0' && c <= '9') {
      const int d = c - '0';
      if (d == 0) continue;
      if (power >= 10) {
        overflow = true;
        continue;
      }
      long long p = 1;
      for (long long k = 0; k < power; ++k) p *= 10;
      value += d * p;
      if (value > 2147483648LL) overflow = true;
    } else if (c == ' ') {
      continue;
    } else if (c == '+' || c == '-') {
      if (c == '-') value = -value;
      if (!all_blank(line.substr(0, j))) return std::nullopt;
      // -2147483648 is refused too: FORTRAN reads a negative constant as
      // the negation of a positive one, and 2147483648 is too big for an
      // integer.
      if (overflow || value > 2147483647LL || value < -2147483647LL) return std::nullopt;
      return static_cast<int>(value);
    } else {
      return std::nullopt;
    }
  }
  if (overflow || value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

// The prompt of iread and its answer, which it does not write.
int ask_integer(Session& s, std::string_view name, int lo, int hi) {
  const std::string phrase = range_phrase(lo, hi);
  if (!all_blank(name)) s.screen << "  " << name << " =\n";
  s.screen << "|---- Enter an integer value " << phrase << '\n';
  for (;;) {
    const std::string& line = readln(s, 72).line;
    const auto value = parse_integer(line);
    const auto refused = integer_refusal(line, value, lo, hi);
    if (!refused) {
      if (const auto note = integer_note(line, *value)) say_added(s.screen, *note);
      return *value;
    }
    s.screen << "|---- Illegal input.  Re-enter integer " << phrase << '\n';
    say_added(s.screen, *refused);
  }
}

void write_integer(Output& out, std::string_view name, int value) {
  if (!all_blank(name)) out.put_own("      " + std::string(name) + " = " + ifmt(value, 10));
}

}  // namespace

int iread(Session& s, std::string_view name, int lo, int hi) {
  const int value = ask_integer(s, name, lo, hi);
  write_integer(s.out, name, value);
  return value;
}

int iread_where(Session& s, std::string_view name, int lo, int hi, const IntegerCheck& check) {
  for (;;) {
    const int value = ask_integer(s, name, lo, hi);
    const auto refused = check(value);
    if (!refused) {
      write_integer(s.out, name, value);
      return value;
    }
    s.screen << "|---- Illegal input\n";
    say_added(s.screen, *refused);
  }
}

std::string values_except(int lo, int hi, std::span<const int> refused) {
  std::vector<int> values;
  for (int v = lo; v <= hi; ++v) {
    if (std::find(refused.begin(), refused.end(), v) == refused.end()) values.push_back(v);
  }
  std::string out;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) out += k + 1 == values.size() ? " or " : ", ";
    out += std::to_string(values[k]);
  }
  return out;
}

int iread_except(Session& s, std::string_view name, int lo, int hi, std::span<const int> refused,
                 std::string_view what) {
  return iread_where(s, name, lo, hi, [&](int v) -> std::optional<std::string> {
    if (std::find(refused.begin(), refused.end(), v) == refused.end()) return std::nullopt;
    return std::to_string(v) + " is not one of " + std::string(what) + ": " + values_except(lo, hi, refused);
  });
}

}  // namespace talax
