/*
 * Reads numbered message lines into a store and shows them by number. load checks the order of the
 * numbers while it fills the records and the index, which message then uses to find a message's
 * run of lines. mess drops the lines tagged for other examples, puts the unknowns' names into the
 * untagged ones, and sends the result to the screen, the program or both, with paws breaking up
 * long screen output. The record pointers that message returns hold only until the next load.
 */
#include "dialogue/catalogue.h"

#include <istream>
#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/session.h"
#include "output/writer.h"

namespace talax {

namespace {

constexpr std::string_view kTags = "ABCDEFGHIJKLMNO";

// The number field of columns 1-4: blanks count for nothing, an optional
// sign, digits. Returns false when the field is not an integer.
bool parse_number_field(std::string_view field, int& value) {
  // "- 12" gives -12 and "1-2" is refused; a field of blanks gives 0, while a sign without digits
  // fails.
  bool negative = false, digits = false, sign_seen = false;
  value = 0;
  for (char c : field) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !digits && !sign_seen) {
      sign_seen = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      digits = true;
      value = value * 10 + (c - '0');
    } else {
      return false;
    }
  }
  if (sign_seen && !digits) return false;
  if (negative) value = -value;
  return true;
}

}  // namespace

void Catalogue::load(std::istream& in, const std::string& file) {
  records_.clear();
  index_.fill(0);
  last_number_ = 0;
  int previous = 0;
  std::array<bool, 1000> seen{};
  std::string line;
  auto at = [&](int i) { return file + ": line " + std::to_string(i) + ": "; };
  auto number_of = [&](int i) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Padding to 77 columns makes the fixed cuts valid on short lines: 4 for the number, 1 for the
    // tag, 72 for the text.
    line.resize(77, ' ');
    int n = 0;
    if (!parse_number_field(std::string_view(line).substr(0, 4), n)) {
      throw CatalogueError(at(i) + "the message number in columns 1-4 is not an integer");
    }
    return n;
  };
  for (int i = 1; i <= kMaxLines; ++i) {
    if (!std::getline(in, line)) {
      throw CatalogueError(file + ": ends at line " + std::to_string(i) +
                           " before its terminator line 9999");
    }
    const int n = number_of(i);
    // Set before the terminator test, so that after a good load it holds the terminator's own
    // line, which require_shown reports.
    end_line_ = i;
    if (n == 9999) return;
    if (n < 0 || n > 999) {
      throw CatalogueError(at(i) + "message number " + std::to_string(n) + " is outside 0 to 999");
    }
    // Out of order, a message would take the lines of the ones after it,
    // and their pauses would take the user's answers.
    if (n != previous && seen[n]) {
      throw CatalogueError(at(i) + "message " + std::to_string(n) + " comes back after message " +
                           std::to_string(previous));
    }
    if (n < previous) {
      throw CatalogueError(at(i) + "message number " + std::to_string(n) + " is lower than " +
                           std::to_string(previous) + " before it");
    }
    seen[n] = true;
    records_.push_back(Record{n, line[4], line.substr(5, 72)});
    if (n != previous) {
      for (int k = previous + 1; k <= n; ++k) index_[k] = i;
      previous = n;
    }
    last_number_ = n;
  }
  // The store is full: anything but the terminator or the end of the file
  // would be lost.
  if (std::getline(in, line) && number_of(kMaxLines + 1) != 9999) {
    throw CatalogueError(at(kMaxLines + 1) + "more lines than the message store holds (" +
                         std::to_string(kMaxLines) + ") before the terminator line 9999");
  }
}

void Catalogue::require_shown(int n, const std::string& file) const {
  if (last_number_ > n) return;
  throw CatalogueError(file + ": line " + std::to_string(end_line_) + ": no placeholder number follows message " +
                       std::to_string(n) + " (the last number is " + std::to_string(last_number_) +
                       "), so the last message would never be shown");
}

std::vector<const Catalogue::Record*> Catalogue::message(int n) const {
  std::vector<const Record*> lines;
  if (n < 1 || n > 999) return lines;
  const int first = index_[n];
  // For the highest number loaded, the next entry is still 0, so last is -1 and the result is
  // empty. The same holds for numbers above it.
  const int last = index_[n + 1] - 1;
  for (int j = first; j <= last && j >= 1; ++j) lines.push_back(&records_[j - 1]);
  return lines;
}

std::string substitute_names(const std::string& text, const std::vector<std::string>& unknowns) {
  std::string line = text;
  line.resize(72, ' ');
  const int named = static_cast<int>(unknowns.size());
  auto marker_digit = [&](int l) {  // 0-based l; the unknown number, or 0
    const char c = line[l + 2];
    const int m = c - '0';
    return (c >= '1' && c <= '9' && m <= named) ? m : 0;
  };
  // A marker that names no unknown leaves the whole line as it stands.
  for (int l = 0; l < 69; ++l) {
    // Checked for the whole line before anything is replaced, so a line with one unknown marker
    // keeps its valid markers and its "$" signs too.
    if (line[l] == '$' && line[l + 1] == '$' && marker_digit(l) == 0) return line;
  }
  for (int l = 0; l < 69; ++l) {
    if (line[l] != '$' || line[l + 1] != '$') continue;
    const int m = marker_digit(l);
    if (m == 0) continue;
    const std::string& name = unknowns[m - 1];
    const int len = static_cast<int>(name.size());
    // The name ends on the digit's column and the line keeps its length. A one-letter name
    // replaces just the digit, leaving "$$" for the loop below to remove; a four-letter name also
    // covers the character before the marker.
    line.replace(l + 3 - len, len, name);
  }
  std::string closed;
  for (int l = 0; l < 71; ++l) {
    if (line[l] != '$') closed += line[l];
  }
  // Text after a removed "$" moves left, and the blanks added here keep column 72 in its place.
  closed.resize(71, ' ');
  closed += line[71];
  return closed;
}

void mess(Session& s, int mode, int n) {
  const auto lines = s.catalogue.message(n);
  if (lines.empty()) return;
  const std::string rule = "C" + std::string(78, '#');
  if (mode != 1) s.out.streams.put(rule);
  int count = 0;
  for (const Catalogue::Record* r : lines) {
    const auto k = kTags.find(r->tag);
    const bool tagged = k != std::string_view::npos;
    // Tag C has index 2, so its lines appear only when the chosen example is 3.
    if (tagged && static_cast<int>(k) + 1 != s.choices.example) continue;
    const std::string text = tagged ? r->text : substitute_names(r->text, s.names.unknowns);
    if (mode != 2) {
      s.screen << "   " << text << '\n';
      ++count;
    }
    // 6 + 72 + 1 characters make 79, the width of the rule above and below.
    if (mode != 1) s.out.streams.put("C     " + text + "#");
    // Only screen lines are counted, so a message for the program alone never pauses. One of 50
    // screen lines pauses after 22 and 44.
    if (count == Catalogue::kPageLength) {
      paws(s);
      count = 0;
    }
  }
  if (mode != 1) s.out.streams.put(rule);
}

void mess(Session& s, Show where, MessageId m) { mess(s, static_cast<int>(where), m.number()); }

void paws(Session& s) {
  s.screen << std::string(70, ' ') << "[RETURN]\n";
  // A run over the kept lines of a back, and a replay given at the start,
  // show their pauses and go on.
  if (s.input.rerun || (s.input.iffile && s.input.pauses_replayed)) return;
  read_terminal_line(s);
}

}  // namespace talax
