// What the two one-dimensional classes refuse so that main.f still
// compiles: an NSAVE for which the output COMMON block
// uout(0:nx,2,neqn,0:nsave) could not be declared, and an output section
// whose statement label would pass 99999. The answer just inside each limit
// is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/oned_script.h"

namespace talax::testing {
namespace {

// A linear time-dependent problem in one unknown U, ten steps, in either
// class (1 Galerkin, 2 collocation).
OneDScript time_dependent(int method) {
  OneDScript d = method == 1 ? galerkin_script() : OneDScript{};
  d.problem = {"2", "", "1.0", "y", "n", "y", "10", "n"};
  d.equations = method == 1 ? Answers{"n", "", "", "Ux"} : Answers{"n", "", "Uxx"};
  d.initial = method == 1 ? Answers{"sin(pi*x)", "n"} : Answers{"sin(pi*x)", "n", "n"};
  d.saved = {"4"};
  return d;
}

OneDScript single_precision(OneDScript d) {
  d.precision = {"n"};
  return d;
}

// The collocation class with two unknowns U and V.
OneDScript two_unknowns() {
  OneDScript d = time_dependent(2);
  d.neqn = {"2"};
  d.names = {"U", "V"};
  d.equations = {"n", "1", "", "Uxx+V", "", "2", "Vxx"};
  d.initial = {"", "", "n", "n"};
  d.boundary = {"U", "V", "Ux", "Vx"};
  d.output_modifier = {"", "", "", ""};
  return d;
}

// ---------------------------------------------------------------------------
// The saved solutions.

struct SavedSetsCase {
  const char* name;
  OneDScript script;
  Answers output_grid;  // NX, then the bounds or the user's block
  Answers nsave;        // the refused answers, then the one taken
  std::string parameter;
};

void PrintTo(const SavedSetsCase& c, std::ostream* os) { *os << c.name; }

class OneDSavedSets : public ::testing::TestWithParam<SavedSetsCase> {};

// uout holds 2 values of each unknown at |NX| + 1 points for NSAVE + 1 saved
// sets, 8 or 4 bytes each; 2^62 bytes is the most that is declared. NX
// alone never comes near it.
TEST_P(OneDSavedSets, AnNsaveWhoseOutputArrayIsTooLargeIsAskedAgain) {
  const SavedSetsCase& c = GetParam();
  OneDScript d = c.script;
  d.output_grid = c.output_grid;
  d.saved = c.nsave;
  const Outcome o = generate(d);  // ends normally and compiles
  const int refused = static_cast<int>(c.nsave.size()) - 1;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), refused);
  EXPECT_EQ(count_of(prescribed(o.screen), "|---- Illegal input\n  NSAVE =\n|---- Enter an integer value"), refused);
  EXPECT_TRUE(has_lines(o.mainf, {c.parameter}));
}

INSTANTIATE_TEST_SUITE_P(
    OneD, OneDSavedSets,
    ::testing::Values(
        // 2^31 points, 16 bytes a point: 2^27 sets.
        SavedSetsCase{"CollocationDouble", time_dependent(2), {"2147483647", "", ""},
                      {"2147483647", "134217728", "134217727"}, "      PARAMETER (NSAVE = 134217727)"},
        // Two unknowns: half as many.
        SavedSetsCase{"CollocationTwoUnknowns", two_unknowns(), {"2147483647", "", ""},
                      {"67108864", "67108863"}, "      PARAMETER (NSAVE = 67108863)"},
        // 2^29 points of the user's own, 8 bytes a point: 2^30 sets.
        SavedSetsCase{"GalerkinSingleUserPoints", single_precision(time_dependent(1)), {"-536870911", ""},
                      {"1073741824", "1073741823"}, "      PARAMETER (NSAVE = 1073741823)"},
        // Far below the limit nothing is refused.
        SavedSetsCase{"GalerkinDouble", time_dependent(1), {"2147483647", "", ""}, {"1000"},
                      "      PARAMETER (NSAVE = 1000)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The output menu.

struct LabelCase {
  const char* name;
  OneDScript script;
  Answers filler;  // one section of one label, repeated 21243 times
  Answers last;    // one section more: it takes 99999
  Answers then;    // two refused choices, then what is still open
  std::string menu_range;
  int tables, line_plots, surfaces;  // the sections written
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class OneDOutputMenu : public ::testing::TestWithParam<LabelCase> {};

// Statement labels have 5 columns and run from 78755 to 99999: after the
// problem loop's, 21244 are left. A table or a line plot takes one (its
// loop over the saved sets or the crossing points); once none is left both
// are refused, and a surface plot, which takes none, is still written.
// (Not compiled here: gfortran takes minutes over a program of 400000
// lines.)
TEST_P(OneDOutputMenu, ASectionWhoseLabelNoLongerFitsIsRefused) {
  const LabelCase& c = GetParam();
  OneDScript d = c.script;
  d.output.clear();
  for (int k = 0; k < 21243; ++k) d.output.insert(d.output.end(), c.filler.begin(), c.filler.end());
  d.output.insert(d.output.end(), c.last.begin(), c.last.end());
  d.output.insert(d.output.end(), c.then.begin(), c.then.end());
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2);
  EXPECT_EQ(count_of(prescribed(o.screen), "|---- Illegal input\n|---- Enter an integer value " + c.menu_range), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"99999 continue"}));
  EXPECT_EQ(o.mainf.find("do *****"), std::string::npos);
  EXPECT_EQ(o.mainf.find("***** continue"), std::string::npos);
  EXPECT_EQ(count_of(o.mainf, "C        *******TABULAR OUTPUT"), c.tables);
  EXPECT_EQ(count_of(o.mainf, "C        *******LINE PLOTS"), c.line_plots);
  EXPECT_EQ(count_of(o.mainf, "C        *******SURFACE PLOT"), c.surfaces);
}

INSTANTIATE_TEST_SUITE_P(
    OneD, OneDOutputMenu,
    ::testing::Values(
        // Tables, then a line plot against x takes the last label.
        LabelCase{"CollocationSteady", OneDScript{}, {"1", "1", ""}, {"2", "1", "1", "", "", ""},
                  {"1", "2", "0"}, "in the range 0 to 2", 21243, 1, 0},
        // Line plots against x, then a table takes the last label; the
        // surface plot is still offered.
        LabelCase{"GalerkinTimeDependent", time_dependent(1), {"2", "1", "1", "", "", "", "", "", ""},
                  {"1", "1", "", "", "", ""}, {"2", "1", "3", "1", "", "", "", "", "Surface", "0"},
                  "in the range 0 to 3", 1, 21243, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talax::testing
