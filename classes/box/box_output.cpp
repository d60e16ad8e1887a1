/*
 * Asks what an output section shows and writes the statements for it. line_plots() drives the
 * other two: the choice answered fixes which directions are held constant, and each of these gets
 * its list of values and one loop around the plot call, inside a loop over saved sets unless T is
 * the variable.
 */
#include "classes/box/box_output.h"

#include <string>
#include <vector>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/output_pieces.h"

namespace talax::box {

void output_variable(Run& r, MessageId message, int per, bool parts) {
  Session& s = r.s;
  mess(s, Show::both, message);
  iread(s, "IVAR", 1, per * r.neqn());
  if (!parts) return;
  // With 4 quantities per unknown, IVAR = 6 gives ivara8z = 2 and ivarb8z = 2, the second quantity
  // of the second unknown.
  text(s.out, "ivara8z = mod(ivar-1,$per$)+1", {{"per", std::to_string(per)}});
  text(s.out, "ivarb8z = (ivar-1)/$per$+1", {{"per", std::to_string(per)}});
}

void line_plots(Run& r, const LinePlots& f) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******1D CROSS-SECTION PLOTS");
  output_variable(r, f.ivar_message[r.p.variant()], f.per, f.ivar_parts);
  mess(s, Show::screen, f.choice_message);
  int offered = 0;
  for (const LineChoice& c : f.choices) {
    if (!c.time || r.p.transient()) ++offered;
  }
  // Counting suffices to hide the time choices because they stand last in the list.
  const LineChoice& c = f.choices[iread(s, " ", 1, offered) - 1];
  com(s.out, Style::plain, c.comment);
  text(s.out, "ics8z = $k$", {{"k", std::to_string(c.ics)}});
  mess(s, Show::both, c.message);
  for (int d : c.constant) {
    const int count = iread(s, f.directions[d].count, 1, 100);
    invec(s, f.directions[d].values, 1, count, Blank::refused);
  }
  if (!c.time) saved_sets(s, r.p);
  value_range(r, f.range_head, msg::kScale);
  section_title(s);
  // One label per loop, drawn in order; the outermost loop takes the last.
  std::vector<int> labels(c.constant.size() + (c.time ? 0 : 1));
  for (int& l : labels) l = state(s.out);
  auto next = labels.rbegin();
  if (c.time) {
    text(s.out, "is8z = 0");
  } else {
    saved_set_do(s.out, *next++);
  }
  for (int d : c.constant) {
    loop_do(s.out, *next++, f.directions[d].loop);
  }
  for (int d : c.constant) text(s.out, f.directions[d].index);
  text(s.out, f.call);
  // Labels were handed out from the back, so this order closes the innermost loop first, as
  // nesting requires.
  for (int l : labels) loop_end(s.out, l);
}

void value_range(Run& r, std::string_view head, MessageId message) {
  print(r.s.out, head);
  talax::value_range(r.s, message);
}

}  // namespace talax::box
