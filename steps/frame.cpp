/*
 * Opens and closes the generated program around what a class writes between. frame_start must come
 * first, as it fixes the precision and selects the body stream; frame_end must come last, as it
 * assembles the streams.
 */
#include "steps/frame.h"

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "dialogue/messages.h"

namespace talax {

void frame_start(Session& s, std::string_view title) {
  com(s.out, Style::plain, title);
  mess(s, Show::both, msg::kPrecision);
  // The precision has to be stored before prec and before any later text that depends on
  // s.out.dbl.
  s.out.dbl = ifyes(s);
  prec(s.out);
  line(s.out, "      parameter (neqnmx=$n$)", {{"n", ifmt(99, 4)}});
  s.out.streams.select(Stream::body);
}

int problem_loop_head(Session& s) {
  mess(s, Show::both, msg::kProblemCount);
  text(s.out, "NPROB = 1");
  invar(s, "NPROB", Blank::keeps_default);
  // The caller must hand this label to frame_end, which writes the matching "continue".
  const int label = state(s.out);
  line(s.out, "      do $l$ iprob=1,nprob", {{"l", ifmt(label, 5)}});
  return label;
}

void block_level_question(Session& s) {
  mess(s, Show::screen, msg::kBlockLevel);
  s.choices.block_level = ifyes(s) ? 3 : 2;
}

void frame_end(Session& s, int loop_label, const std::function<void(Session&)>& table_functions) {
  {
    StreamScope to(s.out, Stream::routines);
    mess(s, Show::screen, msg::kFinalBlock);
    if (ifyes(s)) iadd(s, 0, " ", BlockPlace::after_routines);
    if (table_functions) table_functions(s);
    mess(s, Show::screen, msg::kClosing);
  }
  {
    StreamScope to(s.out, Stream::body);
    print(s.out, R"(
$l$ continue
      call endgks
      stop
      end
)",
          {{"l", ifmt(loop_label, 5)}});
  }
  {
    StreamScope to(s.out, Stream::head);
    parm8z(s);
  }
  // Assembly waits until the scopes above have added their last lines to the routines, body and
  // head.
  s.out.streams.assemble();
}

}  // namespace talax
