// The printer: each template line goes through the writer its form names,
// library names take the run's precision before holes are filled, and a
// stream scope gives the previous stream back.
#include <gtest/gtest.h>

#include "dialogue/session.h"
#include "output/printer.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

// The same lines written line by line through the writer.
std::vector<std::string> by_writer(bool dbl, const std::string& value) {
  Rig r;
  r.s.out.dbl = dbl;
  r.s.out.streams.select(Stream::body);
  text(r.s.out, "subroutine dqsv1x($v$)", {{"v", value}});
  com(r.s.out, Style::box, "A BOX");
  com(r.s.out, Style::plain, " ");
  com(r.s.out, Style::plain, "  plain $v$", {{"v", value}});
  com(r.s.out, Style::statement, "call dqsvpr(x)");
  com(r.s.out, Style::labelled, "78753 continue");
  line(r.s.out, "78755 continue");
  return r.body();
}

TEST(Print, EachLineThroughItsWriter) {
  for (const bool dbl : {true, false}) {
    for (const std::string& value : {std::string("A"), std::string(80, 'Q'), std::string("dqsv$x$")}) {
      Rig r;
      r.s.out.dbl = dbl;
      r.s.out.streams.select(Stream::body);
      print(r.s.out, R"(
      subroutine dqsv1x($v$)
C#A BOX
C
C       plain $v$
C!     call dqsvpr(x)
C!78753 continue
78755 continue
)",
            {{"v", value}});
      EXPECT_EQ(r.body(), by_writer(dbl, value)) << dbl << value;
    }
  }
}

TEST(Print, ScopeRestoresTheStream) {
  Rig r;
  r.s.out.streams.select(Stream::body);
  {
    StreamScope to(r.s.out, Stream::routines);
    print(r.s.out, "      x = 1");
    {
      StreamScope head(r.s.out, Stream::head);
      print(r.s.out, "      parameter (n = 1)");
    }
    print(r.s.out, "      y = 2");
  }
  print(r.s.out, "      z = 3");
  EXPECT_EQ(r.routines(), (std::vector<std::string>{"      x = 1", "      y = 2"}));
  EXPECT_EQ(r.head_lines(), (std::vector<std::string>{"      parameter (n = 1)"}));
  EXPECT_EQ(r.body(), (std::vector<std::string>{"      z = 3"}));
}

}  // namespace
}  // namespace talax::testing
