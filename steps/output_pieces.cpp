/*
 * Writes the settings, loops and table functions that output sections have in common. Most
 * settings follow one pattern: an assignment with the default goes out first, then a question
 * whose blank answer leaves that assignment in force. The loop helpers work in pairs through a
 * statement label, and saved_set_loop shows the full order: take a label, open the loop, write the
 * call, close it. table_functions instead writes complete routines, one for each name the user
 * gives.
 */
#include "steps/output_pieces.h"

#include <ostream>

#include "dialogue/added_line.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "dialogue/messages.h"

namespace talax {

void saved_sets(Session& s, const ProblemSettings& p) {
  // Other problem types are asked nothing and run from set 1 to NSAVE; a time-dependent problem
  // starts at set 0 by default and may change all three values.
  if (!p.transient()) {
    print(s.out, R"(
      ISET1 = 1
      ISET2 = NSAVE
      ISINC = 1
)");
    return;
  }
  mess(s, Show::both, msg::kSavedSets);
  print(s.out, R"(
      ISET1 = 0
      ISET2 = NSAVE
      ISINC = 1
)");
  for (std::string_view name : {"ISET1", "ISET2", "ISINC"}) invar(s, name, Blank::keeps_default);
}

void view_angles(Session& s) {
  mess(s, Show::both, msg::kView);
  print(s.out, R"(
      VLON = 45.0
      VLAT = 45.0
)");
  invar(s, "VLAT", Blank::keeps_default);
  invar(s, "VLON", Blank::keeps_default);
}

void default_pair(Session& s, MessageId message, std::string_view first, std::string_view second) {
  mess(s, Show::both, message);
  text(s.out, "$name$ = 0.0", {{"name", std::string(first)}});
  text(s.out, "$name$ = 0.0", {{"name", std::string(second)}});
  // The defaults stand on RETURN, for the checks of what follows.
  for (std::string_view name : {first, second}) {
    // Zero is recorded in the type that the name's first letter and the run's precision imply, so
    // later checks see the same value as the assignment just written.
    s.constants.set_main({fortran_name(name), {}}, *assigned(Value::of_real(0), implicit_type(name, s.out.dbl)));
  }
  invar(s, first, Blank::keeps_default);
  invar(s, second, Blank::keeps_default);
}

void value_range(Session& s, MessageId message) { default_pair(s, message, "UMIN", "UMAX"); }

bool yes_no_setting(Session& s, MessageId message, std::string_view name) {
  mess(s, Show::both, message);
  // The answer is returned as well as written, so a caller can let further questions depend on it.
  const bool yes = ifyes(s);
  text(s.out, "$name$ = $v$", {{"name", std::string(name)}, {"v", yes ? ".TRUE." : ".FALSE."}});
  return yes;
}

void section_title(Session& s) {
  mess(s, Show::both, msg::kTitle);
  text(s.out, "TITLE = ' ' ");
  instr(s, "TITLE", Blank::keeps_default);
}

void saved_set_do(Output& s, int label) {
  // The library call comes before the "do" line because it is passed iset1, iset2 and isinc, the
  // bounds of that loop. The caller must write loop_end with the same label.
  text(s, "call dqsvrx(tout8z,nsave,iset1,iset2,isinc)");
  loop_do(s, label, "is8z=iset1,iset2,isinc");
}

void loop_do(Output& s, int label, std::string_view range) {
  line(s, "      do $l$ $range$", {{"l", ifmt(label, 5)}, {"range", std::string(range)}});
}

void loop_end(Output& s, int label) { line(s, "$l$ continue", {{"l", ifmt(label, 5)}}); }

void saved_set_loop(Output& s, std::string_view call) {
  // The label is taken once and used for both ends of the loop.
  const int label = state(s);
  saved_set_do(s, label);
  text(s, call);
  loop_end(s, label);
}

namespace {

// A table function's name must begin with a letter of real type and be a
// FORTRAN name that nothing in the program uses yet. It is read whole: a
// name longer than its 6 columns is refused, not cut.
std::string function_name(Session& s, const TableFunctionForm& f) {
  for (;;) {
    s.screen << " Function name =\n";
    // A refused name brings the reason on the screen and another try; the loop ends only when
    // take_function_name returns no refusal.
    const Answer a = readln(s, 6, true);
    const auto refused = take_function_name(s, a.line, f.kind, f.let2, f.reserved);
    if (!refused) return a.line;
    s.screen << "|---- Illegal function name, re-enter in columns 1-6\n";
    say_added(s.screen, *refused);
  }
}

}  // namespace

void table_functions(Session& s, const TableFunctionForm& f) {
  mess(s, Show::screen, msg::kTableFunctionOffer);
  // The first answer accepts the offer; each later one answers the question shown at the bottom of
  // the loop, so a no at either place ends it.
  for (bool more = ifyes(s); more; more = ifyes(s)) {
    mess(s, Show::screen, f.intro_message);
    const std::string name = function_name(s, f);
    Routine routine(s.out, "function $name$$args$", {{"name", name}, {"args", std::string(f.args)}});
    mess(s, Show::both, f.nwork_message);
    // NWORK is settled before the dimension statement below, which uses it as the bound of work.
    inparm(s, "NWORK", f.nwork_min, 10000);
    print(s.out, R"(
      dimension work(nwork)
      character*40 fname
)");
    text(s.out, "data work(1) /$zero$/", {{"zero", std::string(s.out.real_zero())}});
    mess(s, Show::both, f.fname_message);
    instr(s, "FNAME", Blank::refused);
    mess(s, Show::both, msg::kTableSet);
    text(s.out, "ISET = 1");
    invar(s, "ISET", Blank::keeps_default);
    mess(s, Show::both, msg::kTableDegree);
    // KDEG has no default line, unlike ISET: an integer from 1 to 3 is read.
    iread(s, "KDEG", 1, 3);
    // Name and value are joined with nothing between them, so f.value has to bring its own equals
    // sign.
    line(s.out, "      $name$$value$", {{"name", name}, {"value", s.out.lib(f.value)}});
    // The routine is closed here, before the question about another one is put.
    routine.close();
    mess(s, Show::screen, msg::kAnotherTableFunction);
  }
}

}  // namespace talax
