#include "app/entry.h"

#include <istream>
#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "output/writer.h"
#include "app/registry.h"

namespace talax {

namespace {

void banner(Session& s) {
  const std::string stars(26, '*');
  for (const std::string& t : {stars, std::string("* TALAX 9.6 MAIN PROGRAM *"), stars}) {
    com(s, 2, t);
  }
}

void example_offer(Session& s) {
  mess(s, 1, 1);
  if (!ifyes(s)) return;
  mess(s, 1, 2);
  s.choices.example = iread(s, " ", 0, 15);
  if (s.choices.example > 0) {
    mess(s, 0, 3);
    paws(s);
  }
}

// The method question of the dimensions that offer two methods.
Method method_of(Session& s, int dimension) {
  if (dimension != 1 && dimension != 2) return Method::none;
  mess(s, 1, dimension == 1 ? 5 : 6);
  return static_cast<Method>(iread(s, " ", 1, 2));
}

int dispatch(Session& s) {
  mess(s, 1, 4);
  const int dimension = iread(s, " ", 0, 3);
  const ProblemClass* chosen = find_class(dimension, method_of(s, dimension));
  if (!chosen->generate) {
    s.screen << chosen->absent << '\n';
    s.screen.flush();
    return 2;
  }
  chosen->generate(s);
  return 0;
}

}  // namespace

int run_dialogue(Session& s, std::istream* catalogue, const std::string& catalogue_name, std::ostream& diag) {
  try {
    if (!catalogue || !*catalogue) {
      diag << "talax: cannot open the message catalogue " << catalogue_name << '\n';
      return 1;
    }
    s.catalogue.load(*catalogue, catalogue_name);
    s.streams.select(Stream::head);
    banner(s);
    s.choices.example = 0;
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
