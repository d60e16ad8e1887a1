// The largest dialogue of a class: a user who reads each prompt off the
// screen and gives the answer that makes the program largest. The problem
// is time-dependent and nonlinear with `neqn` equations; every yes/no
// question is answered no (so the user types every partial derivative
// and asks for no extra blocks), every coefficient and value gets an
// answer of its own, and every count takes its least value.
#pragma once

#include <string>

namespace talax {

struct ProblemClass;

struct LargestDialogue {
  std::string typed;    // the lines typed at the terminal, pauses included
  std::string answers;  // the answer lines, as echo.out logs them: a replay file
  int pauses = 0;       // the pauses, answered at the terminal
  long long count = 0;  // the answers
  std::string failure;  // empty when the dialogue ended normally
};

LargestDialogue largest_dialogue(const ProblemClass& c, int neqn);

}  // namespace talax
