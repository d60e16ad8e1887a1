// The screen of a terminal loses the blanks at the ends of its lines and
// nothing else, however the bytes are split into writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/trimmed_screen.h"

namespace talax::testing {
namespace {

// Sends chosen pieces of text through without_trailing_blanks into a file that gathers them in a
// string, and compares that string after the close. The cases split lines between writes because
// blanks can be judged only when the next text or line end arrives.
class Collect : public WriteFile {
 public:
  explicit Collect(std::string& into) : into_(into) {}
  std::string write(std::string_view bytes) override {
    into_.append(bytes);
    return "";
  }
  std::string close() override { return ""; }

 private:
  // A reference, so the string must outlive the file; in the test it is declared first and
  // therefore destroyed last.
  std::string& into_;
};

struct TrimCase {
  const char* what;
  std::vector<std::string> writes;
  std::string shown;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.what; }

class Trimmed : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trimmed, LosesOnlyTrailingBlanks) {
  std::string shown;
  auto file = without_trailing_blanks(std::make_unique<Collect>(shown));
  for (const std::string& w : GetParam().writes) EXPECT_EQ(file->write(w), "");
  EXPECT_EQ(file->close(), "");
  // Compared after close, so blanks still held back at the end must have been dropped by then.
  EXPECT_EQ(shown, GetParam().shown);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Screen, Trimmed,
    ::testing::Values(TrimCase{"padded_line", {"   TEXT     \n"}, "   TEXT\n"},
                      TrimCase{"inner_blanks_kept", {"A  B \nC\n"}, "A  B\nC\n"},
                      TrimCase{"blank_line", {"      \n\n"}, "\n\n"},
                      TrimCase{"blanks_split_across_writes", {"A  ", "  ", " B  ", "\n"}, "A     B\n"},
                      TrimCase{"line_end_in_the_next_write", {"ABC   ", "\nD"}, "ABC\nD"},
                      TrimCase{"blanks_held_at_the_end", {"PROMPT   "}, "PROMPT"},
                      TrimCase{"carriage_return_is_text", {"A \r\n"}, "A \r\n"},
                      TrimCase{"tab_is_text", {"A\t \n"}, "A\t\n"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace talax::testing
