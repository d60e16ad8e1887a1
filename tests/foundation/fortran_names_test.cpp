// The statement field of a fixed-form line and the character constants of
// either quote, as every reader of the user's lines and of the answers finds
// names: the names of the unit, the known constants and the notes.
#include <gtest/gtest.h>

#include "dialogue/known_constants.h"
#include "dialogue/undefined_names.h"
#include "output/fortran_names.h"
#include "output/unit_names.h"
#include "tests/support/unit_session.h"

namespace talax::testing {
namespace {

TEST(StatementField, CommentLinesLabelsTabsAndContinuations) {
  const struct {
    std::string line;
    bool comment;
    std::string text;
    bool continues;
  } cases[] = {
      {"      X = 1", false, "X = 1", false},
      {"   10 X = 1", false, "X = 1", false},
      {"     &X = 1", false, "X = 1", true},
      {"     0X = 1", false, "X = 1", false},
      {"\tX = 1", false, "X = 1", false},
      {"\t1X = 1", false, "X = 1", true},
      {"\t0X = 1", false, "0X = 1", false},
      {"10\tX = 1", false, "X = 1", false},
      {"     \tX = 1", false, "X = 1", false},
      {"     ", false, "", false},
      {"C     X = 1", true, "", false},
      {"c     X = 1", true, "", false},
      {"*     X = 1", true, "", false},
      {"! X = 1", true, "", false},
      {"   ! the alpha of the problem", true, "", false},
      {"     !X = 1", false, "X = 1", true},  // a "!" in column 6 marks a continuation
  };
  for (const auto& c : cases) {
    const auto f = statement_field(c.line);
    ASSERT_EQ(!f, c.comment) << c.line;
    if (!f) continue;
    EXPECT_EQ(f->text, c.text) << c.line;
    EXPECT_EQ(f->continues, c.continues) << c.line;
  }
}

TEST(FortranNames, CharacterConstantsOfEitherQuoteHoldNoNames) {
  const struct {
    std::string code;
    std::vector<std::string> names;
  } cases[] = {
      {"LEN(\"ZETA\")*X", {"LEN", "X"}},
      {"\"it's\"//Y", {"Y"}},
      {"'say \"ZETA\"'//Y", {"Y"}},
      {"'it''s'//Y", {"Y"}},
      {"\"a \"\"quoted\"\" word\"//Y", {"Y"}},
      {"\"a ! in a string\"//Y ! Z", {"Y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fortran_names_in(c.code, Blanks::ignored), c.names) << c.code;
  EXPECT_EQ(fortran_code("A = 'x y' // \"B C\" ! D", Blanks::ignored, Strings::dropped), "A=//");
}

// A comment line whose "!" stands in columns 2 to 5 sets nothing, and a
// string in double quotes names nothing: the unit does not learn their
// words, so an answer that uses them is still noted.
TEST(UnitNames, CommentsAndDoubleQuotedStringsTeachNothing) {
  UnitNames u;
  u.learn(Stream::body, "   ! the alpha of the problem");
  u.learn(Stream::body, "      PRINT *, \"BETA\", GAMMA");
  EXPECT_FALSE(u.knows(Stream::body, "ALPHA"));
  EXPECT_FALSE(u.knows(Stream::body, "BETA"));
  EXPECT_TRUE(u.knows(Stream::body, "GAMMA"));

  unit::Rig r;
  r.s.out.put_own("      PRINT *, \"BETA\"");
  EXPECT_EQ(undefined_name_notes(r.s, "BETA*LEN(\"ZETA\")"),
            std::vector<std::string>{"note: BETA is not set where this expression stands"});
}

// A declaration continued on a line that a tab and a digit mark may name an
// intrinsic function: the user's SQRT(-2:2) is an array, and SQRT(-1) its
// element, which the compiler takes.
TEST(KnownConstants, AContinuationAfterATabMayDeclare) {
  KnownConstants k;
  ASSERT_TRUE(k.evaluate("SQRT(-1)", Scope::main_program).refused);
  k.user_line("\tDIMENSION A(3),");
  k.user_line("\t1 SQRT(-2:2)");
  const Evaluation e = k.evaluate("SQRT(-1)", Scope::main_program);
  EXPECT_FALSE(e.refused);
  EXPECT_FALSE(e.value);
}

// A comment whose "!" stands in columns 2 to 5 sets nothing.
TEST(KnownConstants, ACommentLineForgetsNothing) {
  KnownConstants k;
  k.set_common({"ALPHA", {}}, Value::of_double(2));
  k.user_line("  ! x ALPHA = 3");
  const Evaluation e = k.evaluate("ALPHA", Scope::routine);
  ASSERT_TRUE(e.value);
  EXPECT_EQ(fortran_text(*e.value), "2.0D0");
}

// The program holds an answer up to its comment, and a comment that would
// reach a continuation line stands on comment lines after the statement:
// what follows the "!" is no code, on whichever line of the program.
TEST(KnownConstants, TheCommentOfAnAnswerRunsToItsEnd) {
  KnownConstants k;
  const std::string answer = "1.0 ! the scale" + std::string(51, ' ') + "/0";
  const Evaluation e = k.evaluate(answer, Scope::main_program);
  EXPECT_FALSE(e.refused);
  ASSERT_TRUE(e.value);
  EXPECT_EQ(fortran_text(*e.value), "1.0");
  EXPECT_EQ(k.evaluate("2 ! 'it''s' /0", Scope::main_program).value, Value::of_integer(2));
  EXPECT_EQ(comment_start("A // 'it''s ! no' // \"!\" ! yes"), 25u);
}

}  // namespace
}  // namespace talax::testing
