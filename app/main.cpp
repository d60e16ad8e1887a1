// The terminal program: wires standard input and output and the files of the
// current directory to one dialogue run.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/catalogue_path.h"
#include "app/entry.h"
#include "app/options.h"
#include "dialogue/session.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const auto executable = talax::running_executable(argc > 0 ? argv[0] : nullptr);
  const talax::Request request = talax::request_of(argc, argv);
  if (request != talax::Request::dialogue) {
    std::cout << (request == talax::Request::help ? talax::usage(talax::installed_data_dir(executable))
                                                  : talax::version_line());
    if (std::cout.flush()) return 0;
    std::cerr << "talax: cannot write to standard output\n";
    return 1;
  }
  std::ofstream log("echo.out", std::ios::trunc);
  std::ofstream head("main.f", std::ios::trunc);
  auto open_replay = []() -> std::unique_ptr<std::istream> {
    auto in = std::make_unique<std::ifstream>("talax.in");
    if (!*in) return nullptr;
    return in;
  };
  talax::Session session(std::cin, std::cout, log, head, open_replay);
  const talax::FoundCatalogue catalogue = talax::open_catalogue(talax::catalogue_places(executable));
  const int status = talax::run_dialogue(session, catalogue.stream.get(), catalogue.name, std::cerr);
  std::cerr << catalogue.advice;
  std::cout.flush();
  return status;
}
