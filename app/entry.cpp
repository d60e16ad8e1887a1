#include "app/entry.h"

#include <istream>
#include <ostream>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "app/registry.h"

namespace talax {

namespace {

// The menu's messages.
constexpr int kExampleOffer = 1;   // follow a worked example?
constexpr int kExampleList = 2;    // which one
constexpr int kExampleChosen = 3;  // then a pause
constexpr int kDimension = 4;      // the number of space variables
constexpr int kMethodOneD = 5;     // collocation or Galerkin in one dimension
constexpr int kMethodTwoD = 6;     // and in two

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

int dispatch(Session& s) {
  mess(s, Show::screen, kDimension);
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
    StreamScope to(s, Stream::head);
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
