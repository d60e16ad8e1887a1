// The user's postprocessor: its opening (declarations, parm8z, the library
// blocks and the return on all processes but the first) and its
// commented-out example that writes the plot files talax.m and talax.rdm.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace talax {

struct Output;
struct Session;

// The opening of the user's postprocessor, in the routine its caller opened:
// its declarations (a template), parm8z, the library blocks, and its return
// on all processes but the first.
void postprocessor_declarations(Session& s, std::string_view declarations);
// The start of the postprocessor's commented-out example: the invitation to
// add code, the opening of talax.m and talax.rdm, the last saved set that
// holds a solution, and the first numbers of the data file. The example's
// loop takes `first_label`, its format the next one.
void plot_file_opening(Output& s, int first_label = 78753);

// The example's loop over the saved solutions that hold one: each time,
// then every value of uout, the equation outermost, then the value number,
// then the point indices. The point loops take the labels from
// `first_label` (the innermost) outward, the value, equation and time loops
// the next ones, and the real format the label after those.
struct SolutionLoops {
  int first_label;
  int values;                                // value numbers per unknown
  std::span<const std::string_view> points;  // "i=0,np1", "j=0,np2": outermost first
  std::string_view subscript;                // the point indices of uout: "i,j"
};
void plot_file_solutions(Output& s, const SolutionLoops& f);

// The user's postprocessor as a routine of its own: its heading, its
// opening (postprocessor_declarations), what uout holds, the example's
// opening of the plot files (its loop at `file_label`), `rest`; with
// `solutions`, the example's loop over the saved solutions and `end`.
struct PostprocessorForm {
  std::string_view heading;
  std::string_view declarations;
  std::string_view uout;
  int file_label = 78753;
  std::string_view rest;
  std::optional<SolutionLoops> solutions = std::nullopt;
  std::string_view end = {};
};
void postprocessor(Session& s, const PostprocessorForm& f);

}  // namespace talax
