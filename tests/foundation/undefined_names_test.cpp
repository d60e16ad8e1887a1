// The names of FORTRAN text, the names each unit's lines teach, and the
// note on a name of an expression answer that nothing defines where it
// stands.
#include <gtest/gtest.h>

#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "dialogue/undefined_names.h"
#include "output/unit_names.h"
#include "output/writer.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

using namespace unit;

TEST(FortranNames, NamesButNoStringsConstantsOperatorsOrComments) {
  const struct {
    std::string code;
    Blanks blanks;
    std::vector<std::string> names;
  } cases[] = {
      {"ALPHA*U+1.5D0*x**2", Blanks::ignored, {"ALPHA", "U", "x"}},
      {"1.E5+.5e-3*Y+2.0_8+3_dp", Blanks::ignored, {"Y"}},
      {"X.GT.1.AND..NOT.FLAG.OR.1.EQ.N", Blanks::ignored, {"X", "FLAG", "N"}},
      {"'ALPHA'//NAME ! BETA is a comment", Blanks::ignored, {"NAME"}},
      {"AL PHA + B 2", Blanks::ignored, {"ALPHA", "B2"}},
      {"do 10 i = 1, n", Blanks::part_words, {"do", "i", "n"}},
      {"common/parm8z/ pi,RK1", Blanks::part_words, {"common", "parm8z", "pi", "RK1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fortran_names_in(c.code, c.blanks), c.names) << c.code;
}

TEST(UnitNames, EachStreamItsUnitAndARoutineHeadingBeginsAnother) {
  UnitNames u;
  u.learn(Stream::head, "      PARAMETER (NXGRID = 11)");
  u.learn(Stream::body, "      implicit double precision (a-h,o-z)");
  u.learn(Stream::body, "C     a comment naming COMMENTED");
  u.learn(Stream::body, "      XGRID(1) = 0.0");
  u.learn(Stream::routines, "      subroutine pdes8z(yd8z,x,t,u)");
  u.learn(Stream::routines, "\tq8z = 2.0");
  EXPECT_TRUE(u.knows(Stream::body, "NXGRID"));
  EXPECT_TRUE(u.knows(Stream::head, "XGRID"));
  EXPECT_FALSE(u.knows(Stream::body, "COMMENTED"));
  EXPECT_FALSE(u.knows(Stream::body, "A"));  // the implicit statement's letters are no names
  EXPECT_FALSE(u.knows(Stream::routines, "NXGRID"));
  EXPECT_TRUE(u.knows(Stream::routines, "T"));
  EXPECT_TRUE(u.knows(Stream::routines, "Q8Z"));
  u.learn(Stream::routines, "      double precision function tb(x)");
  EXPECT_FALSE(u.knows(Stream::routines, "T"));
  EXPECT_TRUE(u.knows(Stream::routines, "TB"));
}

// The program's own statements are continued at column 72, inside a name
// as anywhere: the two pieces are one name, and neither piece is one. So the
// main program, whose LOGICAL statement parts LSQFIT, does not set T.
TEST(UnitNames, ANameThatAContinuationLineGoesOnWithIsOneName) {
  UnitNames u;
  u.learn(Stream::body, "      logical linear,lsqfi");
  u.learn(Stream::body, "     &t,fdiff");
  EXPECT_TRUE(u.knows(Stream::body, "LSQFIT"));
  EXPECT_FALSE(u.knows(Stream::body, "LSQFI"));
  EXPECT_FALSE(u.knows(Stream::body, "T"));
  EXPECT_TRUE(u.knows(Stream::body, "FDIFF"));
  // A name the unit had before stays known.
  u.learn(Stream::body, "      x = fdiff");
  u.learn(Stream::body, "     &2");
  EXPECT_TRUE(u.knows(Stream::body, "FDIFF2"));
  EXPECT_TRUE(u.knows(Stream::body, "FDIFF"));
  // A line that does not continue begins its own names.
  u.learn(Stream::body, "      y = abc");
  u.learn(Stream::body, "      d = 1.0");
  EXPECT_TRUE(u.knows(Stream::body, "ABC"));
  EXPECT_TRUE(u.knows(Stream::body, "D"));
  EXPECT_FALSE(u.knows(Stream::body, "ABCD"));
  // A tab and a digit continue too, past a comment line; a continuation
  // goes on with its own line before, not with a name of another unit.
  u.learn(Stream::routines, "      subroutine s(x)");
  u.learn(Stream::routines, "\tq = alp");
  u.learn(Stream::routines, "C     a comment");
  u.learn(Stream::routines, "\t1ha*2");
  EXPECT_TRUE(u.knows(Stream::routines, "ALPHA"));
  EXPECT_FALSE(u.knows(Stream::routines, "ALP"));
  EXPECT_FALSE(u.knows(Stream::routines, "HA"));
  u.learn(Stream::routines, "      q = ab");
  u.learn(Stream::routines, "      subroutine s2(x)");
  u.learn(Stream::routines, "     &c");
  EXPECT_FALSE(u.knows(Stream::routines, "ABC"));
}

// A unit begins its executable statements at its first line that is none of
// a heading, a declaration, DATA or FORMAT; a continuation line does not
// begin them, and the head of the main program never does.
TEST(UnitNames, TheExecutableStatementsBeginAtTheFirstExecutableLine) {
  UnitNames u;
  u.learn(Stream::body, "      dimension xgrid(nxgrid),xout8z(0:0),tout8z(0:nsave),uout(2,neqn,0:nsave)");
  u.learn(Stream::body, "     &x = 1");
  u.learn(Stream::body, "      character*40 title");
  EXPECT_FALSE(u.executing(Stream::body));
  u.learn(Stream::body, "      pi = 4.0*atan(1.d0)");
  EXPECT_TRUE(u.executing(Stream::body));
  EXPECT_FALSE(u.executing(Stream::head));
  u.learn(Stream::routines, "      function u8z(i8z,x8z,t0)");
  u.learn(Stream::routines, "      implicit double precision (a-h,o-z)");
  u.learn(Stream::routines, "      common/parm8z/ pi");
  u.learn(Stream::routines, "      data lun,lud/0,47/");
  u.learn(Stream::routines, "   10 format (i8)");
  EXPECT_FALSE(u.executing(Stream::routines));
  u.learn(Stream::routines, "      if (itask.gt.0) return");
  EXPECT_TRUE(u.executing(Stream::routines));
  u.learn(Stream::routines, "      double precision function tb(x)");
  EXPECT_FALSE(u.executing(Stream::routines));
}

// An expression answer in a routine whose heading names X and T, with a
// global parameter ALPHA and an unknown U (derivative Ux) taken, and a user
// block that set Q.
TEST(UndefinedNameNotes, NamesNothingDefinesWithTheNearestDefinedOne) {
  const struct {
    std::string answer;
    std::vector<std::string> notes;
  } cases[] = {
      {"ALPHA*U+Ux*X-T+Q+SIN(PI)", {}},
      {"alpha*u+ux*x", {}},
      {"ALPA*U", {"note: ALPA is not set where this expression stands; did you mean ALPHA?"}},
      {"UXX+ALPHA", {"note: UXX is not set where this expression stands; did you mean UX?"}},
      {"ZETA*ZETA+1", {"note: ZETA is not set where this expression stands"}},
      {"BETA+GAMMA", {"note: BETA is not set where this expression stands",
                      "note: GAMMA is not set where this expression stands"}},
      {"1.0D0+'ZETA'", {}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.s.names.taken.emplace("ALPHA", "it names the global parameter ALPHA");
    r.s.names.taken.emplace("U", "it names the unknown U");
    r.s.names.taken.emplace("UX", "the unknown U already names its derivative Ux");
    r.s.names.taken.emplace("PI", "");
    r.s.out.streams.select(Stream::routines);
    line(r.s.out, "      subroutine pdes8z(x,t)");
    r.s.out.put_own("      Q = 2.0");
    EXPECT_EQ(undefined_name_notes(r.s, c.answer), c.notes) << c.answer;
  }
}

// The notes stand after the answer on the screen, and the answer is taken.
TEST(UndefinedNameNotes, ShownAfterTheAnswerWhichStands) {
  Rig r("ALPA+1\n");
  r.s.out.streams.select(Stream::body);
  invar(r.s, "BETA", Blank::refused);
  EXPECT_EQ(r.screen_lines(), (std::vector<std::string>{"  BETA =",
                                                        "|----Enter constant or FORTRAN expression-----------------------|",
                                                        "|     note: ALPA is not set where this expression stands"}));
  EXPECT_EQ(r.body(), (std::vector<std::string>{"      BETA =", "     & ALPA+1" + std::string(59, ' ')}));
}

}  // namespace
}  // namespace talax::testing
