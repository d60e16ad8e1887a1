/*
 * Asks the user questions and writes the matching Fortran lines. Functions that take an Output
 * write lines or check limits without a dialogue; those that take a Session can also ask. A
 * function that needs the head or routines stream selects it with a StreamScope, and otherwise
 * writes where its caller left the output. Equation and unknown numbers count from 1 in the
 * Fortran text.
 */
#include "steps/steps.h"

#include <string>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/short_text.h"
#include "output/writer.h"
#include "dialogue/messages.h"
#include "dialogue/names.h"

namespace talax {

void size_parameter(Output& s, std::string_view name, int value) {
  line(s, "      parameter ($name$=$v$)", {{"name", std::string(name)}, {"v", ifmt(value, 4)}});
}

bool fdiff_question(Session& s, const ProblemSettings& p, bool differenced) {
  bool fdiff = false;
  if (!p.linear && differenced) {
    fdiff = true;
  } else if (!p.linear) {
    mess(s, Show::both, msg::kFiniteDifferences);
    fdiff = ifyes(s);
  }
  text(s.out, fdiff ? "FDIFF = .TRUE." : "FDIFF = .FALSE.");
  return fdiff;
}

void work_array_sizes(Output& s) {
  print(s, R"(
C        DIMENSIONS OF WORK ARRAYS
C        SET TO 1 FOR AUTOMATIC ALLOCATION
)");
  line(s, "      PARAMETER (IRWK8Z=$v$)", {{"v", ifmt(1, 12)}});
  line(s, "      PARAMETER (IIWK8Z=$v$)", {{"v", ifmt(1, 12)}});
}

void saved_solutions(Session& s, const ProblemSettings& p, const IntegerCheck& fits) {
  if (p.transient()) {
    StreamScope to(s.out, Stream::head);
    mess(s, Show::both, msg::kSavedSolutions);
    inparm_where(s, "NSAVE", 1, 10000, fits);
    return;
  }
  {
    // The inner block ends the scope before NOUT is written, so the assignment goes to the
    // caller's stream and not among the head's lines.
    StreamScope to(s.out, Stream::head);
    text(s.out, "PARAMETER (NSAVE = 1)");
  }
  print(s.out, R"(
C        SOLUTION SAVED EVERY NOUT ITERATIONS
      NOUT = NSTEPS
)");
}

bool declarable(const Output& s, long double values) {
  // The product is taken in long double so that it cannot wrap as an integer would; the limit is
  // 2^62, and with 8-byte reals 2^59 values just pass.
  return values * s.real_bytes() <= 4611686018427387904.0L;
}

std::optional<std::string> labels_refusal(const Output& s, int needed) {
  const int left = s.labels_left();
  if (left >= needed) return std::nullopt;
  return "this output needs " + std::to_string(needed) + " statement label" + (needed == 1 ? "" : "s") + " and " +
         (left == 0 ? "none is" : std::to_string(left) + " is") + " left: labels end at 99999";
}

void convergence_tests(Output& s, const ProblemSettings& p, int loop_label, const ConvergenceForm& f) {
  const std::string l = ifmt(loop_label, 5);
  if (p.eigen()) {
    if (f.jump_first) line(s, "      if (itype.eq.4) go to $l$", {{"l", l}});
    com(s, Style::plain, "   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED");
    // Unlike the jump above, this test is written as a comment for the user to activate.
    line(s, "C      $test$$l$", {{"test", std::string(f.eigen_test)}, {"l", l}});
  } else if (p.steady() && !p.linear) {
    com(s, Style::plain, "   *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED");
    line(s, "C      IF (.NOT.NCON8Z) GO TO $l$", {{"l", l}});
  }
}

void unknown_block(Session& s, int rows) {
  for (std::size_t j = 0; j < s.names.unknowns.size(); ++j) unknown_lines(s, j, rows);
}

void unknown_lines(Session& s, std::size_t j, int rows) {
  // "U  = ", "Ux = ", "Uxx= ": the suffix takes the first two of three columns.
  static constexpr std::string_view kSuffix[] = {"  ", "x ", "xx"};
  // `rows` may be at most 3, the length of kSuffix. For an unknown U at j = 0, row 2 gives "Ux =
  // uu8z(2, 1)".
  for (int row = 1; row <= rows; ++row) {
    line(s.out, "      $n$$suffix$= uu8z($row$,$j$)",
         {{"n", s.names.unknowns[j]},
          {"suffix", std::string(kSuffix[row - 1])},
          {"row", std::to_string(row)},
          {"j", ifmt(static_cast<long long>(j) + 1, 2)}});
  }
}

void integrals(Session& s, const IntegralSet& g) {
  if (g.count == 0) {
    mess(s, Show::program, g.message);
    line(s.out, "C$blanks$$label$1 DEFINED", {{"blanks", std::string(50, ' ')}, {"label", std::string(g.label)}});
    line(s.out, "C     if (kint8z.eq.$key$) yd8z =", {{"key", std::to_string(g.sign)}});
    line(s.out, "C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]");
    return;
  }
  mess(s, Show::both, g.message);
  iadd(s, 3, g.subject);
  for (int i = 1; i <= g.count; ++i) {
    gui(s.out);
    // Integral i is selected by sign * i: boundary integral 2 answers to kint8z = -2.
    vecfun(s, g.label, i, g.count, g.sign * i, "yd8z", Kind::required, "kint8z");
  }
}

std::string coefficient_label(int i, int k, int neqn) {
  if (neqn == 1) return "C";
  // Ten equations or more widen both indices to two columns so that the labels line up: C(1,2)
  // becomes C( 1, 2).
  const int w = neqn <= 9 ? 1 : 2;
  ShortText<16> label;
  label << "C(";
  label.number(i, w) << ",";
  label.number(k, w) << ")";
  return std::string(label.view());
}

void time_coefficients(Session& s, int i, int neqn) {
  gui(s.out);
  for (int k = 1; k <= neqn; ++k) {
    // The selector packs both indices into one negative number, -203 for i = 2 and k = 3; it stays
    // distinct only while k is below 100.
    vecfun(s, coefficient_label(i, k, neqn), 1, 1, -(100 * i + k), "yd8z", Kind::default_zero, "i8z");
  }
}

void rho_row(Session& s, int i, int neqn) {
  gui(s.out);
  com(s.out, Style::plain, "                                             RHO DEFINED");
  if (neqn > 1) {
    inmat(s, "RHO", i, i, 1, neqn, Blank::refused);
  } else {
    invar(s, "RHO", Blank::refused);
  }
}

void empty_routines(Output& s, std::span<const EmptyRoutine> routines) {
  StreamScope to(s, Stream::routines);
  com(s, Style::plain, "   dummy routines");
  for (const EmptyRoutine& r : routines) {
    Routine routine(s, r.heading, {}, Routine::Spacing::close);
    if (!r.value.empty()) text(s, r.value);
  }
}

namespace {

// The data statement starts lun at 0. The example from plot_file_opening tests for that 0 to open
// its files on the first call alone, then sets lun to 46; lud stays 47.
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
  // These lines come last because they end in an executable statement, and Fortran wants the
  // declarations ahead of it.
  print(s.out, kPostprocessorCommons);
}

// The two labels serve the loop over l and the format of the writes, 78753 and 78754 by default.
// The loop leaves in nsave0 the last l whose tout(l) differs from dqsvlx(2).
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
  // Labels run outward from the innermost loop, and the format takes the last. With first_label
  // 100 and two point loops: points 100 and 101, values 102, equations 103, times 104, format 105.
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
  // Closing in rising label order ends the innermost loop first, as nesting requires; the time
  // loop is closed separately below, ahead of the format.
  for (int l = f.first_label; l < times_label; ++l) print(s, "C!$l$    continue", {{"l", label(l)}});
  print(s, R"(
C!$l$ continue
C!$f$ format (e16.8)
)",
        {{"l", label(times_label)}, {"f", format}});
}

}  // namespace talax
