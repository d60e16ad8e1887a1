// Added screen lines: the lead, the width, and breaking a long text.
#include <gtest/gtest.h>

#include <sstream>

#include "dialogue/added_line.h"

namespace talax::testing {
namespace {

std::string added(std::string_view text) {
  std::ostringstream out;
  say_added(out, text);
  return out.str();
}

TEST(AddedLine, ShortTextIsOneLine) {
  EXPECT_EQ(added("EXP is a FORTRAN function"), "|     EXP is a FORTRAN function\n");
}

TEST(AddedLine, LongTextBreaksAtBlanksWithinColumn79) {
  const std::string text =
      "note: ALPA is not set where this expression stands; did you mean ALPHA? It is the only close name.";
  const std::string out = added(text);
  std::istringstream lines(out);
  std::string line, joined;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_EQ(line.rfind("|     ", 0), 0u) << line;
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_NE(line.back(), ' ') << line;
    joined += (joined.empty() ? "" : " ") + line.substr(6);
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(joined, text);
}

TEST(AddedLine, WordLongerThanALineIsCut) {
  const std::string word(100, 'A');
  EXPECT_EQ(added(word), "|     " + word.substr(0, 73) + "\n|     " + word.substr(73) + "\n");
}

// A tab of a quoted answer shows as a blank: a terminal would widen it.
TEST(AddedLine, ATabShowsAsABlank) {
  EXPECT_EQ(added("U\tV is not a FORTRAN name"), "|     U V is not a FORTRAN name\n");
}

}  // namespace
}  // namespace talax::testing
