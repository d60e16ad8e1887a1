// A routine opened and closed by one object: its heading and implicit
// statement in the routines stream, return and end there on every way out
// of the step that writes it but an exception that ends the run, and the
// stream before it current again.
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

TEST(Routine, EndsInTheRoutinesStreamWhateverTheBodyLeftCurrent) {
  Rig r;
  r.s.out.streams.select(Stream::head);
  {
    Routine routine(r.s.out, "function f8z(x)");
    r.s.out.streams.select(Stream::body);  // a step of the body that does not give the stream back
    text(r.s.out, "n = 1");
  }
  EXPECT_EQ(r.s.out.streams.current(), Stream::head);
  EXPECT_EQ(r.body(), std::vector<std::string>{"      n = 1"});
  std::vector<std::string> expected = kOpening;
  expected.insert(expected.end(), {"      return", "      end"});
  EXPECT_EQ(r.routines(), expected);
}

// The heading is a template whose holes take answers as they stand, in the
// run's precision; the dummy routines stand close, without the blank lines.
TEST(Routine, HeadingHolesAndCloseSpacing) {
  Rig r;
  r.s.out.dbl = false;
  {
    Routine routine(r.s.out, "function $name$$args$", {{"name", "dqsvf"}, {"args", "(x)"}});
  }
  {
    Routine routine(r.s.out, "subroutine dqsvzz(x)", {}, Routine::Spacing::close);
  }
  EXPECT_EQ(r.routines(), (std::vector<std::string>{"       ", "       ", "      function dqsvf(x)",
                                                    "      implicit real (a-h,o-z)", "      return", "      end",
                                                    "      subroutine  qsvzz(x)", "      implicit real (a-h,o-z)",
                                                    "      return", "      end"}));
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
