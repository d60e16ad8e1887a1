// Scripted one-dimensional dialogues for the tests of both 1D classes: the
// answers of each step in a list of its own, in the order the dialogue asks
// them, and helpers that cut routines and message boxes out of main.f.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/harness.h"

namespace talax::testing {

using Answers = std::vector<std::string>;

// The defaults describe a steady-state linear problem in one unknown U on
// three grid lines, five output intervals and no output sections. A test
// changes the steps it is about; answers to pauses belong to the step that
// pauses.
struct OneDScript {
  int method = 2;  // 1 Galerkin, 2 collocation
  Answers precision{"y"};
  Answers nprob{""};
  Answers globals{""};
  Answers block_level{"n"};
  Answers grid{"3", "0.0", "", "1.0"};
  Answers degree{"2"};        // Galerkin only
  Answers problem{"1", "y"};  // the type, then the problem-type block
  Answers neqn{"1"};
  Answers names{"U"};
  Answers symmetry{"n"};  // Galerkin only
  Answers fdiff{};        // nonlinear problems only
  Answers integrals{"0", "0"};
  Answers deltas{"n"};                // Galerkin, not for eigenvalue problems
  Answers equations{"n", "-Uxx+1"};   // the block offer, coefficients, derivatives
  Answers initial{};                  // initial values and the restart questions
  Answers periodicity{"0"};           // collocation only
  Answers endpoints{"y", "y"};        // Galerkin only: FIXL, FIXR
  Answers boundary{"U", "U-1"};       // gb8z; for Galerkin fb8z, then gb8z
  Answers output_modifier{"", ""};
  Answers output_grid{"5", "", ""};
  Answers saved{};  // NSAVE, time-dependent problems only
  Answers output{"0"};
  Answers final_block{"n"};
  Answers table_functions{"n"};

  Answers answers() const {
    Answers out{"n", "1", std::to_string(method)};
    const bool galerkin = method == 1;
    auto add = [&out](const Answers& a) { out.insert(out.end(), a.begin(), a.end()); };
    for (const Answers* step : {&precision, &nprob, &globals, &block_level, &grid}) add(*step);
    if (galerkin) add(degree);
    for (const Answers* step : {&problem, &neqn, &names}) add(*step);
    if (galerkin) add(symmetry);
    for (const Answers* step : {&fdiff, &integrals}) add(*step);
    if (galerkin) add(deltas);
    for (const Answers* step : {&equations, &initial}) add(*step);
    add(galerkin ? endpoints : periodicity);
    for (const Answers* step : {&boundary, &output_modifier, &output_grid, &saved, &output, &final_block,
                                &table_functions}) {
      add(*step);
    }
    return out;
  }
  std::string terminal() const { return script(answers()); }
};

// The Galerkin defaults: F = 0 and A = Ux, both ends fixed with U = 0 at
// the left and U = 1 at the right.
inline OneDScript galerkin_script() {
  OneDScript d;
  d.method = 1;
  d.equations = {"n", "", "Ux"};
  d.boundary = {"0", "1"};
  return d;
}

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

// The comment box of catalogue message n of the fixture catalogue.
inline std::vector<std::string> box(int n) {
  const std::string rule = "C" + std::string(78, '#');
  std::string text = "MESSAGE " + std::to_string(n);
  text.resize(72, ' ');
  return {rule, "C     " + text + "#", rule};
}

// Lines joined into one list, for expected blocks built of pieces.
inline std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline int occurrences(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

// The terminal of a replay of a run's echo.out: "#" hands the answers to
// talax.in, and the pauses still read the terminal.
inline std::string replay_terminal(int pauses) { return "#\n" + std::string(pauses, '\n'); }

}  // namespace talax::testing
