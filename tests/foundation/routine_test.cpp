// A routine opened and closed by one object: its heading and implicit
// statement in the routines stream, return and end on every way out of the
// step that writes it but an exception that ends the run, and the stream
// before it current again.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dialogue/session.h"
#include "output/routine.h"
#include "output/writer.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

const std::vector<std::string> kOpening = {"       ", "       ", "      function f8z(x)",
                                           "      implicit double precision (a-h,o-z)"};

// A step that writes one routine and leaves it early when `early`.
void step(Output& out, bool early) {
  Routine routine(out, "function f8z(x)");
  text(out, "f8z = 0.0");
  if (early) return;
  text(out, "f8z = x");
}

TEST(Routine, OpensInTheRoutinesStreamAndEndsOnEveryReturn) {
  for (const bool early : {false, true}) {
    Rig r;
    r.s.out.streams.select(Stream::body);
    step(r.s.out, early);
    EXPECT_EQ(r.s.out.streams.current(), Stream::body) << "the stream before the routine is current again";
    std::vector<std::string> expected = kOpening;
    expected.push_back("      f8z = 0.0");
    if (!early) expected.push_back("      f8z = x");
    expected.insert(expected.end(), {"      return", "      end"});
    EXPECT_EQ(r.routines(), expected) << early;
    EXPECT_TRUE(r.body().empty());
  }
}

TEST(Routine, ClosedOnceAndNotEndedByAnException) {
  Rig r;
  {
    Routine routine(r.s.out, "function f8z(x)");
    routine.close();
    text(r.s.out, "c = 1");  // after the routine: back in the head stream
  }
  std::vector<std::string> expected = kOpening;
  expected.insert(expected.end(), {"      return", "      end"});
  EXPECT_EQ(r.routines(), expected);

  Rig failed;
  try {
    Routine routine(failed.s.out, "function f8z(x)");
    throw std::runtime_error("the run ends");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(failed.routines(), kOpening) << "a run that ends there writes no end of the routine";
}

}  // namespace
}  // namespace talax::testing
