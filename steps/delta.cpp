/*
 * Asks for the point sources while the body stream is current, then writes their amplitudes into
 * the routines stream. The count NDEL links the halves: it sizes the position arrays and gives the
 * rows of DELAMP.
 */
#include "steps/delta.h"

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"

namespace talax {

void delta_functions(Session& s, const ProblemSettings& p, const DeltaForm& f) {
  int ndel = 0;
  {
    StreamScope to(s.out, Stream::body);
    const bool eigen = p.eigen();
    if (!eigen) mess(s, Show::screen, f.question);
    // The order of the test matters: for an eigenvalue problem no question is shown, so ifyes must
    // not read an answer.
    if (eigen || !ifyes(s)) {
      text(s.out, "ndel = 0");
      return;
    }
    mess(s, Show::both, f.count_message);
    ndel = iread(s, "NDEL", 1, 20);
    if (f.coordinates.size() == 1) {
      invec(s, f.coordinates[0], 1, ndel, Blank::refused);
    } else {
      for (int d = 1; d <= ndel; ++d) {
        spacer(s);
        // The range d to d asks for a single element, so a point's coordinates stay together.
        for (std::string_view c : f.coordinates) invec(s, c, d, d, Blank::refused);
      }
    }
  }
  StreamScope to(s.out, Stream::routines);
  text(s.out, "          if (kint8z.eq.0) then");
  mess(s, Show::both, f.amplitude_message);
  iadd(s, 3, "the Delta function amplitudes");
  inmat(s, "DELAMP", 1, ndel, 1, p.neqn, Blank::refused);
  print(s.out, R"(
      yd8z = delamp(idel8z,jdel8z)
                endif
)");
}

}  // namespace talax
