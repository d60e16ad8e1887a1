// Helpers of the tests of both 1D classes around the scripted dialogues of
// fixtures/oned_script.h: they run a script, cut routines and message boxes
// out of main.f and give the lines both classes write alike.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/names.h"
#include "fixtures/oned_script.h"
#include "tests/support/expected_lines.h"
#include "tests/support/harness.h"
#include "tests/support/identifiers.h"

namespace talax::testing {

// The lines of main.f with trailing blanks removed, from the first line
// that holds `heading` from column 7 to the next "end" statement.
inline std::vector<std::string> unit_lines(const std::string& mainf, std::string_view heading) {
  const auto lines = trimmed_lines(mainf);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "      " + std::string(heading)) continue;
    for (std::size_t k = i; k < lines.size(); ++k) {
      out.push_back(lines[k]);
      if (lines[k] == "      end") return out;
    }
  }
  return out;
}

// Expected lines with their trailing blanks removed, as trimmed_lines gives.
inline std::vector<std::string> trimmed(std::vector<std::string> lines) {
  for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  return lines;
}

// Lines joined into one list, for expected blocks built of pieces.
inline std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Lines as one text, one line each.
inline std::string cat_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The prompt of an element whose RETURN keeps the default: the label in 21
// columns.
inline std::string element_prompt(std::string label) {
  label.resize(21, ' ');
  return "  " + label + "   (Press [RETURN] to default)";
}

// Runs the dialogue; every run must end normally and its main.f compile.
inline Outcome generate(const OneDScript& d) {
  Outcome o = run(d.terminal());
  EXPECT_EQ(o.status, 0) << o.diag << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  return o;
}

// The terminal of a replay of a run's echo.out: "#" hands the answers to
// talax.in, and the pauses still read the terminal.
inline std::string replay_terminal(int pauses) { return "#\n" + std::string(pauses, '\n'); }

// Runs the dialogue with the binary, then again with its echo.out as
// talax.in and only the answers to the pauses typed: both runs must write
// the same main.f and the same log.
inline void expect_replay_reproduces(const OneDScript& d, int pauses) {
  const Outcome first = run_binary(d.terminal());
  ASSERT_EQ(first.status, 0) << first.diag;
  EXPECT_EQ(fortran_problems(first.mainf), "");
  const Outcome again = run_binary(replay_terminal(pauses), first.echo);
  ASSERT_EQ(again.status, 0) << again.diag;
  EXPECT_EQ(again.mainf, first.mainf);
  EXPECT_EQ(again.echo, first.echo);
}

// Every name in the units that carry the global parameters is one the class
// keeps for itself, but the user's own names.
inline void expect_names_kept(const std::string& mainf, std::span<const std::string_view> kept,
                              const std::set<std::string>& users) {
  for (const ProgramUnit& u : program_units(mainf)) {
    if (!u.carries_parm8z) continue;
    for (const std::string& name : u.names) {
      if (users.count(name)) continue;
      EXPECT_TRUE(among_names(kept, name)) << name << " in " << (u.heading.empty() ? "main" : u.heading);
    }
  }
}

}  // namespace talax::testing
