// Short pieces of lines built in place: copies of every short length touch
// exactly their bytes, and a text cuts what would pass its capacity.
#include <gtest/gtest.h>

#include <string>

#include "output/short_text.h"

namespace talax::testing {
namespace {

TEST(ShortText, CopiesOfEveryLengthTouchExactlyTheirBytes) {
  const std::string from = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string to(48, '#');
    copy_text(to.data() + 3, from.data(), n);
    EXPECT_EQ(to, std::string(3, '#') + from.substr(0, n) + std::string(45 - n, '#')) << n;
  }
}

TEST(ShortText, PiecesAndNumbersUpToItsCapacity) {
  ShortText<12> t;
  t << "i8z.eq.";
  t.number(42, 5);
  EXPECT_EQ(t.view(), "i8z.eq.   42");
  t << "cut";  // no room left
  t.number(7, 3);
  EXPECT_EQ(t.view(), "i8z.eq.   42");
  ShortText<6> u;
  u << "abcdefgh";
  EXPECT_EQ(u.view(), "abcdef");
  ShortText<8> v;
  v << "F";
  v.number(123, 2);  // does not fit its columns: asterisks, as ifmt writes
  EXPECT_EQ(v.view(), "F**");
}

}  // namespace
}  // namespace talax::testing
