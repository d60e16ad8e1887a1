// The start of a run: catalogue failures, the banner, the example offer and
// the class menu, through the binary and in-process.
#include <gtest/gtest.h>

#include "tests/harness.h"

namespace talax::testing {
namespace {

TEST(Entry, MissingCatalogueNamesTheFileAndLeavesEmptyOutputs) {
  const Outcome o = run_binary("n\n0\n", std::nullopt, std::nullopt);
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.diag.find("TALAX.SEQ"), std::string::npos) << o.diag;
  EXPECT_EQ(o.mainf, "");
  EXPECT_EQ(o.echo, "");
}

}  // namespace
}  // namespace talax::testing
