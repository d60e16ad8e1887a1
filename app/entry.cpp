#include "app/entry.h"

#include <istream>
#include <ostream>

#include "app/registry.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/messages.h"
#include "dialogue/session.h"
#include "output/disk.h"
#include "output/file_buf.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

namespace {

void banner(Session& s) {
  const std::string stars(26, '*');
  for (const std::string& t : {stars, std::string("* TALAX 9.6 MAIN PROGRAM *"), stars}) {
    com(s, Style::plain, t);
  }
}

void example_offer(Session& s) {
  mess(s, Show::screen, msg::kExampleOffer);
  if (!ifyes(s)) return;
  mess(s, Show::screen, msg::kExampleList);
  s.choices.example = iread(s, " ", 0, 15);
  if (s.choices.example > 0) {
    mess(s, Show::both, msg::kExampleChosen);
    paws(s);
  }
}

// The method question of the dimensions that offer two methods.
Method method_of(Session& s, int dimension) {
  if (dimension != 1 && dimension != 2) return Method::none;
  mess(s, Show::screen, msg::kMethod.choice(dimension));
  return static_cast<Method>(iread(s, " ", 1, 2));
}

Ending dispatch(Session& s) {
  mess(s, Show::screen, msg::kDimension);
  const int dimension = iread(s, " ", 0, 3);
  const ProblemClass* chosen = find_class(dimension, method_of(s, dimension));
  if (!chosen->generate) {
    s.screen << chosen->absent << '\n';
    return {2, "the class chosen is not available"};
  }
  chosen->generate(s);
  return {};
}

}  // namespace

Ending converse(Session& s) {
  try {
    StreamScope to(s, Stream::head);
    banner(s);
    s.choices.example = 0;
    example_offer(s);
    const Ending ending = dispatch(s);
    s.stop_if_signalled();
    s.check_outputs();
    return ending;
  } catch (const InputEnded& e) {
    return {1, e.what()};
  } catch (const Interrupted& e) {
    return {128 + e.signal, e.what()};
  } catch (const OutputFailed& e) {
    return {1, e.what()};
  }
}

int run_dialogue(Session& s, std::istream* catalogue, const std::string& catalogue_name, std::ostream& diag) {
  try {
    if (!catalogue || !*catalogue) {
      diag << "talax: cannot open the message catalogue " << catalogue_name << '\n';
      return 1;
    }
    s.catalogue.load(*catalogue, catalogue_name);
    s.catalogue.require_shown(last_message(), catalogue_name);
  } catch (const CatalogueError& e) {
    diag << "talax: " << e.what() << '\n';
    return 1;
  }
  const Ending ending = converse(s);
  s.screen.flush();
  if (ending.status != 0) diag << "talax: " << ending.why << "; main.f is incomplete\n";
  return ending.status;
}

int run_program(Disk& disk, Console& c, CatalogueFile cat) {
  // A run that cannot start changes no file.
  Catalogue catalogue;
  try {
    if (!cat.stream || !*cat.stream) {
      c.diag << "talax: cannot open the message catalogue " << cat.name << '\n' << cat.advice;
      return 1;
    }
    catalogue.load(*cat.stream, cat.name);
    catalogue.require_shown(last_message(), cat.name);
  } catch (const CatalogueError& e) {
    c.diag << "talax: " << e.what() << '\n';
    return 1;
  }
  cat.stream.reset();

  const std::string mainf = "main.f", log_name = "echo.out", kept_log = "echo.out~";
  for (const std::string& name : {mainf, log_name}) {
    if (const std::string why = disk.replaceable(name); !why.empty()) {
      c.diag << "talax: cannot replace " << name << ": " << why << '\n';
      return 1;
    }
  }
  std::string temp, reason;
  auto head_file = disk.create_beside(mainf, temp, reason);
  if (!head_file) {
    c.diag << "talax: cannot create " << temp << " for the new " << mainf << ": " << reason << '\n';
    return 1;
  }
  // The log of the run before is kept, so that a start by mistake does
  // not destroy the one record of its answers.
  if (disk.holds_bytes(log_name)) {
    if (const std::string why = disk.rename(log_name, kept_log); !why.empty()) {
      head_file->close();
      disk.remove(temp);
      c.diag << "talax: cannot keep the last " << log_name << " as " << kept_log << ": " << why << '\n';
      return 1;
    }
  }
  auto log_file = disk.create(log_name, reason);
  if (!log_file) {
    head_file->close();
    disk.remove(temp);
    c.diag << "talax: cannot create echo.out: " << reason << '\n';
    return 1;
  }

  FileBuf head_buf(std::move(head_file), temp), log_buf(std::move(log_file), log_name);
  log_buf.keep_whole_lines();
  std::ostream head(&head_buf), log(&log_buf);
  Ending ending;
  {
    Session s(c.terminal, c.screen, log, head, c.open_replay);
    s.input.answer_buffered = c.answer_buffered;
    s.input.stop = c.stop;
    if (c.replay_given) replay_from_start(s);
    s.catalogue = std::move(catalogue);
    s.streams.spill_to([&](std::string& why) { return disk.scratch(mainf, why); });
    ending = converse(s);
    if (ending.status == 0 && !s.streams.failure().empty()) ending = {1, s.streams.failure()};
  }

  // Every end of the run: what the screen and echo.out hold is written out.
  c.screen.flush();
  const std::string screen_failure = failure_of(c.screen, "standard output");
  const std::string log_failure = log_buf.finish();
  const std::string head_failure = head_buf.finish();
  // A signal decides how the run ended, whatever failed because of it.
  if (c.stop && *c.stop) ending = {128 + *c.stop, Interrupted(*c.stop).what()};
  for (const std::string* failure : {&screen_failure, &log_failure, &head_failure}) {
    if (ending.status == 0 && !failure->empty()) ending = {1, *failure};
  }
  if (ending.status == 0) {
    const std::string why = disk.rename(temp, mainf);
    if (why.empty()) return 0;
    ending = {1, "cannot put " + temp + " in the place of " + mainf + ": " + why};
  }
  disk.remove(temp);
  // One line says why, however many outputs failed with it.
  c.diag << "talax: " << ending.why << "; " << mainf << " was not written\n";
  return ending.status;
}

}  // namespace talax
