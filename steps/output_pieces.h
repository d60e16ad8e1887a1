// Pieces of the output sections that every class with an output grid asks
// alike: the saved sets a section shows, the viewing angles, the range of
// the values, the title, and the table functions at the end of the run.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialogue/messages.h"
#include "dialogue/name_refusals.h"
#include "steps/problem_type.h"

namespace talax {

struct Output;
struct Session;

// The saved sets a section shows: asked for a time-dependent problem, which
// saves the initial values as set 0; all sets otherwise.
void saved_sets(Session& s, const ProblemSettings& p);

// The angles of a surface view, latitude asked first.
void view_angles(Session& s);

// Two limits of a plot after their explanation, message `message`, both
// 0.0 by default, with which the library chooses them.
void default_pair(Session& s, MessageId message, std::string_view first, std::string_view second);

// The range of a plot's values after its explanation, message `message`;
// RETURN keeps the range 0 to 0, with which the library chooses it.
void value_range(Session& s, MessageId message);

// A yes/no setting after its explanation: "NAME = .TRUE." or "NAME = .FALSE.".
bool yes_no_setting(Session& s, MessageId message, std::string_view name);

// The title of a section, blank on RETURN.
void section_title(Session& s);

// The loops of an output section, each ending on its own label: the loop
// over the saved sets ISET1 to ISET2 by ISINC, which the library first fits
// to those saved, and a loop over any other range ("ixv8z=1,nxvals").
void saved_set_do(Output& s, int label);
void loop_do(Output& s, int label, std::string_view range);
void loop_end(Output& s, int label);
// The output call once for every saved set shown; the loop takes the next
// label.
void saved_set_loop(Output& s, std::string_view call);

// Functions whose values the library interpolates from a data file.
struct TableFunctionForm {
  Message intro_message;  // before each name
  Message nwork_message;  // before NWORK
  int nwork_min;          // the least NWORK the library works with
  Message fname_message;  // before FNAME
  std::string_view args;  // "(x)", "(p1,p2,p3)"
  // The value line after the name: " = dqsv1e(fname,iset,work,nwork,kdeg,x)".
  std::string_view value;
  std::string_view let2;  // the first 40 letters may begin the name
  // Names the program uses itself, which a function may not take.
  std::span<const std::string_view> reserved;
  NameKind kind = kTableFunctionKind;
};
void table_functions(Session& s, const TableFunctionForm& f);

}  // namespace talax
