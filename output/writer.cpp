/*
 * Turns templates into lines of the current output stream. The template functions first pass
 * through fill, which picks the library form and then puts values into the holes; the result goes
 * to the statement layout, the comment layout or out as a single line. Text that is already final
 * can enter at the two layout functions directly.
 */
#include "output/writer.h"

#include <ostream>

#include "output/output.h"

namespace talax {

std::string fill(const Output& s, std::string_view tpl, Vars vars) {
  const std::string form = s.lib(tpl);
  if (form.find('$') == std::string::npos) return form;
  std::string out;
  out.reserve(form.size() + 64);
  // Values go straight to out and i moves past the closing sign, so a dollar sign inside a value
  // is not taken for a hole.
  for (std::size_t i = 0;;) {
    const auto open = form.find('$', i);
    if (open == std::string::npos) {
      out.append(form, i, std::string::npos);
      return out;
    }
    out.append(form, i, open - i);
    const auto end = form.find('$', open + 1);
    if (end == std::string::npos) throw std::logic_error("template hole: " + std::string(tpl));
    const std::string_view name = std::string_view(form).substr(open + 1, end - open - 1);
    bool found = false;
    // With a duplicate key the first value counts.
    for (const auto& [key, value] : vars) {
      if (key == name) {
        out += value;
        found = true;
        break;
      }
    }
    if (!found && name == "real") {
      out += s.real();
      found = true;
    }
    if (!found) throw std::logic_error("template hole: " + std::string(tpl));
    i = end + 1;
  }
}

void write_statement(Output& s, std::string_view stmt) {
  std::string line;
  line.reserve(72);
  // Six blanks and 66 characters end at column 72. A statement of 150 characters gives lines of
  // 66, 66 and 18; an empty one still gives a line of six blanks.
  line.assign("      ").append(stmt.substr(0, 66));
  s.put_own(line);
  for (std::size_t at = 66; at < stmt.size(); at += 66) {
    line.assign("     &").append(stmt.substr(at, 66));
    s.put_own(line);
  }
  if (stmt.size() == 66) s.streams.put("     &");
}

void write_comment(Output& s, int style, std::string_view text) {
  std::string field(text.substr(0, 72));
  // Padding to 72 puts the closing # of the box in column 79, the width of its rules.
  field.resize(72, ' ');
  switch (style) {
    case 1: {
      const std::string rule = "C" + std::string(78, '#');
      s.streams.put(rule);
      s.streams.put("C     " + field + "#");
      s.streams.put(rule);
      break;
    }
    case 2:
      s.streams.put("C     " + field);
      break;
    case 3:
      s.streams.put("C!     " + field);
      break;
    default:
      s.streams.put("C!" + field);
      break;
  }
}

void text(Output& s, std::string_view tpl, Vars vars) { write_statement(s, fill(s, tpl, vars)); }

void line(Output& s, std::string_view tpl, Vars vars) { s.put_own(fill(s, tpl, vars)); }

void com(Output& s, int style, std::string_view tpl, Vars vars) {
  write_comment(s, style, fill(s, tpl, vars));
}

void com(Output& s, Style style, std::string_view tpl, Vars vars) {
  com(s, static_cast<int>(style), tpl, vars);
}

void gui(Output& s) {
  if (s.gui && s.marks_answers) s.streams.put("C" + std::string(40, '-') + "-> INPUT FROM GUI <-" + std::string(18, '-'));
}

// The setting is saved rather than assumed true, so nested objects unwind properly: the inner one
// restores false, the outer one the first value.
Unmarked::Unmarked(Output& s) : s_(s), marks_(s.marks_answers) { s.marks_answers = false; }

Unmarked::~Unmarked() { s_.marks_answers = marks_; }

// The counter is raised before use, so it must start one below the first label wanted.
int state(Output& s) { return ++s.label_counter; }

void prec(Output& s) {
  text(s, "implicit $real$ (a-h,o-z)");
}

std::string Output::lib(std::string_view fixed) const {
  std::string out(fixed);
  if (dbl) return out;
  // Only the d is overwritten, so the text keeps its length and what follows keeps its column.
  for (auto at = out.find("dqsv"); at != std::string::npos; at = out.find("dqsv", at + 4)) out[at] = ' ';
  return out;
}

}  // namespace talax
