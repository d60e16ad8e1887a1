#include "classes/box/gen3d.h"

#include <string>

#include "classes/box/box.h"
#include "classes/box/box_names.h"
#include "classes/box/gen3d_text.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/library.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/steps.h"

namespace talax {

namespace {

using namespace gen3d_text;
using box::Run;

std::string num(int n, int w) { return ifmt(n, w); }

// The bounds of quantity IVAR, before its range is asked.
constexpr std::string_view kRangeHead = R"(
C
      alow = amin8z(ivar)
      ahigh = amax8z(ivar)
)";

// The variable direction of a one-dimensional plot, the others constant.
constexpr int kP2P3[] = {1, 2};
constexpr int kP1P3[] = {0, 2};
constexpr int kP1P2[] = {0, 1};
constexpr int kP1P2P3[] = {0, 1, 2};
constexpr box::LineChoice kLineChoices[] = {
    {"   P1 IS VARIABLE", 1, msg::gen3d::kLineValues.choice(1), false, kP2P3},
    {"   P2 IS VARIABLE", 2, msg::gen3d::kLineValues.choice(2), false, kP1P3},
    {"   P3 IS VARIABLE", 3, msg::gen3d::kLineValues.choice(3), false, kP1P2},
    {"   T IS VARIABLE", 4, msg::gen3d::kLineValues.choice(4), true, kP1P2P3},
};

// The output section of the three-dimensional program: sections of constant
// P1, P2 or P3 for the cross-section plots, which the user's axis
// quantities of axis8z may label.
struct Output3d {
  Run& r;
  int ical = 0;  // cross-section contour and vector plots written so far

  Session& s() { return r.s; }

  void ivar() { box::output_variable(r, msg::gen3d::kQuantity[r.p.variant()], 4); }

  void range(MessageId message) { box::value_range(r, kRangeHead, message); }

  // The direction of constant sections and their values; returns ics and
  // ITPLOT (0 when not asked).
  struct Section {
    int ics;
    int itplot;
  };
  Section section(bool itplot) {
    Session& s = this->s();
    mess(s, Show::screen, msg::gen3d::kSectionChoice);
    const int ics = iread(s, " ", 1, 3);
    const std::string p = "P" + std::to_string(ics);
    com(s.out, Style::plain, "   $p$ = CONSTANT CROSS-SECTIONS", {{"p", p}});
    text(s.out, "ics8z = $k$", {{"k", std::to_string(ics)}});
    mess(s, Show::both, msg::gen3d::kSectionValues.choice(ics));
    gui(s.out);
    const int count = iread(s, "N" + p + "VALS", 1, 100);
    invec(s, p + "CROSS", 1, count, Blank::refused);
    int plot = 0;
    if (itplot) {
      mess(s, Show::both, msg::gen3d::kPlotAxes.choice(ics));
      plot = iread(s, "ITPLOT", -1, 2);
    }
    return {ics, plot};
  }

  // The plot's number, and with ITPLOT = 2 the user's axis quantities A1,
  // A2 of its sections in axis8z and their bounds.
  void axis(const Section& sec) {
    Session& s = this->s();
    ++ical;
    line(s.out, "      ical8z = $n$", {{"n", num(ical, 4)}});
    if (sec.itplot == 2) {
      {
        StreamScope to(s.out, Stream::routines);
        line(s.out, "                if (ical8z.eq.$n$) then", {{"n", num(ical, 4)}});
        mess(s, Show::both, msg::gen3d::kAxisQuantities.choice(sec.ics));
        iadd(s, 3, "A1 and A2");
        for (int i = 1; i <= 2; ++i) {
          gui(s.out);
          vecfun(s, "A", i, 2, i, "axis8z", Kind::required, "i8z");
        }
        text(s.out, "          endif");
      }
      mess(s, Show::both, msg::gen3d::kAxisLimits);
    }
    print(s.out, R"(
      A1MIN = 0.0
      A1MAX = 0.0
      A2MIN = 0.0
      A2MAX = 0.0
)");
    if (sec.itplot == 2) {
      for (std::string_view name : {"A1MIN", "A1MAX", "A2MIN", "A2MAX"}) invar(s, name, Blank::keeps_default);
    }
  }

  // The saved sets outside, the sections inside, the plot's call.
  void section_loops(int ics, std::string_view call) {
    const int lp = state(s().out);
    const int lq = state(s().out);
    saved_set_do(s().out, lq);
    const box::SectionDirection& d = box::kDirections[ics - 1];
    loop_do(s().out, lp, d.loop);
    text(s().out, d.index);
    text(s().out, call);
    loop_end(s().out, lp);
    loop_end(s().out, lq);
  }

  void table() {
    Session& s = this->s();
    com(s.out, Style::plain, "   *******TABULAR OUTPUT");
    ivar();
    saved_sets(s, r.p);
    section_title(s);
    saved_set_loop(
        s.out, "call dqsvdx(p1out8z,p2out8z,p3out8z,uout(0,0,0,ivara8z,ivarb8z,is8z),npts8z,title,tout8z(is8z))");
  }

  void contour_surface() {
    Session& s = this->s();
    com(s.out, Style::plain, "   *******CONTOUR SURFACE PLOT");
    ivar();
    saved_sets(s, r.p);
    view_angles(s);
    mess(s, Show::both, msg::gen3d::kContourCount);
    text(s.out, "NC = 4");
    invar(s, "NC", Blank::keeps_default);
    yes_no_setting(s, msg::gen3d::kSolid, "SOLID");
    range(msg::gen3d::kSurfaceLevels);
    section_title(s);
    saved_set_loop(s.out,
                   "call dqsvax(uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,vlon,"
                   "vlat,title,nc,umin,umax,solid,tout8z(is8z))");
  }

  void section_surfaces() {
    Session& s = this->s();
    com(s.out, Style::plain, "   *******CROSS-SECTION SURFACE PLOTS");
    ivar();
    const Section sec = section(false);
    saved_sets(s, r.p);
    view_angles(s);
    range(msg::kScale);
    section_title(s);
    section_loops(sec.ics,
                  "call dqsvlo(p1out8z,p2out8z,p3out8z,uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,ics8z,ix8z,"
                  "jy8z,kz8z,title,vlon,vlat,umin,umax,tout8z(is8z))");
  }

  void section_contours() {
    Session& s = this->s();
    com(s.out, Style::plain, "   *******CROSS-SECTION CONTOUR PLOTS");
    ivar();
    const Section sec = section(true);
    axis(sec);
    saved_sets(s, r.p);
    yes_no_setting(s, msg::kDistortion, "NODIST");
    range(msg::kContourLevels);
    yes_no_setting(s, msg::kFillIn, "FILLIN");
    section_title(s);
    section_loops(sec.ics,
                  "call dqsvln(uout(0,0,0,ivara8z,ivarb8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,ics8z,ix8z,"
                  "jy8z,kz8z,title,umin,umax,nodist,fillin,tout8z(is8z),a1min,a1max,a2min,a2max,itplot,ical8z)");
  }

  void section_vectors() {
    Session& s = this->s();
    // A vector plot marks none of its answers, not even the sections and
    // the axis quantities that the other section plots mark.
    const Unmarked unmarked(s.out);
    com(s.out, Style::plain, "   *******CROSS-SECTION VECTOR PLOTS");
    const Section sec = section(true);
    axis(sec);
    mess(s, Show::both, msg::gen3d::kVectorComponents[r.p.variant()]);
    for (std::string_view name : {"IVAR1", "IVAR2", "IVAR3"}) iread(s, name, 1, 4 * r.neqn());
    print(s.out, R"(
      ivar1a8z = mod(ivar1-1,4)+1
      ivar1b8z = (ivar1-1)/4+1
      ivar2a8z = mod(ivar2-1,4)+1
      ivar2b8z = (ivar2-1)/4+1
      ivar3a8z = mod(ivar3-1,4)+1
      ivar3b8z = (ivar3-1)/4+1
)");
    saved_sets(s, r.p);
    yes_no_setting(s, msg::kDistortion, "NODIST");
    print(s.out, R"(
C
      a1mag = max(abs(amin8z(ivar1)),abs(amax8z(ivar1)))
      a2mag = max(abs(amin8z(ivar2)),abs(amax8z(ivar2)))
)");
    default_pair(s, msg::kArrowLengths, "VR1MAG", "VR2MAG");
    print(s.out, R"(
C
      a3low = amin8z(ivar3)
      a3high = amax8z(ivar3)
)");
    default_pair(s, msg::gen3d::kUnderArrows, "VR3MIN", "VR3MAX");
    section_title(s);
    section_loops(sec.ics,
                  "call dqsvlq(uout(0,0,0,ivar1a8z,ivar1b8z,is8z),uout(0,0,0,ivar2a8z,ivar2b8z,is8z),uout(0,0,0,"
                  "ivar3a8z,ivar3b8z,is8z),np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,ics8z,ix8z,jy8z,kz8z,title,vr1mag,"
                  "vr2mag,vr3min,vr3max,nodist,tout8z(is8z),a1min,a1max,a2min,a2max,itplot,ical8z)");
  }

  void line_plots() {
    box::line_plots(r, {.ivar_message = msg::gen3d::kQuantity,
                        .per = 4,
                        .ivar_parts = false,
                        .choice_message = msg::gen3d::kLineChoice,
                        .choices = kLineChoices,
                        .directions = box::kDirections,
                        .range_head = kRangeHead,
                        .call = "call dqsvpx(ics8z,ivar,tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,np3,uout,"
                                "neqn,title,umin,umax,ix8z,jy8z,kz8z,is8z)"});
  }

  // Whether a cross-section contour or vector plot can still be numbered:
  // ical8z has 4 columns.
  bool numbered() const { return ical < 9999; }

  void menu();
};

constexpr const char* kNoNumber = "the cross-section plots are numbered in 4 columns, and 9999 is taken";

// The sections of output and the labels of their loops: the saved-set loop
// and one loop for each section direction.
constexpr MenuEntry<Output3d> kMenu[] = {
    {[](Output3d& o) { o.table(); }, 1},
    {[](Output3d& o) { o.contour_surface(); }, 1},
    {[](Output3d& o) { o.section_surfaces(); }, 2},
    {[](Output3d& o) { o.section_contours(); }, 2, [](const Output3d& o) { return o.numbered(); }, kNoNumber},
    {[](Output3d& o) { o.section_vectors(); }, 2, [](const Output3d& o) { return o.numbered(); }, kNoNumber},
    {[](Output3d& o) { o.line_plots(); }, 3},
};

void Output3d::menu() {
  output_menu(s(), *this, msg::gen3d::kOutputMenu, kMenu, r.np2 == 0 ? 1 : std::size(kMenu));
}

// The user's postprocessor, with an example that writes the grid points,
// the output points and every saved set into talax.rdm.
void postprocessor(Session& s) {
  Routine postpr(s.out,
                 "subroutine postpr(tout,nsave,p1out,p2out,p3out,np1,np2,np3,uout,neqn,p1grid,p2grid,p3grid,"
                 "np1grid,np2grid,np3grid)");
  postprocessor_declarations(s, kPostprocessorDimensions);
  print(s.out, R"(
C     UOUT(I,J,K,IDER,IEQ,L) = U_IEQ,  if IDER=1
C                              Ux_IEQ, if IDER=2
C                              Uy_IEQ, if IDER=3
C                              Uz_IEQ, if IDER=4
C       (possibly as modified by UPRINT,..)
C       at the point (P1OUT(I,J,K) , P2OUT(I,J,K) , P3OUT(I,J,K))
C       at time/iteration TOUT(L).
)");
  plot_file_opening(s.out, 78750);
  print(s.out, R"(
C!      write (lud,78751) np1grid
C!      write (lud,78751) np2grid
C!      write (lud,78751) np3grid
C!      write (lud,78751) np1
C!      write (lud,78751) np2
C!      write (lud,78751) np3
C!78751 format (i8)
C!      do 78754 i=1,np1grid
C!      do 78753 j=1,np2grid
C!      do 78752 k=1,np3grid
C!         p1 = p1grid(i)
C!         p2 = p2grid(j)
C!         p3 = p3grid(k)
C!         call dqsvcd(p1,p2,p3)
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)
C!         write(lud,78764) x,y,z
C!78752 continue
C!78753 continue
C!78754 continue
C!      do 78757 i=0,np1
C!      do 78756 j=0,np2
C!      do 78755 k=0,np3
C!         p1 = p1out(i,j,k)
C!         p2 = p2out(i,j,k)
C!         p3 = p3out(i,j,k)
C!         call dqsvcd(p1,p2,p3)
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)
C!         write(lud,78764) p1,p2,p3,x,y,z
C!78755 continue
C!78756 continue
C!78757 continue
C!            if (itype.ne.4) then
)");
  static constexpr std::string_view kIndices[] = {"i=0,np1", "j=0,np2", "k=0,np3"};
  plot_file_solutions(s.out, {.first_label = 78758, .values = 4, .points = kIndices, .subscript = "i,j,k"});
  print(s.out, R"(
C!            endif
C       ******* WRITE talax.m 
C!      call mqsv3d(itype,lun)
)");
}

// axis8z, the output menu, the dummy routines and postpr.
void output_section(Run& r) {
  Session& s = r.s;
  {
    // The menu adds the user's axis quantities to axis8z.
    Routine axis8z(s.out, "function axis8z(i8z,p1,p2,p3,ical8z)");
    parm8z(s);
    print(s.out, R"(
      call dqsvcd(p1,p2,p3)
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)
      axis8z = 0.0
)");
    StreamScope to(s.out, Stream::body);
    Output3d out{r};
    out.menu();
  }
  StreamScope to(s.out, Stream::routines);
  empty_routines(s.out, box::kDummies);
  postprocessor(s);
}

constexpr box::Box kGen3d{
    .dims = 3,
    .title = kTitle,
    .dimensions = kDimensions,
    .output_common = kOutputCommon,
    .msg = kMessages,
    .names = kNames,
    .global_counts = kGlobalCounts,
    .unknown_counts = kUnknownCounts,
    .program_names = box_names::kGen3dProgram,
    .routine_names = box_names::kGen3dRoutines,
    .suffixes = box_names::kGen3dSuffixes,
    .function_names = box_names::kGen3dFunction,
    .tran8z_heading = kTran8zHeading,
    .tran8z_common = kTran8zCommon,
    .refused_itrans = {},
    .full_map = kFullMap,
    .full_map_subject = "X,Y,Z,X1,...",
    .map_only = kMapOnly,
    .map_only_subject = "X,Y,Z",
    .tran8z_tail = "",
    .grids_after = "",
    .pdes_heading = kPdesHeading,
    .pdes_commons = kPdesCommons,
    .after_parm8z = "",
    .copies = kCopies,
    .point_call = kPointCall,
    .normal_call = kNormalCall,
    .derivatives_call = kDerivativesCall,
    .normal_line = kNormalLine,
    .f_partials = kFPartials,
    .u8z_heading = kU8zHeading,
    .u8z_point = kU8zPoint,
    .periodic = kPeriodic,
    .refused_iperdc = {},
    .gb_heading = kGbHeading,
    .gb_commons = kGbCommons,
    .gb_after = "",
    .gb_derivatives_call = kGbDerivativesCall,
    .g_partials = kGPartials,
    .pmod_heading = kPmodHeading,
    .pmod_commons = kPmodCommons,
    .pmod_prints = kPmodPrints,
    .pmod_comment = kPmodComment,
    .replaced = kReplaced,
    .work_head = "",
    .restart_sizes = kRestartSizes,
    .output_defaults = kOutputDefaults,
    .bounds = kBounds,
    .output_call = kOutputCall,
    .output_points_after = "",
    .solver_call = kSolverCall,
    .convergence = kConvergence,
    .postprocessor_call = kPostprocessorCall,
    .output = output_section,
    .function_args = kFunctionArgs,
    .function_value = kFunctionValue,
    .nwork_min = kNworkMin,
};

}  // namespace

void gen3d(Session& s) { box::generate(s, kGen3d); }

}  // namespace talax
