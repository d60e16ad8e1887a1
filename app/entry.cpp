#include "app/entry.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/registry.h"
#include "app/run_files.h"
#include "dialogue/added_line.h"
#include "dialogue/answers.h"
#include "dialogue/back.h"
#include "dialogue/catalogue.h"
#include "dialogue/messages.h"
#include "dialogue/session.h"
#include "output/disk.h"
#include "output/file_buf.h"
#include "output/pending_file.h"
#include "output/picture.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

namespace {

// The picture of the region, beside main.f.
constexpr const char* kPictureFile = "region.svg";

void banner(Output& out) {
  const std::string stars(26, '*');
  for (const std::string& t : {stars, std::string("* TALAX 9.6 MAIN PROGRAM *"), stars}) {
    com(out, Style::plain, t);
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
  s.out.marks_answers = chosen->marks_answers;
  chosen->generate(s);
  return {};
}

// How a run starts afresh after a back: `outputs` starts main.f and
// echo.out anew (and gives the reason when it cannot), `setup` readies a
// new session for the files of the run.
struct Renewal {
  std::function<std::string()> outputs;
  std::function<void(Session&)> setup = {};
};

// One run of the dialogue on a session; a back goes through to the caller.
Ending converse_once(Session& s) {
  try {
    StreamScope to(s.out, Stream::head);
    banner(s.out);
    s.choices.example = 0;
    example_offer(s);
    Ending ending = dispatch(s);
    if (ending.status == 0 && s.picture) {
      say_added(s.screen, std::string("The region is drawn in ") + kPictureFile + ".");
      ending.picture = s.picture;
    }
    s.stop_if_signalled();
    s.check_outputs();
    if (ending.status == 0 && !s.out.streams.failure().empty()) return {1, s.out.streams.failure()};
    return ending;
  } catch (const InputEnded& e) {
    return {1, e.what()};
  } catch (const Interrupted& e) {
    return {128 + e.signal, e.what()};
  } catch (const OutputFailed& e) {
    return {1, e.what()};
  }
}

// The dialogue on `first`, and after each back once more on a new session
// like it, which reads the kept lines and goes on from there. `owned` holds
// `first` when it may go once a back has left it, or nothing.
Ending converse_going_back(Session& first, std::unique_ptr<Session> owned, const Renewal& renew) {
  Session* s = &first;
  for (;;) {
    try {
      const Ending ending = converse_once(*s);
      // A run stopped before it has read all the kept lines again (by a
      // signal) leaves them all in echo.out.
      if (s->input.rerun) say(s->input.log, {s->input.rerun->unread()});
      return ending;
    } catch (const GoBack& back) {
      if (const std::string why = renew.outputs(); !why.empty()) return {1, why};
      auto next = std::make_unique<Session>(s->input.terminal, s->screen, s->input.log, s->out.streams.head(),
                                            s->input.open_replay);
      carry_back(*s, *next, back.lines);
      if (renew.setup) renew.setup(*next);
      owned = std::move(next);
      s = owned.get();
    }
  }
}

// A back empties the program and the log held in memory.
std::string restart_in_memory(Session& s) {
  for (std::ostream* out : {&s.out.streams.head(), &s.input.log}) {
    auto* text = dynamic_cast<std::stringbuf*>(out->rdbuf());
    if (!text) return "cannot go back: main.f and echo.out cannot be started afresh";
    text->str("");
  }
  return "";
}

}  // namespace

Ending converse(Session& s) {
  Ending ending = converse_going_back(s, nullptr, {[&s] { return restart_in_memory(s); }});
  // After a back the picture is that of the session that went on.
  if (ending.picture) s.picture = ending.picture;
  return ending;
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

namespace {

// The picture of a complete run put in place of the earlier one; when it
// cannot be, main.f stands and the run says so and ends with status 1.
int put_picture(PendingFile& drawn, const std::string& written, std::ostream& diag) {
  const std::string failure = written.empty() ? drawn.commit() : written;
  if (failure.empty()) return 0;
  diag << "talax: " << failure << "; main.f was written, " << drawn.shown() << " was not\n";
  return 1;
}

// The catalogue of the run, or nothing when it cannot be read (said on
// diag).
std::optional<Catalogue> load_catalogue(CatalogueFile& cat, std::ostream& diag) {
  Catalogue catalogue;
  try {
    if (!cat.stream || !*cat.stream) {
      const std::string& why = cat.why.empty() ? cat.advice : cat.why;
      diag << "talax: cannot open the message catalogue " << cat.name << (why.empty() ? "" : ": ") << why << '\n';
      return std::nullopt;
    }
    catalogue.load(*cat.stream, cat.name);
    catalogue.require_shown(last_message(), cat.name);
  } catch (const CatalogueError& e) {
    diag << "talax: " << e.what() << '\n';
    return std::nullopt;
  }
  cat.stream.reset();
  return catalogue;
}

// The dialogue of the run, its first session and each after a back; the
// ending, and the SVG text of the region's picture if the run drew one.
Ending converse_on(RunFiles& files, Disk& disk, Console& c, Catalogue catalogue, std::string& picture) {
  // What every session of the run is given, the first and each after a back.
  auto setup = [&](Session& s) {
    s.out.streams.spill_to([&](std::string& why) { return disk.scratch(files.main_file(), why); });
    s.choices.picture = c.picture;
  };
  auto first = std::make_unique<Session>(c.terminal, c.screen, files.log(), files.head(), c.open_replay);
  Session& s = *first;
  s.input.answer_buffered = c.answer_buffered;
  s.input.stop = c.stop;
  if (c.replay_given) replay_from_start(s);
  s.catalogue = std::move(catalogue);
  setup(s);
  const Ending ending = converse_going_back(s, std::move(first), {[&] { return files.afresh(); }, setup});
  if (ending.status == 0 && ending.picture) picture = svg_of(*ending.picture);
  return ending;
}

// Every end of the run: what the screen and echo.out hold is written out,
// and a complete run puts main.f (and its picture) in place; the status.
int finish_run(RunFiles& files, Disk& disk, Console& c, Ending ending, const std::string& picture) {
  c.screen.flush();
  const std::string screen_failure = failure_of(c.screen, "standard output");
  const std::string log_failure = files.finish_log();
  const std::string head_failure = files.finish_head();
  // A signal decides how the run ended, whatever failed because of it.
  if (c.stop && *c.stop) ending = {128 + *c.stop, Interrupted(*c.stop).what()};
  for (const std::string* failure : {&screen_failure, &log_failure, &head_failure}) {
    if (ending.status == 0 && !failure->empty()) ending = {1, *failure};
  }
  if (ending.status == 0) {
    // The picture goes into its new file before main.f takes its place, and
    // takes the place of the earlier picture after it.
    PendingFile drawn(disk, disk.target(kPictureFile), kPictureFile);
    const std::string picture_failure = picture.empty() ? "" : drawn.write(picture);
    const std::string why = files.program().commit();
    if (why.empty()) return picture.empty() ? 0 : put_picture(drawn, picture_failure, c.diag);
    ending = {1, why};
  }
  // One line says why, however many outputs failed with it.
  c.diag << "talax: " << ending.why << "; " << RunFiles::kMainShown << " was not written\n";
  return ending.status;
}

}  // namespace

int run_program(Disk& disk, Console& c, CatalogueFile cat) {
  // A run that cannot start changes no file.
  std::optional<Catalogue> catalogue = load_catalogue(cat, c.diag);
  if (!catalogue) return 1;
  RunFiles files(disk);
  if (const std::string why = files.open(); !why.empty()) {
    c.diag << "talax: " << why << '\n';
    return 1;
  }
  std::string picture;
  const Ending ending = converse_on(files, disk, c, std::move(*catalogue), picture);
  return finish_run(files, disk, c, ending, picture);
}

}  // namespace talax
