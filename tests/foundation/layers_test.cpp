// The folders are layers and every include points down: app > classes >
// steps > dialogue > output > fixtures. Folders of one layer (the class
// families) may use each other, but never both ways round. The fuzz targets
// and the benchmark stand beside the layers and use nothing of tests/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TALAX_SOURCE_DIR;

// The layers from the top; fuzz and bench are outside the order.
const std::vector<std::string> kLayers = {"app", "classes", "steps", "dialogue", "output", "fixtures"};

int rank(const std::string& top) {
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == top) return static_cast<int>(i);
  }
  return -1;
}

// The folder of a source path relative to the root: "classes/oned" for a
// class family, else the top folder.
std::string folder_of(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return "";
  const std::string top = path.substr(0, slash);
  if (top != "classes") return top;
  const auto second = path.find('/', slash + 1);
  return second == std::string::npos ? top : path.substr(0, second);
}

std::string top_of(const std::string& folder) { return folder.substr(0, folder.find('/')); }

struct Include {
  std::string file, target;
  int line;
};

// Every quoted include of the sources outside tests/.
std::vector<Include> includes() {
  std::vector<Include> out;
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const std::string top : {"app", "classes", "steps", "dialogue", "output", "fixtures", "fuzz", "bench"}) {
    if (!fs::is_directory(kRoot / top)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string file = fs::relative(e.path(), kRoot).generic_string();
      int n = 0;
      for (const std::string& l : lines_of(read_file(e.path().string()))) {
        ++n;
        std::smatch m;
        if (std::regex_search(l, m, kInclude)) out.push_back({file, m[1], n});
      }
    }
  }
  return out;
}

TEST(Layers, EveryIncludePointsDown) {
  const auto all = includes();
  ASSERT_GT(all.size(), 50u) << "the sources were not found under " << kRoot;
  for (const Include& i : all) {
    const std::string from = folder_of(i.file), to = folder_of(i.target);
    const std::string where = i.file + ":" + std::to_string(i.line) + " includes " + i.target;
    if (top_of(to) == "tests") {
      EXPECT_EQ(top_of(from), "tests") << where;
      continue;
    }
    if (from == to) continue;  // a folder's own headers, bench/ and fuzz/ too
    const int r_from = rank(top_of(from)), r_to = rank(top_of(to));
    EXPECT_NE(r_to, -1) << where << ": not a layer";
    if (r_from == -1) continue;  // fuzz and bench use any layer
    EXPECT_TRUE(r_to > r_from || (r_to == r_from && top_of(from) == "classes")) << where << ": points up";
  }
}

// Between the folders of one layer, a use one way excludes the other way,
// also through other folders of that layer.
TEST(Layers, NoTwoFoldersIncludeEachOther) {
  std::map<std::string, std::set<std::string>> uses;
  for (const Include& i : includes()) {
    const std::string from = folder_of(i.file), to = folder_of(i.target);
    if (from != to) uses[from].insert(to);
  }
  for (const auto& [start, _] : uses) {
    std::set<std::string> seen;
    std::vector<std::string> todo(uses[start].begin(), uses[start].end());
    while (!todo.empty()) {
      const std::string f = todo.back();
      todo.pop_back();
      EXPECT_NE(f, start) << start << " includes itself through other folders";
      if (f == start || !seen.insert(f).second) continue;
      for (const auto& next : uses[f]) todo.push_back(next);
    }
  }
}

}  // namespace
}  // namespace talax::testing
