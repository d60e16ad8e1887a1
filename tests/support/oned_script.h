// Scripted one-dimensional dialogues for the tests of both 1D classes: the
// answers of each step in a list of its own, in the order the dialogue asks
// them, and helpers that cut routines and message boxes out of main.f.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/names.h"
#include "tests/support/harness.h"
#include "tests/support/identifiers.h"

namespace talax::testing {

using Answers = std::vector<std::string>;

// The defaults describe a steady-state linear problem in one unknown U on
// three grid lines, five output intervals and no output sections. A test
// changes the steps it is about; answers to pauses belong to the step that
// pauses.
struct OneDScript {
  int method = 2;  // 1 Galerkin, 2 collocation
  Answers precision{"y"};
  Answers nprob{""};
  Answers globals{""};
  Answers block_level{"n"};
  Answers grid{"3", "0.0", "", "1.0"};
  Answers degree{"2"};        // Galerkin only
  Answers problem{"1", "y"};  // the type, then the problem-type block
  Answers neqn{"1"};
  Answers names{"U"};
  Answers symmetry{"n"};  // Galerkin only
  Answers fdiff{};        // nonlinear problems only
  Answers integrals{"0", "0"};
  Answers deltas{"n"};               // Galerkin, not for eigenvalue problems
  Answers equations{"n", "-Uxx+1"};  // the block offer, coefficients, derivatives
  Answers initial{};                 // initial values and the restart questions
  Answers periodicity{"0"};          // collocation only
  Answers endpoints{"y", "y"};       // Galerkin only: FIXL, FIXR
  Answers boundary{"U", "U-1"};      // gb8z; for Galerkin fb8z, then gb8z
  Answers output_modifier{"", ""};
  Answers output_grid{"5", "", ""};
  Answers saved{};  // NSAVE, time-dependent problems only
  Answers output{"0"};
  Answers final_block{"n"};
  Answers table_functions{"n"};

  Answers answers() const {
    Answers out{"n", "1", std::to_string(method)};
    const bool galerkin = method == 1;
    auto add = [&out](const Answers& a) { out.insert(out.end(), a.begin(), a.end()); };
    for (const Answers* step : {&precision, &nprob, &globals, &block_level, &grid}) add(*step);
    if (galerkin) add(degree);
    for (const Answers* step : {&problem, &neqn, &names}) add(*step);
    if (galerkin) add(symmetry);
    for (const Answers* step : {&fdiff, &integrals}) add(*step);
    if (galerkin) add(deltas);
    for (const Answers* step : {&equations, &initial}) add(*step);
    add(galerkin ? endpoints : periodicity);
    for (const Answers* step :
         {&boundary, &output_modifier, &output_grid, &saved, &output, &final_block, &table_functions}) {
      add(*step);
    }
    return out;
  }
  std::string terminal() const { return script(answers()); }
};

// The Galerkin defaults: F = 0 and A = Ux, both ends fixed with U = 0 at
// the left and U = 1 at the right.
inline OneDScript galerkin_script() {
  OneDScript d;
  d.method = 1;
  d.equations = {"n", "", "Ux"};
  d.boundary = {"0", "1"};
  return d;
}

// The lines of main.f with trailing blanks removed, from the first line
// that holds `heading` from column 7 to the next "end" statement.
inline std::vector<std::string> unit_lines(const std::string& mainf, std::string_view heading) {
  const auto lines = trimmed_lines(mainf);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "      " + std::string(heading)) continue;
    for (std::size_t k = i; k < lines.size(); ++k) {
      out.push_back(lines[k]);
      if (lines[k] == "      end") return out;
    }
  }
  return out;
}

// Expected lines with their trailing blanks removed, as trimmed_lines gives.
inline std::vector<std::string> trimmed(std::vector<std::string> lines) {
  for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  return lines;
}

// The comment box of catalogue message n of the fixture catalogue.
inline std::vector<std::string> box(int n) {
  const std::string rule = "C" + std::string(78, '#');
  std::string text = "MESSAGE " + std::to_string(n);
  text.resize(72, ' ');
  return {rule, "C     " + text + "#", rule};
}

// Lines joined into one list, for expected blocks built of pieces.
inline std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Lines as one text, one line each.
inline std::string cat_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

inline int occurrences(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

inline const std::string kCommentedOut = "C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]";

// The marker comment of a coefficient or boundary function.
inline std::string defined(const std::string& label) {
  return "C" + std::string(50, ' ') + label + " DEFINED";
}

// The prompt of an element whose RETURN keeps the default: the label in 21
// columns.
inline std::string element_prompt(std::string label) {
  label.resize(21, ' ');
  return "  " + label + "   (Press [RETURN] to default)";
}

// Runs the dialogue; every run must end normally and its main.f compile.
inline Outcome generate(const OneDScript& d) {
  Outcome o = run(d.terminal());
  EXPECT_EQ(o.status, 0) << o.diag << o.screen.substr(o.screen.size() > 2000 ? o.screen.size() - 2000 : 0);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  return o;
}

// The banner, the class title, the precision question, the implicit
// statement and neqnmx.
inline std::vector<std::string> expected_opening(const std::string& title) {
  return cat({{"C     **************************", "C     * TALAX 9.6 MAIN PROGRAM *",
               "C     **************************", "C     " + title},
              box(7),
              {"      implicit double precision (a-h,o-z)", "      parameter (neqnmx=  99)"}});
}

// The box and the PARAMETER statement of NXGRID = 3.
inline std::vector<std::string> expected_grid_size() {
  return {"C" + std::string(78, '#'), "C     NXGRID = number of X-grid lines" + std::string(41, ' ') + "#",
          "C" + std::string(78, '#'), "      PARAMETER (NXGRID = 3)"};
}

// The declarations between the class's dimension and logical statements.
inline std::vector<std::string> expected_declarations() {
  return {"C      dimension xres8z(nxp8z),ures8z(neqn,nxp8z)", "      allocatable iwrk8z(:),rwrk8z(:)",
          "C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)", "      character*40 title"};
}

// The problem loop, the box of the global parameters (none given) and the
// x-grid from 0.0 to 1.0 in three lines.
inline std::vector<std::string> expected_loop_and_grid(int globals_message, int grid_message) {
  return cat({box(8),
              {"      NPROB = 1", "      do 78755 iprob=1,nprob"},
              box(globals_message),
              box(grid_message),
              {"      call dqsvwx(xgrid,nxgrid,0)", "C        XGRID DEFINED", "      XGRID(1) =",
               "     & 0.0", "      XGRID(NXGRID) =", "     & 1.0", "      call dqsvwx(xgrid,nxgrid,1)"}});
}

// The head from the number of equations to its end, for one equation, five
// output intervals and one saved solution.
inline std::vector<std::string> expected_head_sizes() {
  return cat(
      {box(25),
       {"      PARAMETER (NEQN = 1)", "C        DIMENSIONS OF WORK ARRAYS",
        "C        SET TO 1 FOR AUTOMATIC ALLOCATION", "      PARAMETER (IRWK8Z=           1)",
        "      PARAMETER (IIWK8Z=           1)", "      PARAMETER (NXP8Z=1001,KDEG8Z=1)"},
       box(115),
       {"      PARAMETER (NX =          5)", "      PARAMETER (NSAVE = 1)", "      common/parm8z/ pi"}});
}

// The library COMMON blocks of the main program with the class's own block
// after the tolerances or after the restart work area, and the first
// assignments.
inline std::vector<std::string> expected_commons(const std::string& after_tolerances,
                                                 const std::string& after_work) {
  std::vector<std::string> out = {"      common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)",
                                  "      common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx",
                                  "      common/dqsv16/ p8z,evr8z(50),evi8z(50)",
                                  "      common/dqsv19/ toler(neqnmx),adapt"};
  if (!after_tolerances.empty()) out.push_back(after_tolerances);
  out.insert(out.end(), {"      common/dqsv30/ econ8z,ncon8z", "      common/dqsv42/ nxa8z,kd8z",
                         "      common/dqsv43/ work8z(nxp8z+3)"});
  if (!after_work.empty()) out.push_back(after_work);
  out.insert(out.end(),
             {"      common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z",
              "      common/dqsv62/ amin8z(2*neqnmx),amax8z(2*neqnmx)",
              "      common/dqsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)", "      pi = 4.0*atan(1.d0)",
              "      nxa8z = nxp8z", "      nx18z = nx+1", "      kd8z = kdeg8z"});
  return out;
}

// The output points spaced evenly between the default XA and XB, and the
// one saved solution of a steady-state problem.
inline std::vector<std::string> expected_even_points() {
  return cat({box(117),
              {"C        defaults for xa,xb", "      xa = xgrid(1)", "      xb = xgrid(nxgrid)",
               "C        DEFINE XA,XB IMMEDIATELY BELOW:", "      call dqsvx1(nx,xa,xb,hx8z,xout8z,npts8z)",
               "C        SOLUTION SAVED EVERY NOUT ITERATIONS", "      NOUT = NSTEPS"}});
}

// The class's workspace sizing call and the lines up to its solver call.
inline std::vector<std::string> expected_workspace(const std::string& sizing) {
  return {sizing,
          "      if (iiwk8z.gt.1) ii8z = iiwk8z",
          "      if (irwk8z.gt.1) ir8z = irwk8z",
          "C        *******allocate workspace",
          "      allocate (iwrk8z(ii8z),rwrk8z(ir8z))",
          "C        *******DRAW GRID POINTS?",
          "      PLOT = .TRUE.",
          "C        *******call pde solver"};
}

// The main program from its deallocation of the workspace to its end, when
// no convergence test and no output section stands between.
inline std::vector<std::string> expected_main_program_end() {
  return {"      deallocate (iwrk8z,rwrk8z)",
          "C        *******read from restart file to array ures8z",
          "C      call dqsvr1(1,xres8z,nxp8z,ures8z,neqn)",
          "C        *******write array ures8z back to restart file",
          "C      call dqsvr1(2,xres8z,nxp8z,ures8z,neqn)",
          "C        *******call user-written postprocessor",
          "      call postpr(tout8z,nsave,xout8z,nx,uout,neqn)",
          "78755 continue",
          "      call endgks",
          "      stop",
          "      end"};
}

// The dummy routines xy8z and dis8z, which both classes write.
inline std::vector<std::string> expected_region_dummies() {
  return {"      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)",
          "      implicit double precision (a-h,o-z)",
          "      return",
          "      end",
          "      subroutine dis8z(x,y,ktri,triden,shape)",
          "      implicit double precision (a-h,o-z)",
          "      return",
          "      end"};
}

// The postprocessor from the two blank lines before it to its return on
// all processes but the first.
inline std::vector<std::string> expected_postprocessor_head() {
  return {"",
          "",
          "      subroutine postpr(tout,nsave,xout,nx,uout,neqn)",
          "      implicit double precision (a-h,o-z)",
          "      dimension xout(0:nx),tout(0:nsave)",
          "      dimension uout(0:nx,2,neqn,0:nsave)",
          "      common/parm8z/ pi",
          "      common /dqsv27/ itask,npes,icomm",
          "      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z",
          "      data lun,lud/0,47/",
          "      if (itask.gt.0) return"};
}

// The postprocessor's example after the class's two lines on UOUT, up to
// the class's call that writes talax.m.
inline std::vector<std::string> expected_plot_files() {
  return {"C       (possibly as modified by UPRINT,..)",
          "C       at the point XOUT(I)",
          "C       at time/iteration TOUT(L).",
          "C       ******* ADD POSTPROCESSING CODE HERE:",
          "C       IN THE EXAMPLE BELOW, MATLAB PLOTFILES talax.m,",
          "C      talax.rdm CREATED (REMOVE C! COMMENTS TO ACTIVATE)",
          "C!      if (lun.eq.0) then",
          "C!         lun = 46",
          "C!         open (lun,file='talax.m')",
          "C!         open (lud,file='talax.rdm')",
          "C!         write (lun,*) 'fid = fopen(''talax.rdm'');'",
          "C!      endif",
          "C!      do 78753 l=0,nsave",
          "C!         if (tout(l).ne.dqsvlx(2)) nsave0 = l",
          "C!78753 continue",
          "C!      write (lud,78754) nsave0",
          "C!      write (lud,78754) neqn",
          "C!      write (lud,78754) nx",
          "C!78754 format (i8)",
          "C!      do 78755 i=0,nx",
          "C!         write (lud,78760) xout(i)",
          "C!78755 continue",
          "C!      do 78759 l=0,nsave0",
          "C!         write (lud,78760) tout(l)",
          "C!         do 78758 ieq=1,neqn",
          "C!         do 78757 ider=1,2",
          "C!         do 78756 i=0,nx",
          "C!            write (lud,78760) uout(i,ider,ieq,l)",
          "C!78756    continue",
          "C!78757    continue",
          "C!78758    continue",
          "C!78759 continue",
          "C!78760 format (e16.8)",
          "C       ******* WRITE talax.m"};
}

// The last lines of main.f, trimmed, as many as `expected` holds.
inline std::vector<std::string> last_lines(const std::string& mainf, std::size_t n) {
  const auto lines = trimmed_lines(mainf);
  if (lines.size() < n) return lines;
  return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(n), lines.end());
}

// The terminal of a replay of a run's echo.out: "#" hands the answers to
// talax.in, and the pauses still read the terminal.
inline std::string replay_terminal(int pauses) { return "#\n" + std::string(pauses, '\n'); }

// Runs the dialogue with the binary, then again with its echo.out as
// talax.in and only the answers to the pauses typed: both runs must write
// the same main.f and the same log.
inline void expect_replay_reproduces(const OneDScript& d, int pauses) {
  const Outcome first = run_binary(d.terminal());
  ASSERT_EQ(first.status, 0) << first.diag;
  EXPECT_EQ(fortran_problems(first.mainf), "");
  const Outcome again = run_binary(replay_terminal(pauses), first.echo);
  ASSERT_EQ(again.status, 0) << again.diag;
  EXPECT_EQ(again.mainf, first.mainf);
  EXPECT_EQ(again.echo, first.echo);
}

// Every name in the units that carry the global parameters is one the class
// keeps for itself, but the user's own names.
inline void expect_names_kept(const std::string& mainf, std::span<const std::string_view> kept,
                              const std::set<std::string>& users) {
  for (const ProgramUnit& u : program_units(mainf)) {
    if (!u.carries_parm8z) continue;
    for (const std::string& name : u.names) {
      if (users.count(name)) continue;
      EXPECT_TRUE(among_names(kept, name)) << name << " in " << (u.heading.empty() ? "main" : u.heading);
    }
  }
}

}  // namespace talax::testing
