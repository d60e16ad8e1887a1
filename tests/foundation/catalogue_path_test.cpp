// Which catalogue a run reads: the current directory's TALAX.SEQ whenever
// there is one, else the installed one; when neither is there, the advice
// names both places and what to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/catalogue_path.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

enum class Place { none, file, directory };

struct PlaceCase {
  const char* what;
  Place here, installed;
  int chosen;     // index of the place named, -1 for none
  bool readable;  // a stream is handed over
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class CataloguePlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CataloguePlaces, CurrentDirectoryWins) {
  const PlaceCase& c = GetParam();
  const TempDir dir;
  const std::vector<fs::path> places = {dir.path / "here" / "TALAX.SEQ", dir.path / "installed" / "TALAX.SEQ"};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place kind = i == 0 ? c.here : c.installed;
    fs::create_directories(places[i].parent_path());
    if (kind == Place::file) write_file(places[i].string(), "catalogue " + std::to_string(i) + "\n");
    if (kind == Place::directory) fs::create_directory(places[i]);
  }
  const FoundCatalogue found = open_catalogue(places);
  ASSERT_EQ(found.stream != nullptr, c.readable);
  if (c.chosen < 0) {
    EXPECT_EQ(found.name, "TALAX.SEQ");
    EXPECT_NE(found.advice.find(places[0].string()), std::string::npos) << found.advice;
    EXPECT_NE(found.advice.find(places[1].string()), std::string::npos) << found.advice;
    EXPECT_NE(found.advice.find("cmake --install"), std::string::npos) << found.advice;
    return;
  }
  EXPECT_EQ(found.name, places[c.chosen].string());
  EXPECT_EQ(found.advice, "");
  if (found.stream) {
    std::ostringstream text;
    text << found.stream->rdbuf();
    EXPECT_EQ(text.str(), "catalogue " + std::to_string(c.chosen) + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, CataloguePlaces,
    ::testing::Values(PlaceCase{"both", Place::file, Place::file, 0, true},
                      PlaceCase{"only_here", Place::file, Place::none, 0, true},
                      PlaceCase{"only_installed", Place::none, Place::file, 1, true},
                      // A TALAX.SEQ that cannot be read is reported, not passed over.
                      PlaceCase{"here_unreadable", Place::directory, Place::file, 0, false},
                      PlaceCase{"installed_unreadable", Place::none, Place::directory, 1, false},
                      PlaceCase{"neither", Place::none, Place::none, -1, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The installed catalogue is found from the program's own place, so a
// moved installation still finds its own.
TEST(CataloguePlacesOf, ProgramsInTwoPrefixesLookInTheirOwn) {
  const auto a = catalogue_places("/opt/a/bin/talax");
  const auto b = catalogue_places("/srv/b/bin/talax");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], fs::path("TALAX.SEQ"));
  EXPECT_EQ(a[1].filename(), "TALAX.SEQ");
  EXPECT_EQ(a[1].lexically_relative("/opt/a"), b[1].lexically_relative("/srv/b"));
  EXPECT_NE(a[1].lexically_relative("/opt/a").string().substr(0, 2), "..");
}

}  // namespace
}  // namespace talax::testing
