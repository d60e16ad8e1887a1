/*
 * Runs a whole session: loads the catalogue, writes the banner, offers an example and hands over
 * to the generator of the chosen class. The result is an exit status: 0 after a generator has run,
 * 1 when the catalogue or the input fails, 2 for a class without a generator.
 */
#include "dialogue/entry.h"

#include <istream>
#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "dialogue/writer.h"
#include "frame/gen0d.h"
#include "generators/gen1dc.h"
#include "generators/gen1dg.h"

namespace talax {

namespace {

void banner(Session& s) {
  // 26 is the length of the title line, so a title of another length needs another count.
  const std::string stars(26, '*');
  for (const std::string& t : {stars, std::string("* TALAX 9.6 MAIN PROGRAM *"), stars}) {
    com(s, 2, t);
  }
}

void example_offer(Session& s) {
  mess(s, 1, 1);
  if (!ifyes(s)) return;
  mess(s, 1, 2);
  // The blank name keeps iread from writing the answer into the program.
  s.example = iread(s, " ", 0, 15);
  if (s.example > 0) {
    mess(s, 0, 3);
    paws(s);
  }
}

// Returns the exit status of a class that has no generator.
int not_available(Session& s, const char* what) {
  s.screen << " The " << what << " class is not available yet.\n";
  s.screen.flush();
  return 2;
}

int dispatch(Session& s) {
  mess(s, 1, 4);
  switch (iread(s, " ", 0, 3)) {
    case 0:
      gen0d(s);
      return 0;
    case 1:
      mess(s, 1, 5);
      if (iread(s, " ", 1, 2) == 1) {
        gen1dg(s);
      } else {
        gen1dc(s);
      }
      return 0;
    case 2:
      mess(s, 1, 6);
      iread(s, " ", 1, 2);
      return not_available(s, "two-dimensional");
    // iread lets only 0 to 3 through, so this is 3.
    default:
      return not_available(s, "three-dimensional");
  }
}

}  // namespace

int run_dialogue(Session& s, std::istream* catalogue, const std::string& catalogue_name, std::ostream& diag) {
  try {
    if (!catalogue || !*catalogue) {
      diag << "talax: cannot open the message catalogue " << catalogue_name << '\n';
      return 1;
    }
    // Loading comes before any output is selected, so a faulty catalogue stops the run ahead of
    // the banner.
    s.catalogue.load(*catalogue, catalogue_name);
    s.streams.select(Stream::head);
    banner(s);
    s.example = 0;
    example_offer(s);
    const int status = dispatch(s);
    s.screen.flush();
    return status;
  } catch (const CatalogueError& e) {
    diag << "talax: " << e.what() << '\n';
    return 1;
  } catch (const InputEnded& e) {
    s.screen.flush();
    diag << "talax: " << e.what() << "; main.f is incomplete\n";
    return 1;
  }
}

}  // namespace talax
