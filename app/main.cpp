// The terminal program: wires standard input and output and the files of the
// current directory to one dialogue run.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/entry.h"
#include "dialogue/session.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::ofstream log("echo.out", std::ios::trunc);
  std::ofstream head("main.f", std::ios::trunc);
  auto open_replay = []() -> std::unique_ptr<std::istream> {
    auto in = std::make_unique<std::ifstream>("talax.in");
    if (!*in) return nullptr;
    return in;
  };
  talax::Session session(std::cin, std::cout, log, head, open_replay);
  std::ifstream catalogue("TALAX.SEQ");
  const int status = talax::run_dialogue(session, catalogue ? &catalogue : nullptr, "TALAX.SEQ", std::cerr);
  std::cout.flush();
  return status;
}
