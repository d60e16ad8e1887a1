#include "classes/box/gen3d.h"

#include <string>

#include "classes/box/box.h"
#include "classes/box/box_output.h"
#include "classes/box/gen3d_text.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/library.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/empty_routines.h"
#include "steps/plot_file.h"

namespace talax {

namespace {

using namespace gen3d_text;
using box::Run;

// The width is that of the Fortran field: 5 for statement labels, 4 for the plot number ical8z.
// Output3d::writable keeps both numbers within these widths.
std::string num(int n, int w) { return ifmt(n, w); }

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
    const box::SectionDirection& d = box::kDirections[ics - 1];  // NP1VALS, P1CROSS ...
    const int count = iread(s, d.count, 1, 100);
    invec(s, d.values, 1, count, Blank::refused);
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
    print(s.out, kAxisBounds);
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
    saved_set_loop(s.out, kTableCall);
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
    saved_set_loop(s.out, kContourSurfaceCall);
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
    section_loops(sec.ics, kSurfaceCall);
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
    section_loops(sec.ics, kContourCall);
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
    print(s.out, kVectorComponents3);
    saved_sets(s, r.p);
    yes_no_setting(s, msg::kDistortion, "NODIST");
    print(s.out, kVectorMagnitudes);
    default_pair(s, msg::kArrowLengths, "VR1MAG", "VR2MAG");
    print(s.out, kUnderArrowRange);
    default_pair(s, msg::gen3d::kUnderArrows, "VR3MIN", "VR3MAX");
    section_title(s);
    section_loops(sec.ics, kVectorCall);
  }

  void line_plots() {
    box::line_plots(r, {.ivar_message = msg::gen3d::kQuantity,
                        .per = 4,
                        .ivar_parts = false,
                        .choice_message = msg::gen3d::kLineChoice,
                        .choices = kLineChoices,
                        .directions = box::kDirections,
                        .range_head = kRangeHead,
                        .call = kSectionCall});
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

// axis8z, the output menu, the dummy routines and postpr.
void output_section(Run& r) {
  Session& s = r.s;
  {
    // The menu adds the user's axis quantities to axis8z.
    Routine axis8z(s.out, kAxis8zHeading);
    parm8z(s);
    print(s.out, kAxis8zBody);
    StreamScope to(s.out, Stream::body);
    Output3d out{r};
    out.menu();
  }
  StreamScope to(s.out, Stream::routines);
  empty_routines(s.out, box::kDummies);
  // The user's postprocessor, with an example that writes the grid points,
  // the output points and every saved set into talax.rdm.
  postprocessor(s, {.heading = kPostprocessorHeading,
                    .declarations = kPostprocessorDimensions,
                    .uout = kPostprocessorUout,
                    .file_label = kPlotFileLabel,
                    .rest = kPlotFileRest,
                    .solutions = SolutionLoops{.first_label = 78758, .values = 4, .points = kPlotFileIndices,
                                               .subscript = "i,j,k"},
                    .end = kPlotFileEnd});
}

// The three-dimensional row, part by part of the program.
constexpr box::Box kGen3d{
    .dims = 3,
    .main = kMain,
    .names = kNames,
    .tran8z = kTran8z,
    .grids = kGrids,
    .point = kAtPoint,
    .pdes8z = kPdes8z,
    .u8z = kU8z,
    .gb8z = kGb8z,
    .pmod8z = kPmod8z,
    .work = kWorkArrays,
    .output_grid = kOutputGrid,
    .solver = kSolver,
    .output = output_section,
    .functions = kTableFunctions,
};

}  // namespace

void gen3d(Session& s) { box::generate(s, kGen3d); }

}  // namespace talax
