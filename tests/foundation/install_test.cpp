// An installation into a temporary prefix: the program, the catalogue, the
// example scripts and the manual page land there, and the installed program
// run from a directory without a catalogue reads the installed one, also
// after the whole installation has been moved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/harness.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

// A "#" hands the answers to talax.in; the blank lines answer the pauses.
const std::string kTerminal = "#\n" + std::string(20, '\n');

std::string source_file(const std::string& name) { return read_file(std::string(TALAX_SOURCE_DIR) + "/" + name); }

// The installed program replaying example A from a directory that holds
// only talax.in.
Outcome replay_example_a(const fs::path& prefix) {
  const TempDir dir;
  write_file((dir.path / "talax.in").string(), read_file((prefix / "share/talax/examples/A.in").string()));
  return run_program_in(dir.path, (prefix / "bin/talax").string(), "", kTerminal);
}

TEST(Install, IntoAPrefixAndRunWithTheInstalledCatalogue) {
  const TempDir root;
  const fs::path prefix = fs::canonical(root.path) / "prefix";
  const std::string install = "'" + std::string(TALAX_CMAKE) + "' --install '" + TALAX_BUILD_DIR + "' --prefix '" +
                              prefix.string() + "' > '" + (root.path / "install.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << read_file((root.path / "install.log").string());

  EXPECT_TRUE(fs::is_regular_file(prefix / "bin/talax"));
  EXPECT_EQ(read_file((prefix / "share/talax/TALAX.SEQ").string()), source_file("TALAX.SEQ"));
  for (const char* script : {"A.in", "B.in", "C.in", "README.md"}) {
    EXPECT_EQ(read_file((prefix / "share/talax/examples" / script).string()), source_file(std::string("examples/") + script))
        << script;
  }
  EXPECT_NE(read_file((prefix / "share/man/man1/talax.1").string()).find(".SH NAME"), std::string::npos);

  // The program of the build tree, with the source's catalogue in its
  // directory, gives the oracle.
  const Outcome expected = run_binary(kTerminal, source_file("examples/A.in"), source_file("TALAX.SEQ"));
  ASSERT_EQ(expected.status, 0) << expected.diag;

  const Outcome installed = replay_example_a(prefix);
  EXPECT_EQ(installed.status, 0) << installed.diag;
  EXPECT_EQ(installed.mainf, expected.mainf);

  const fs::path moved = prefix.parent_path() / "moved";
  fs::rename(prefix, moved);
  const Outcome relocated = replay_example_a(moved);
  EXPECT_EQ(relocated.status, 0) << relocated.diag;
  EXPECT_EQ(relocated.mainf, expected.mainf);

  const TempDir empty;
  const Outcome help = run_program_in(empty.path, (moved / "bin/talax").string(), "--help", "");
  EXPECT_NE(help.screen.find((moved / "share/talax/TALAX.SEQ").string()), std::string::npos) << help.screen;
  EXPECT_NE(help.screen.find((moved / "share/talax/examples").string()), std::string::npos) << help.screen;
  EXPECT_EQ(help.screen.find("not installed"), std::string::npos) << help.screen;

  // A catalogue in the current directory wins over the installed one.
  const TempDir own;
  write_file((own.path / "TALAX.SEQ").string(), fixture_catalogue());
  const Outcome local = run_program_in(own.path, (moved / "bin/talax").string(), "", "n\n");
  EXPECT_EQ(local.screen.rfind("   MESSAGE 1", 0), 0u) << local.screen.substr(0, 300);
}

}  // namespace
}  // namespace talax::testing
