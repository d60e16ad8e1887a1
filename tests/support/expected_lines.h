// Lines that the tests of every class expect in main.f, built from the
// fixture catalogue (message N is the line "MESSAGE N").
#pragma once

#include <string>
#include <vector>

namespace talax::testing {

// The comment box of catalogue message n.
inline std::vector<std::string> box(int n) {
  const std::string rule = "C" + std::string(78, '#');
  std::string text = "MESSAGE " + std::to_string(n);
  text.resize(72, ' ');
  return {rule, "C     " + text + "#", rule};
}

// The marker comment of a coefficient or boundary function.
inline std::string defined(const std::string& label) { return "C" + std::string(50, ' ') + label + " DEFINED"; }

// The line under a definition left at its default.
inline const std::string kCommentedOut = "C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]";

// The comment before an answer that a front end supplies, in GUI mode.
inline const std::string kGuiMarker = "C" + std::string(40, '-') + "-> INPUT FROM GUI <-" + std::string(18, '-');

}  // namespace talax::testing
