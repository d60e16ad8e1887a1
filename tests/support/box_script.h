// Helpers of the tests of both box classes around the scripted dialogues of
// fixtures/box_script.h: they run a script in-process, check that its log
// replays it, and cut statements and face blocks out of main.f.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/box_script.h"
#include "tests/support/expected_lines.h"
#include "tests/support/harness.h"

namespace talax::testing {

// Runs the dialogue; every run must end normally, and its echo.out replayed
// (--replay, so that the pauses wait for nothing) must write the same
// main.f. The program is left for the caller to compile with the others of
// its test (compile_all.h).
inline Outcome generate(const BoxScript& d) {
  Outcome o = run(d.terminal());
  EXPECT_EQ(o.status, 0) << o.diag << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  if (o.status == 0) {
    EXPECT_EQ(run_replay_given(o.echo).mainf, o.mainf) << "the replay of echo.out";
  }
  return o;
}

// The statement that starts with `head`, its continuation lines joined
// (every line but the last holds 66 columns of it).
inline std::string statement(const std::string& mainf, const std::string& head) {
  const auto lines = trimmed_lines(mainf);
  auto field = [](const std::string& l) { return (l.substr(6) + std::string(66, ' ')).substr(0, 66); };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(head, 0) != 0) continue;
    std::string s = field(lines[i]);
    while (i + 1 < lines.size() && lines[i + 1].rfind("     &", 0) == 0) s += field(lines[++i]);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  return "";
}

// The lines of gb8z's branch of face `face`, from its if to the line before
// the next face's (or the routine's return), trailing blanks removed.
inline std::vector<std::string> face_block(const std::string& mainf, int face) {
  const auto lines = trimmed_lines(mainf);
  const std::string opening = "            if (ifac8z.eq." + std::string(face < 10 ? " " : "") + std::to_string(face) + ") then";
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == opening) {
      in = true;
    } else if (in && (l.starts_with("            if (ifac8z.eq.") || l == "      return")) {
      break;
    }
    if (in) out.push_back(l);
  }
  return out;
}

}  // namespace talax::testing
