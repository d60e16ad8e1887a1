#include "classes/box/gen2dc.h"

#include "classes/box/box.h"
#include "classes/box/box_output.h"
#include "classes/box/gen2dc_text.h"
#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/empty_routines.h"
#include "steps/plot_file.h"

namespace talax {

namespace {

using namespace gen2dc_text;
using box::Run;

// The quantities of the output grid: three per unknown.
void quantity(Run& r) { box::output_variable(r, msg::gen2dc::kQuantity[r.p.variant()], 3); }

void tabular_output(Run& r) {
  com(r.s.out, Style::plain, "   *******TABULAR OUTPUT");
  quantity(r);
  saved_sets(r.s, r.p);
  section_title(r.s);
  saved_set_loop(r.s.out, kTableCall);
}

void surface_plots(Run& r) {
  com(r.s.out, Style::plain, "   *******SURFACE PLOTS");
  quantity(r);
  saved_sets(r.s, r.p);
  view_angles(r.s);
  box::value_range(r, kRangeHead, msg::kScale);
  section_title(r.s);
  saved_set_loop(r.s.out, kSurfaceCall);
}

void contour_plots(Run& r) {
  com(r.s.out, Style::plain, "   *******CONTOUR PLOTS");
  quantity(r);
  saved_sets(r.s, r.p);
  yes_no_setting(r.s, msg::kDistortion, "NODIST");
  box::value_range(r, kRangeHead, msg::kContourLevels);
  yes_no_setting(r.s, msg::kFillIn, "FILLIN");
  section_title(r.s);
  saved_set_loop(r.s.out, kContourCall);
}

// Arrows whose components are two quantities of the output grid.
void vector_plots(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******VECTOR PLOTS");
  mess(s, Show::both, msg::gen2dc::kVectorComponents[r.p.variant()]);
  iread(s, "IVAR1", 1, 3 * r.neqn());
  iread(s, "IVAR2", 1, 3 * r.neqn());
  print(s.out, kVectorComponents2);
  saved_sets(s, r.p);
  yes_no_setting(s, msg::kDistortion, "NODIST");
  print(s.out, kVectorMagnitudes);
  default_pair(s, msg::kArrowLengths, "VR1MAG", "VR2MAG");
  section_title(s);
  saved_set_loop(r.s.out, kVectorCall);
}

// The variable direction of a one-dimensional plot, the other constant; or
// T, with both constant.
constexpr int kP2[] = {1};
constexpr int kP1[] = {0};
constexpr int kP1P2[] = {0, 1};
constexpr box::LineChoice kLineChoices[] = {
    {"   P1 IS VARIABLE", 1, msg::gen2dc::kAlongP1, false, kP2},
    {"   P2 IS VARIABLE", 2, msg::gen2dc::kAlongP2, false, kP1},
    {"   T IS VARIABLE", 4, msg::gen2dc::kAgainstT, true, kP1P2},
};

void line_plots(Run& r) {
  box::line_plots(r, {.ivar_message = msg::gen2dc::kQuantity,
                      .per = 3,
                      .ivar_parts = true,
                      .choice_message = msg::gen2dc::kSectionChoice,
                      .choices = kLineChoices,
                      .directions = box::kDirections,
                      .range_head = kRangeHead,
                      .call = kSectionCall});
}

// The sections of output and the labels of their loops: one saved-set
// loop, and the loop over the section values for a one-dimensional plot.
constexpr MenuEntry<Run> kMenu[] = {
    {tabular_output, 1}, {surface_plots, 1}, {contour_plots, 1}, {vector_plots, 1}, {line_plots, 2},
};

// Sections of output until the answer 0; with output points of the user's
// own (NP2 = 0) only tables.
void output_menu(Run& r) {
  StreamScope to(r.s.out, Stream::body);
  output_menu(r.s, r, msg::gen2dc::kOutputMenu, kMenu, r.np2 == 0 ? 1 : std::size(kMenu));
}

// axis8z, complete before the menu; the menu; the dummy routines and postpr.
void output_section(Run& r) {
  Session& s = r.s;
  {
    Routine axis8z(s.out, kAxis8zHeading);
    print(s.out, kAxis8zBody);
  }
  output_menu(r);
  StreamScope to(s.out, Stream::routines);
  empty_routines(s.out, box::kDummies);
  // The user's postprocessor, with an example that writes the output points
  // and every saved solution into talax.rdm.
  postprocessor(s, {.heading = kPostprocessorHeading,
                    .declarations = kPostprocessorDimensions,
                    .uout = kPostprocessorUout,
                    .rest = kPlotFileRest,
                    .solutions = SolutionLoops{.first_label = 78757, .values = 3, .points = kPlotFileIndices,
                                               .subscript = "i,j"},
                    .end = kPlotFileEnd});
}

// The two-dimensional row, part by part of the program.
constexpr box::Box kTwoD{
    .dims = 2,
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

void gen2dc(Session& s) { box::generate(s, kTwoD); }

}  // namespace talax
