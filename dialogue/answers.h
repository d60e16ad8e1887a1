// Answer input: every answer comes through readln, from the terminal or,
// after a "#" line, from the replay file "talax.in"; every answer used is
// logged to "echo.out". Yes/no and integer answers are read on top of it.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace talax {

struct Session;

// One line from the terminal, without its line end; when the read may wait,
// the screen and echo.out are written out first. Throws InputEnded at the
// end of standard input, Interrupted after a signal and OutputFailed when an
// output has failed.
// The line is the session's own and holds until the next read.
const std::string& read_terminal_line(Session& s);

// The next answer, n columns (1 to 72), blank-padded or cut. With `whole`,
// an answer with characters after column n is not cut: it comes whole, its
// trailing blanks dropped, and is so echoed and logged, so that the prompt
// can write it in full or refuse it, and a replay of the log does the same.
struct Answer {
  std::string line;
  bool blank = false;
};
Answer readln(Session& s, int n, bool whole = false);
// Gives the text of an answer that is no longer needed back to readln,
// which makes the next answer in its room: the coefficients of the largest
// dialogues are read by the hundred thousand.
void give_back(Session& s, std::string&& line);

// The answers come from the replay file from the first question on, and
// while they do, the pauses take no line and do not wait (a replay given
// at start, which needs no terminal).
void replay_from_start(Session& s);

// A yes/no answer.
bool ifyes(Session& s);

// An integer within the bounds (a bound outside -9999..9999 does not count).
// A non-blank name also writes "      NAME = value" into the current output.
// A value that does not fit the 10 columns it is written in is asked again.
int iread(Session& s, std::string_view name, int lo, int hi);
// Why a caller refuses a value of its range, or nothing when it takes it.
using IntegerCheck = std::function<std::optional<std::string>(int)>;
// A check's verdict: nothing when `ok`, else the reason.
inline std::optional<std::string> unless(bool ok, std::string_view reason) {
  if (ok) return std::nullopt;
  return std::string(reason);
}
// iread that also refuses some values of its range: each is answered with
// "|---- Illegal input", its reason, and the whole prompt again (the name
// line and the range line); only the accepted value is written.
int iread_where(Session& s, std::string_view name, int lo, int hi, const IntegerCheck& check);
// The same refusal for the values listed; the reason names them as
// `what`: "2 is not one of this class's transformations: -3, -1, 0, 1 or 3".
int iread_except(Session& s, std::string_view name, int lo, int hi, std::span<const int> refused,
                 std::string_view what);
// The values from lo to hi but the refused ones: "-3, -1, 0, 1 or 3".
std::string values_except(int lo, int hi, std::span<const int> refused);

// The integer of an answer line, or nothing when it is not one (or does not
// fit 32 bits, or is -2147483648). Embedded blanks count as zero digits.
std::optional<int> parse_integer(std::string_view line);

// The 37-character range phrase of iread.
std::string range_phrase(int lo, int hi);

// Blanks squeezed out, then "$" turned into blanks; the length is kept.
std::string delblk(std::string_view buf);

// An integer right-aligned in w columns, or w asterisks when it does not fit.
std::string ifmt(long long value, int w);

// Writes the pieces one after the other to `out`, as one line of the screen
// or the log is often made of several: straight into its buffer, the stream
// going bad when a piece cannot be written.
void say(std::ostream& out, std::initializer_list<std::string_view> pieces);

}  // namespace talax
