// Answers of the two-dimensional collocation dialogue whose constant parts
// the compiler itself would refuse: asked again with the reason, the run
// going on to a program that compiles.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/box_script.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

TEST(BoxCompilerRefusals, AConstantPartTheCompilerRefusesIsAskedAgainWithTheReason) {
  BoxScript d = gen2dc_script();
  d.grids = {"3", "0.0", "SQRT(2)", "SQRT(2.0)/2", "1.0", "3", "0.0", "", "1.0"};  // P1GRID(2) refused once
  d.equations = {"n", "Uxx+Uyy+1/0", "Uxx+Uyy+1.0"};                            // F refused once
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_TRUE(has_lines(o.screen, {"|----Enter constant or FORTRAN expression-----------------------|",
                                   "|---- Illegal input",
                                   "|     SQRT(2) does not compile: SQRT takes no INTEGER argument; write 2.0 for 2",
                                   "  P1GRID(NP1GRID) ="}));
  EXPECT_TRUE(has_lines(o.screen, {"|---- Illegal input", "|     1/0 does not compile: a division by zero"}));
  EXPECT_EQ(o.mainf.find("SQRT(2) "), std::string::npos);
  EXPECT_EQ(o.mainf.find("1/0"), std::string::npos);
  EXPECT_EQ(fortran_problems(o.mainf), "");
  // The refused lines are in echo.out, and it replays the same program.
  EXPECT_EQ(run_replay_given(o.echo).mainf, o.mainf);
}

}  // namespace
}  // namespace talax::testing
