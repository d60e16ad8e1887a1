// libFuzzer targets of the dialogue.
//
// Built with TALAX_FUZZ_DIALOGUE=0 (talax_catalogue_fuzz): the bytes are a
// message catalogue; when it loads, every message number is shown through
// mess in the three modes, with an example chosen and unknowns named by the
// first bytes, and the screen pauses answered from a scripted terminal.
//
// Built with TALAX_FUZZ_DIALOGUE=1 (talax_dialogue_fuzz): the bytes are the
// terminal input of a whole run on a catalogue of one line per message; a
// line "==" splits off the rest as the content of talax.in. The run must end
// with status 0, 1 or 2.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "dialogue/catalogue.h"
#include "app/entry.h"
#include "dialogue/session.h"
#include "fixtures/fixture_catalogue.h"

#ifndef TALAX_FUZZ_DIALOGUE
#define TALAX_FUZZ_DIALOGUE 0
#endif

namespace {

using talax::Session;

// Message N is the line "MESSAGE N"; closed by a placeholder and 9999.
const std::string& one_line_catalogue() {
  static const std::string text = talax::testing::fixture_catalogue();
  return text;
}

int fuzz_catalogue(std::string_view bytes) {
  std::istringstream catalogue{std::string(bytes)};
  std::istringstream terminal(std::string(2000, '\n'));
  std::ostringstream screen, log, head;
  Session s(terminal, screen, log, head, [] { return std::unique_ptr<std::istream>(); });
  try {
    s.catalogue.load(catalogue, "TALAX.SEQ");
  } catch (const talax::CatalogueError&) {
    return 0;
  }
  const unsigned char b0 = bytes.size() > 0 ? bytes[0] : 0, b1 = bytes.size() > 1 ? bytes[1] : 0;
  s.choices.example = b0 % 16;
  static const char* const names[] = {"U", "AB", "XYZ", "V", "W2", "Q", "R", "S", "TT"};
  for (int k = 0; k < b1 % 10; ++k) s.names.unknowns.push_back(names[k]);
  try {
    for (int n = -1; n <= 1001; ++n) talax::mess(s, (n + b1) % 3, n);
  } catch (const talax::InputEnded&) {
    // More pauses than the scripted terminal answers: the run would end here.
  }
  return 0;
}

int fuzz_dialogue(std::string_view bytes) {
  std::string terminal_text(bytes);
  std::optional<std::string> replay;
  const auto split = terminal_text.find("\n==\n");
  if (split != std::string::npos) {
    replay = terminal_text.substr(split + 4);
    terminal_text.resize(split + 1);
  }
  std::istringstream terminal(terminal_text);
  std::ostringstream screen, log, head, diag;
  auto open_replay = [&]() -> std::unique_ptr<std::istream> {
    if (!replay) return nullptr;
    return std::make_unique<std::istringstream>(*replay);
  };
  Session s(terminal, screen, log, head, open_replay);
  std::istringstream catalogue(one_line_catalogue());
  const int status = talax::run_dialogue(s, &catalogue, "TALAX.SEQ", diag);
  if (status < 0 || status > 2) __builtin_trap();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  return TALAX_FUZZ_DIALOGUE ? fuzz_dialogue(bytes) : fuzz_catalogue(bytes);
}
