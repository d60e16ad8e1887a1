/*
 * Prints the FORTRAN text of a postprocessor routine piece by piece. postprocessor fixes the
 * order: heading, declarations, what uout holds, the opening of the plot files, the caller's
 * `rest`, then optionally the loops over the solutions and `end`. Both parts of the example number
 * their labels upward from one the caller gives, so the two ranges must not meet within a routine.
 */
#include "steps/plot_file.h"

#include <string>

#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/output.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"

namespace talax {

namespace {

// The data statement starts lun at 0, which the example tests so as to open its files on the first
// call only. The block ends in an executable statement, so every declaration has to be printed
// ahead of it.
constexpr std::string_view kPostprocessorCommons = R"(
      common /dqsv27/ itask,npes,icomm
      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z
      data lun,lud/0,47/
      if (itask.gt.0) return
)";
}  // namespace

void postprocessor_declarations(Session& s, std::string_view declarations) {
  print(s.out, declarations);
  parm8z(s);
  print(s.out, kPostprocessorCommons);
}

// With first_label 78753 the loop ends on 78753 and the writes name format 78754. That format is
// not defined in this text, so its number must be kept for it.
void plot_file_opening(Output& s, int first_label) {
  print(s, R"(
C       ******* ADD POSTPROCESSING CODE HERE:
C       IN THE EXAMPLE BELOW, MATLAB PLOTFILES talax.m,
C      talax.rdm CREATED (REMOVE C! COMMENTS TO ACTIVATE)
C!      if (lun.eq.0) then
C!         lun = 46
C!         open (lun,file='talax.m')
C!         open (lud,file='talax.rdm')
C!         write (lun,*) 'fid = fopen(''talax.rdm'');'
C!      endif
C!      do $a$ l=0,nsave
C!         if (tout(l).ne.dqsvlx(2)) nsave0 = l
C!$a$ continue
C!      write (lud,$b$) nsave0
C!      write (lud,$b$) neqn
)",
        {{"a", std::to_string(first_label)}, {"b", std::to_string(first_label + 1)}});
}

void plot_file_solutions(Output& s, const SolutionLoops& f) {
  const int n = static_cast<int>(f.points.size());
  const auto label = [](int l) { return std::to_string(l); };
  // With first_label 100 and two point loops, those take 101 (outer) and 100 (inner), the values
  // 102, the equations 103, the times 104 and the format 105: n + 4 labels in all.
  const int values_label = f.first_label + n, equations_label = values_label + 1, times_label = values_label + 2;
  const std::string format = label(times_label + 1);
  print(s, R"(
C!      do $l$ l=0,nsave0
C!         write (lud,$f$) tout(l)
C!         do $e$ ieq=1,neqn
C!         do $v$ ider=1,$n$
)",
        {{"l", label(times_label)}, {"f", format}, {"e", label(equations_label)}, {"v", label(values_label)},
         {"n", std::to_string(f.values)}});
  for (int k = 0; k < n; ++k) {
    print(s, "C!         do $l$ $range$", {{"l", label(f.first_label + n - 1 - k)}, {"range", std::string(f.points[k])}});
  }
  print(s, "C!            write (lud,$f$) uout($i$,ider,ieq,l)", {{"f", format}, {"i", std::string(f.subscript)}});
  // Labels rise from the innermost loop outward, so counting up closes the loops in the order
  // FORTRAN nesting demands. The time loop is closed separately below.
  for (int l = f.first_label; l < times_label; ++l) print(s, "C!$l$    continue", {{"l", label(l)}});
  print(s, R"(
C!$l$ continue
C!$f$ format (e16.8)
)",
        {{"l", label(times_label)}, {"f", format}});
}

void postprocessor(Session& s, const PostprocessorForm& f) {
  Routine routine(s.out, f.heading);
  postprocessor_declarations(s, f.declarations);
  print(s.out, f.uout);
  plot_file_opening(s.out, f.file_label);
  print(s.out, f.rest);
  // Without solutions `end` is not printed either, so `rest` must then hold all the closing text.
  if (!f.solutions) return;
  plot_file_solutions(s.out, *f.solutions);
  print(s.out, f.end);
}

}  // namespace talax
