// Whole dialogues answered at random by the scripted user, seed by seed, for
// each problem class: every dialogue must finish with status 0, every
// invalid answer must be asked again, the log must replay to the same
// program (and picture of the region), every program written must compile,
// and the pictures of one seed in 25 must open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "tests/support/compile_all.h"
#include "tests/support/harness.h"
#include "tests/support/scripted_user.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

struct ClassUnderTest {
  const char* name;
  ClassChoice choice;
  // Letters the class's tables accept at the start of a longer name of an
  // unknown and of a global parameter.
  const char* unknown_letters;
  const char* global_letters;
  int largest_neqn;  // the most equations the user asks for
  // Lines of this class's programs that the random answers must reach in
  // one dialogue of a hundred at least, besides those of every class.
  std::vector<std::string> marks;
  std::vector<std::string> derived = {};  // the names an unknown U brings: U + suffix
  // Upper limits the user keeps to for named integers besides NEQN: counts
  // of answers asked one by one.
  std::map<std::string, int> limits = {};
};

constexpr int kDialogues = 1000;
const char* const kLetters = "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyz";
const char* const kAllLetters = "ABCDEFGHOPQRSTUVWXYZabcdefghopqrstuvwxyzIJKLMNijklmn";

// One line per class.
const ClassUnderTest kClasses[] = {
    {"ZeroD", {0, 0}, kLetters, kAllLetters, 99,
     {"      LINEAR = .FALSE.", "      FDIFF = .TRUE.", "      call dqsvzp(", ".and.j8z.eq."}},
    {"OneDGalerkin", {1, 1}, kLetters, kAllLetters, 12, {}},
    {"OneDCollocation", {1, 2}, kLetters, kAllLetters, 12, {}},
    {"TwoDCollocation", {2, 2}, kLetters, kAllLetters, 12,
     {"      ITRANS =          3", "      ITRANS =         -3", "      IPERDC =          4",
      "NO BOUNDARY CONDITIONS REQUIRED", "      call dqsvln(", "      call dqsvlq(", "      call dqsvpx(",
      "      p3out8z(i8z,0) = 0"},
     {"1", "2", "11", "22", "12", "21", "x", "y", "xx", "yy", "xy", "yx", "norm"}},
    {"ThreeD", {3, 0}, kLetters, kAllLetters, 12,
     {"      FDIFF = .TRUE.", "      ITRANS =          3", "      ITRANS =         -3",
      "PERIODIC BOUNDARY CONDITIONS SET", "NO BOUNDARY CONDITIONS REQUIRED", "      ical8z =    2",
      "      ics8z = 4", "      npts8z = np1+1", "= dqsvex(fname"},
     {"1", "2", "3", "11", "22", "33", "12", "21", "13", "31", "23", "32", "x", "y", "z", "xx", "yy", "zz", "xy",
      "xz", "yz", "yx", "zx", "zy", "norm"}},
    {"TwoDGalerkin", {2, 1}, kLetters, kAllLetters, 11,
     {"      INTRI =          2", "      INTRI =          3", "      call dqsvw(npts, pxy, s, x, y)",
      "      NDEL =", "      call dqsvlb(", "      ics8z = 3", "      npts8z = nx+1", ".and.j8z.eq.  201)"},
     {"x", "y", "norm"},
     {{"NXGRID", 12}, {"NYGRID", 12}, {"NPGRID", 12}, {"NQGRID", 12}, {"NV0", 12}, {"NT0", 12}, {"NPTS", 12}}},
};

// Lines that the random answers must reach in the programs of every class:
// each problem type, single precision, the final block, a parm8z statement
// of more than six parameters, an integer parameter.
const char* const kEveryClassMarks[] = {
    "      itype = 1", "      itype = 2", "      ITYPE = 3", "      implicit real (a-h,o-z)",
    "      subroutine usr8zq(a8zq)", "\n     &,", "must be an integer.",
};

void PrintTo(const ClassUnderTest& k, std::ostream* os) { *os << k.name; }

// What one seed left behind once its own checks are done.
struct Finding {
  std::string mainf;
  std::string picture;  // of the seeds whose picture is opened
  std::vector<std::string> faults;
  int pauses = 0, invalid = 0;
};

// With TALAX_DIALOGUE_DUMP set to a directory, each seed's terminal lines
// are written there (CLASS-SEED.in) beside the catalogue the dialogues read
// (TALAX.SEQ): scripts that a change of the program's inner shape must
// replay to the same bytes, before and after (tests/same_outputs).
void dump_typed(const std::string& name, unsigned seed, const Conversation& c) {
  const char* dir = std::getenv("TALAX_DIALOGUE_DUMP");
  if (!dir || !*dir) return;
  std::string text;
  for (const std::string& l : c.typed) text += l + "\n";
  write_file(std::string(dir) + "/" + name + "-" + std::to_string(seed) + ".in", text);
  if (seed == 0) write_file(std::string(dir) + "/TALAX.SEQ", fixture_catalogue());
}

Finding play(unsigned seed, const UserProfile& profile, const std::string& name) {
  Conversation c = converse(seed, profile);
  dump_typed(name, seed, c);
  Finding f;
  f.faults = std::move(c.faults);
  f.pauses = c.pauses;
  f.invalid = c.invalid;
  const Outcome& o = c.outcome;
  if (o.status != 0) {
    f.faults.push_back("status " + std::to_string(o.status) + ": " + o.diag);
    return f;
  }
  // The log replays to the same program: "#" hands over to talax.in, the
  // terminal answers only the pauses.
  const Outcome again = run("#\n" + std::string(c.pauses, '\n'), o.echo);
  if (again.status != 0 || again.mainf != o.mainf) {
    f.faults.push_back("replaying echo.out gave a different main.f (status " + std::to_string(again.status) + ")");
  }
  // The classes with a region draw it, the same again in the replay.
  if (o.picture.empty() != (profile.choice.dimension < 2)) f.faults.push_back("a picture drawn where none belongs, or none drawn");
  if (again.picture != o.picture) f.faults.push_back("replaying echo.out gave a different picture of the region");
  if (seed % 25 == 0) f.picture = o.picture;
  // Replayed as --replay does, with no terminal at all: the same program
  // and the same log. One seed in ten, which reaches every branch.
  if (seed % 10 == 0) {
    const Outcome given = run_replay_given(o.echo);
    if (given.status != 0 || given.mainf != o.mainf || given.echo != o.echo || given.screen != again.screen) {
      f.faults.push_back("--replay of echo.out gave another run (status " + std::to_string(given.status) + ")");
    }
  }
  f.mainf = o.mainf;
  return f;
}

class RandomDialogue : public ::testing::TestWithParam<ClassUnderTest> {};

TEST_P(RandomDialogue, EveryDialogueEndsReplaysAndCompiles) {
  const ClassUnderTest& k = GetParam();
  UserProfile profile;
  profile.choice = k.choice;
  profile.names = q_names(k.unknown_letters, k.global_letters);
  profile.limits = k.limits;
  profile.limits["NEQN"] = k.largest_neqn;
  profile.derived_suffixes = k.derived;

  const auto begun = std::chrono::steady_clock::now();
  std::vector<Finding> findings(kDialogues);
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int i = next++; i < kDialogues; i = next++) findings[i] = play(static_cast<unsigned>(i), profile, k.name);
    });
  }
  for (auto& w : workers) w.join();
  std::cout << kDialogues << " dialogues and their replays in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() << " s\n";

  int failed = 0, pauses = 0, invalid = 0;
  std::map<std::string, std::vector<int>> programs;  // identical programs compile once
  for (int i = 0; i < kDialogues; ++i) {
    const Finding& f = findings[i];
    pauses += f.pauses;
    invalid += f.invalid;
    if (!f.faults.empty() && ++failed <= 5) {
      ADD_FAILURE() << "seed " << i << ":\n" << f.faults.front() << (f.faults.size() > 1 ? "\n(and more)" : "");
    }
    if (!f.mainf.empty()) programs[f.mainf].push_back(i);
  }
  EXPECT_EQ(failed, 0) << "dialogues with faults";

  // The pictures parse and render, all in one go.
  std::vector<std::pair<std::string, std::string>> pictures;
  for (int i = 0; i < kDialogues; ++i) {
    if (!findings[i].picture.empty()) pictures.emplace_back("seed" + std::to_string(i), findings[i].picture);
  }
  EXPECT_EQ(pictures.empty(), k.choice.dimension < 2);
  EXPECT_EQ(picture_problems(pictures), "");

  // The random answers reach every branch of the class often enough.
  std::vector<std::string> marks(std::begin(kEveryClassMarks), std::end(kEveryClassMarks));
  marks.insert(marks.end(), k.marks.begin(), k.marks.end());
  for (const std::string& mark : marks) {
    int n = 0;
    for (const auto& [text, seeds] : programs) {
      if (text.find(mark) != std::string::npos) n += static_cast<int>(seeds.size());
    }
    EXPECT_GE(n, kDialogues / 100) << "[" << mark << "]";
  }
  EXPECT_GT(pauses, 0);
  EXPECT_GT(invalid, kDialogues);

  std::vector<std::string> unique;
  std::vector<int> first_seed;
  for (const auto& [text, seeds] : programs) {
    unique.push_back(text);
    first_seed.push_back(seeds.front());
  }
  fs::path dir;
  const auto started = std::chrono::steady_clock::now();
  const auto problems = compile_all(unique, "random", dir);
  std::cout << "compiled " << unique.size() << " programs in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
  int shown = 0;
  for (const auto& [i, text] : problems) {
    if (++shown > 5) break;
    ADD_FAILURE() << (i < unique.size() ? "seed " + std::to_string(first_seed[i]) : std::string("compiler")) << ":\n"
                  << text.substr(0, 2000);
  }
  if (problems.empty()) {
    fs::remove_all(dir);
  } else {
    ADD_FAILURE() << "the programs are kept in " << dir;
  }
}

INSTANTIATE_TEST_SUITE_P(RandomDialogues, RandomDialogue, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassUnderTest>& info) { return info.param.name; });

// The scripted user at a high rate of invalid answers: each must be asked
// again, and the dialogue still ends.
TEST(RandomDialogueUser, InvalidAnswersAreAskedAgain) {
  UserProfile profile;
  profile.choice = {0, 0};
  profile.invalid_rate = 0.9;
  profile.names = q_names("ABC", "DEF");
  int invalid = 0;
  for (unsigned seed = 0; seed < 20; ++seed) {
    const Conversation c = converse(seed, profile);
    ASSERT_TRUE(c.faults.empty()) << "seed " << seed << ": " << c.faults.front();
    ASSERT_EQ(c.outcome.status, 0);
    invalid += c.invalid;
  }
  EXPECT_GT(invalid, 200);
}

}  // namespace
}  // namespace talax::testing
