#include "app/entry.h"

#include <istream>
#include <ostream>

#include "app/registry.h"
#include "dialogue/added_line.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "output/disk.h"
#include "output/file_buf.h"
#include "output/pending_file.h"
#include "output/picture.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

namespace {

// The menu's messages.
constexpr int kExampleOffer = 1;   // follow a worked example?
constexpr int kExampleList = 2;    // which one
constexpr int kExampleChosen = 3;  // then a pause
constexpr int kDimension = 4;      // the number of space variables
constexpr int kMethodOneD = 5;     // collocation or Galerkin in one dimension
constexpr int kMethodTwoD = 6;     // and in two
// The closing message, the last one the system shows.
constexpr int kClosingMessage = 411;
// The picture of the region, beside main.f.
constexpr const char* kPictureFile = "region.svg";

void banner(Session& s) {
  const std::string stars(26, '*');
  for (const std::string& t : {stars, std::string("* TALAX 9.6 MAIN PROGRAM *"), stars}) {
    com(s, Style::plain, t);
  }
}

void example_offer(Session& s) {
  mess(s, Show::screen, kExampleOffer);
  if (!ifyes(s)) return;
  mess(s, Show::screen, kExampleList);
  s.choices.example = iread(s, " ", 0, 15);
  if (s.choices.example > 0) {
    mess(s, Show::both, kExampleChosen);
    paws(s);
  }
}

// The method question of the dimensions that offer two methods.
Method method_of(Session& s, int dimension) {
  if (dimension != 1 && dimension != 2) return Method::none;
  mess(s, Show::screen, dimension == 1 ? kMethodOneD : kMethodTwoD);
  return static_cast<Method>(iread(s, " ", 1, 2));
}

Ending dispatch(Session& s) {
  mess(s, Show::screen, kDimension);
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
    if (ending.status == 0 && s.picture) say_added(s.screen, std::string("The region is drawn in ") + kPictureFile + ".");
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
    s.catalogue.require_shown(kClosingMessage, catalogue_name);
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
  diag << "talax: " << failure << "; main.f was written, " << drawn.path() << " was not\n";
  return 1;
}

}  // namespace

int run_program(Disk& disk, Console& c, CatalogueFile cat) {
  // A run that cannot start changes no file.
  Catalogue catalogue;
  try {
    if (!cat.stream || !*cat.stream) {
      c.diag << "talax: cannot open the message catalogue " << cat.name << '\n' << cat.advice;
      return 1;
    }
    catalogue.load(*cat.stream, cat.name);
    catalogue.require_shown(kClosingMessage, cat.name);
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
  PendingFile program(disk, mainf);
  std::string reason;
  auto head_file = program.open(reason);
  if (!head_file) {
    c.diag << "talax: " << reason << '\n';
    return 1;
  }
  // The log of the run before is kept, so that a start by mistake does
  // not destroy the one record of its answers.
  if (disk.holds_bytes(log_name)) {
    if (const std::string why = disk.rename(log_name, kept_log); !why.empty()) {
      head_file->close();
      c.diag << "talax: cannot keep the last " << log_name << " as " << kept_log << ": " << why << '\n';
      return 1;
    }
  }
  auto log_file = disk.create(log_name, reason);
  if (!log_file) {
    head_file->close();
    c.diag << "talax: cannot create echo.out: " << reason << '\n';
    return 1;
  }
  const std::string temp = program.temp();

  FileBuf head_buf(std::move(head_file), temp), log_buf(std::move(log_file), log_name);
  log_buf.keep_whole_lines();
  std::ostream head(&head_buf), log(&log_buf);
  Ending ending;
  std::string picture;  // the SVG text of the region's picture, if the run drew one
  {
    Session s(c.terminal, c.screen, log, head, c.open_replay);
    s.input.answer_buffered = c.answer_buffered;
    s.input.stop = c.stop;
    s.choices.picture = c.picture;
    if (c.replay_given) replay_from_start(s);
    s.catalogue = std::move(catalogue);
    s.streams.spill_to([&](std::string& why) { return disk.scratch(mainf, why); });
    ending = converse(s);
    if (ending.status == 0 && !s.streams.failure().empty()) ending = {1, s.streams.failure()};
    if (ending.status == 0 && s.picture) picture = svg_of(*s.picture);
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
    // The picture goes into its new file before main.f takes its place, and
    // takes the place of the earlier picture after it.
    PendingFile drawn(disk, kPictureFile);
    const std::string picture_failure = picture.empty() ? "" : drawn.write(picture);
    const std::string why = program.commit();
    if (why.empty()) return picture.empty() ? 0 : put_picture(drawn, picture_failure, c.diag);
    ending = {1, why};
  }
  // One line says why, however many outputs failed with it.
  c.diag << "talax: " << ending.why << "; " << mainf << " was not written\n";
  return ending.status;
}

}  // namespace talax
