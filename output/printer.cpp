/*
 * Prints a multi-line template into the current stream, choosing a writer for each line by its
 * first characters. StreamScope selects the stream for a stretch of such calls and restores the
 * previous one.
 */
#include "output/printer.h"

#include "output/output.h"

namespace talax {

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

void print_line(Output& out, std::string_view l, Vars vars) {
  if (starts_with(l, "      ")) {
    text(out, l.substr(6), vars);
  } else if (starts_with(l, "C#")) {
    com(out, Style::box, l.substr(2), vars);
  } else if (starts_with(l, "C!     ")) {
    // Tested before the bare "C!", which also matches such a line and would give it the labelled
    // style.
    com(out, Style::statement, l.substr(7), vars);
  } else if (starts_with(l, "C!")) {
    com(out, Style::labelled, l.substr(2), vars);
  } else if (l == "C") {
    com(out, Style::plain, " ", vars);
  } else if (starts_with(l, "C     ")) {
    com(out, Style::plain, l.substr(6), vars);
  } else {
    line(out, l, vars);
  }
}

}  // namespace

void print(Output& out, std::string_view tpl, Vars vars) {
  // Only one break is dropped at each end, so further ones still count: "\nA\n\n" prints A and
  // then an empty line.
  if (starts_with(tpl, "\n")) tpl.remove_prefix(1);
  if (!tpl.empty() && tpl.back() == '\n') tpl.remove_suffix(1);
  if (tpl.empty()) return;  // a template of no lines (a class that has none there)
  while (true) {
    const auto end = tpl.find('\n');
    print_line(out, tpl.substr(0, end), vars);
    if (end == std::string_view::npos) break;
    tpl.remove_prefix(end + 1);
  }
}

StreamScope::StreamScope(Output& out, Stream to) : streams_(out.streams), previous_(out.streams.current()) {
  streams_.select(to);
}

StreamScope::~StreamScope() { streams_.select(previous_); }

}  // namespace talax
