// The two-dimensional collocation class where the golden files do not look:
// what its output menu refuses when a program would no longer compile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

using Answers = std::vector<std::string>;

// A steady-state linear problem in one unknown U on 3 x 3 grid lines, an
// output grid of 10 x 10; a test gives the output menu.
std::string steady_script(const Answers& output) {
  Answers out{"n", "2", "2", "y", "", "", "n", "0", "3", "0.0", "", "1.0", "3", "0.0", "", "1.0",
              "1", "1", "y", "1", "U", "0", "0", "n", "Uxx+Uyy+1.0", "0", "U", "U", "Ux", "Uy",
              "", "", "", "10", "10", "", "", "", ""};
  out.insert(out.end(), output.begin(), output.end());
  out.insert(out.end(), {"n", "n"});
  return script(out);
}

// Statement labels are written in 5 columns and run from 78755 to 99999. A
// one-dimensional plot takes two, the other options one: an option that
// would need more than are left is refused, the others stay open. (Not
// compiled here: gfortran takes minutes over a program of 400000 lines.)
TEST(Gen2dcOutputMenu, AnOptionWhoseLabelsNoLongerFitIsRefused) {
  // 10621 one-dimensional plots take 21242 of the 21244 labels after the
  // problem loop's; a table takes one more, a line plot is refused, a
  // second table takes the last label, and a third is refused.
  const Answers line_plot{"5", "1", "1", "1", "0.5", "", "", ""};
  const Answers table{"1", "1", ""};
  Answers output;
  for (int k = 0; k < 10621; ++k) output.insert(output.end(), line_plot.begin(), line_plot.end());
  output.insert(output.end(), table.begin(), table.end());
  output.push_back("5");
  output.insert(output.end(), table.begin(), table.end());
  output.insert(output.end(), {"1", "0"});
  const Outcome o = run(steady_script(output));
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(count_of(o.screen, "|---- Illegal input\n"), 2);
  EXPECT_TRUE(has_lines(o.mainf, {"99999 continue"}));
  EXPECT_EQ(o.mainf.find("***** continue"), std::string::npos);
  EXPECT_EQ(count_of(o.mainf, "C        *******TABULAR OUTPUT"), 2);
}

}  // namespace
}  // namespace talax::testing
