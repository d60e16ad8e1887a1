// Going back with "#<" and "#<N": random dialogues of every class replayed
// with backs typed at random prompts (pauses and FORTRAN blocks included),
// each followed by the answers of the first run from the answer it went
// back to, must end with the first run's main.f, echo.out and picture, and the
// screen must show each back line with the text the first run showed
// before that answer. Then the cases of their own: a back inside a replayed
// stretch, GUI mode, a "#<" in talax.in, a "#<" that undoes nothing, and
// the files of a back on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <random>
#include <filesystem>
#include <sstream>

#include "app/entry.h"
#include "dialogue/back.h"
#include "tests/support/harness.h"
#include "tests/support/scripted_user.h"
#include "tests/support/virtual_disk.h"

namespace talax::testing {
namespace {

struct BackClass {
  const char* name;
  ClassChoice choice;
  int neqn;  // the most equations the user asks for
  std::map<std::string, int> limits = {};
};

const BackClass kBackClasses[] = {
    {"ZeroD", {0, 0}, 6},
    {"OneDGalerkin", {1, 1}, 4},
    {"OneDCollocation", {1, 2}, 4},
    {"TwoDCollocation", {2, 2}, 3},
    {"ThreeD", {3, 0}, 3},
    {"TwoDGalerkin", {2, 1}, 3, {{"NXGRID", 6}, {"NYGRID", 6}, {"NPGRID", 6}, {"NQGRID", 6}, {"NV0", 6},
                                 {"NT0", 6}, {"NPTS", 6}}},
};

void PrintTo(const BackClass& k, std::ostream* os) { *os << k.name; }

UserProfile profile_of(const BackClass& k) {
  UserProfile p;
  p.choice = k.choice;
  p.names = q_names("ABCDEFGHOPQRSTUVWXYZ", "ABCDEFGHOPQRSTUVWXYZ");
  p.limits = k.limits;
  p.limits["NEQN"] = k.neqn;
  return p;
}

// A first run, seen as the answers it logged: for answer j (from 1), the
// index of the line typed for it, and what the screen showed between
// reading answer j-1 and reading answer j.
struct FirstRun {
  explicit FirstRun(const Conversation& c) : c(c) {
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      if (!c.at_pause[i]) answer_at.push_back(i);
    }
  }
  // The answers logged before typed line i.
  std::size_t logged_before(std::size_t i) const {
    return static_cast<std::size_t>(std::lower_bound(answer_at.begin(), answer_at.end(), i) - answer_at.begin());
  }
  std::string text_before(std::size_t k) const {
    const std::size_t from = k == 1 ? 0 : c.asked_at[answer_at[k - 2]];
    return c.outcome.screen.substr(from, c.asked_at[answer_at[k - 1]] - from);
  }
  // A line of a FORTRAN block after its first: asked with nothing new on
  // the screen.
  bool inside_block(std::size_t i) const { return i > 0 && !c.at_pause[i] && c.asked_at[i] == c.asked_at[i - 1]; }

  const Conversation& c;
  std::vector<std::size_t> answer_at;
};

// Where backs were typed, over all the dialogues.
struct Kinds {
  int at_pause = 0, in_block = 0, at_first = 0, past_log = 0, plain = 0;
};

// The terminal of a second run with backs at random prompts, and the
// screen lines each back must show, in order.
struct WithBacks {
  std::string terminal;
  std::vector<std::string> shown;
};

WithBacks with_backs(const FirstRun& run, std::mt19937& rng, Kinds& kinds) {
  const auto& typed = run.c.typed;
  const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  WithBacks w;
  int backs = 0;
  const double rate = 3.0 / static_cast<double>(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    const bool pause = run.c.at_pause[i], block = run.inside_block(i);
    const bool back = backs < 3 && (chance(rate) || (i == 0 && chance(0.1)) || (pause && chance(0.1)) ||
                                    (block && chance(0.1)));
    if (!back) {
      w.terminal += typed[i++] + "\n";
      continue;
    }
    ++backs;
    const std::size_t logged = run.logged_before(i);
    std::size_t n = 1;
    if (chance(0.6)) {
      n = std::uniform_int_distribution<std::size_t>(1, logged + 2)(rng);
      w.terminal += chance(0.5) ? "#<" + std::to_string(n) + "\n" : "#< " + std::to_string(n) + "  \n";
    } else {
      w.terminal += "#<\n";
    }
    kinds.at_pause += pause;
    kinds.in_block += block;
    kinds.at_first += logged == 0;
    kinds.past_log += n > logged;
    kinds.plain += !pause && !block && logged > 0 && n <= logged;
    const std::size_t k = logged - std::min(n, logged) + 1;
    w.shown.push_back("|----Back to answer " + std::to_string(k) + "\n" + run.text_before(k));
    // The answers again from answer k: the pauses before it are shown, not
    // waited for.
    i = run.answer_at[k - 1];
  }
  return w;
}

class Back : public ::testing::TestWithParam<BackClass> {};

TEST_P(Back, RandomBacksEndWithTheFirstRunsFiles) {
  const UserProfile profile = profile_of(GetParam());
  std::mt19937 rng(20270103);
  Kinds kinds;
  int checked = 0, faults = 0;
  for (unsigned seed = 0; seed < 150; ++seed) {
    const Conversation c = converse(seed, profile);
    if (c.outcome.status != 0 || !c.faults.empty()) continue;  // the random dialogue test reports it
    const FirstRun first(c);
    const WithBacks w = with_backs(first, rng, kinds);
    const Outcome o = run(w.terminal);
    ++checked;
    std::string fault;
    if (o.status != 0) {
      fault = "status " + std::to_string(o.status) + ": " + o.diag;
    } else if (o.echo != c.outcome.echo) {
      fault = "another echo.out";
    } else if (o.mainf != c.outcome.mainf) {
      fault = "another main.f";
    } else if (o.picture != c.outcome.picture) {
      fault = "another picture of the region";
    }
    std::size_t at = 0;
    for (const std::string& shown : w.shown) {
      if (!fault.empty()) break;
      at = o.screen.find(shown, at);
      if (at == std::string::npos) fault = "the screen does not show\n" + shown.substr(0, 1500);
    }
    if (!fault.empty() && ++faults <= 3) ADD_FAILURE() << "seed " << seed << ": " << fault;
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GE(checked, 120);
  EXPECT_GT(kinds.at_pause, 0);
  EXPECT_GT(kinds.at_first, 0);
  EXPECT_GT(kinds.past_log, 0);
  EXPECT_GT(kinds.plain, 0);
  EXPECT_GT(kinds.in_block, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Back, ::testing::ValuesIn(kBackClasses),
                         [](const ::testing::TestParamInfo<BackClass>& info) { return info.param.name; });

// ---- Cases of their own, on first runs of the 2D collocation class, which
// has pauses and GUI marker comments.

const BackClass& two_d() { return kBackClasses[3]; }

// A first run with at least two pauses after its first answers.
Conversation first_with_pauses() {
  const UserProfile profile = profile_of(two_d());
  for (unsigned seed = 0;; ++seed) {
    Conversation c = converse(seed, profile);
    if (c.outcome.status != 0 || !c.faults.empty()) continue;
    const FirstRun r(c);
    int late_pauses = 0;
    for (std::size_t i = 0; i < c.typed.size(); ++i) late_pauses += c.at_pause[i] && r.logged_before(i) >= 4;
    if (late_pauses >= 2) return c;
  }
}

// The typed lines from..to (not included), each ended.
std::string lines(const Conversation& c, std::size_t from, std::size_t to, bool pauses_only = false) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (!pauses_only || c.at_pause[i]) out += c.typed[i] + "\n";
  }
  return out;
}

void expect_first_run(const Outcome& o, const Conversation& c) {
  EXPECT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(o.echo, c.outcome.echo);
  EXPECT_EQ(o.mainf, c.outcome.mainf);
}

// A back typed at a pause while the answers come from talax.in: the
// answers given again at the terminal, and a later "#" goes on in talax.in
// from where it stood.
TEST(BackCases, InsideAReplayedStretch) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  std::size_t pause = 0;
  for (std::size_t i = 0; i < c.typed.size(); ++i) {
    if (c.at_pause[i] && r.logged_before(i) >= 4) pause = i;
  }
  const std::size_t logged = r.logged_before(pause), k = logged - 2;
  const std::string terminal = "#\n" + lines(c, 0, pause, true) + "#<3\n" +
                               lines(c, r.answer_at[k - 1], pause + 1) + "#\n" +
                               lines(c, pause + 1, c.typed.size(), true);
  const Outcome o = run(terminal, c.outcome.echo);
  expect_first_run(o, c);
  EXPECT_NE(o.screen.find("|----Back to answer " + std::to_string(k) + "\n" + r.text_before(k)),
            std::string::npos);
}

// A back where the answers of a --replay file end: the run goes back into
// the file's answers and reads on at the terminal.
TEST(BackCases, WhereAReplayGivenAtTheStartEnds) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  const auto echo = lines_of(c.outcome.echo);
  const std::size_t m = echo.size() / 2, k = m - 1;
  std::string replay;
  for (std::size_t j = 0; j < m; ++j) replay += echo[j] + "\n";
  const Outcome o = run_replay_given(replay, "#<2\n" + lines(c, r.answer_at[k - 1], c.typed.size()));
  expect_first_run(o, c);
  EXPECT_NE(o.screen.find("|----Back to answer " + std::to_string(k) + "\n" + r.text_before(k)), std::string::npos);
}

// GUI mode after a back is what it was before the first undone line was
// read: a back past the "#@" drops it, a back after it keeps it.
TEST(BackCases, GuiModeAsItWasBeforeTheUndoneLine) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  const std::size_t gui_at = r.answer_at[2], end = c.typed.size();
  const std::string before = lines(c, 0, gui_at), after = lines(c, gui_at, end);
  const Outcome gui = run(before + "#@\n" + after);
  ASSERT_EQ(gui.status, 0) << gui.diag;
  ASSERT_NE(gui.mainf.find("-> INPUT FROM GUI <-"), std::string::npos);

  const std::size_t late = r.answer_at[6];
  // Six answers logged at the back: back to answer 3, read with "#@", and
  // to answer 4, read after it.
  const Outcome dropped = run(before + "#@\n" + lines(c, gui_at, late) + "#<4\n" + lines(c, gui_at, end));
  expect_first_run(dropped, c);
  const Outcome kept = run(before + "#@\n" + lines(c, gui_at, late) + "#<3\n" + lines(c, r.answer_at[3], end));
  EXPECT_EQ(kept.status, 0) << kept.diag;
  EXPECT_EQ(kept.echo, c.outcome.echo);
  EXPECT_EQ(kept.mainf, gui.mainf);
}

// A "#<" line in talax.in only ends the replay, as any line beginning "#".
TEST(BackCases, InTheReplayFileEndsTheReplay) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  const std::size_t m = 5;
  const auto echo = lines_of(c.outcome.echo);
  std::string replay;
  for (std::size_t j = 0; j < m; ++j) replay += echo[j] + "\n";
  replay += "#<\n";
  const Outcome o = run("#\n" + lines(c, 0, r.answer_at[m], true) + lines(c, r.answer_at[m], c.typed.size()),
                        replay);
  expect_first_run(o, c);
  EXPECT_EQ(o.screen.find("|----Back"), std::string::npos);
}

// A "#<" that is not followed by a positive whole number undoes nothing:
// the reason is shown, and the line is not logged.
TEST(BackCases, ThatUndoesNothingIsRefused) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  const std::size_t at = r.answer_at[3];
  const Outcome o = run(lines(c, 0, at) + "#<x\n#<0\n#<-1\n" + lines(c, at, c.typed.size()));
  expect_first_run(o, c);
  const std::string reason = "|     " + std::string(kBadBack) + "\n";
  EXPECT_NE(o.screen.find(reason + reason + reason), std::string::npos);
  EXPECT_EQ(o.screen.find("|----Back"), std::string::npos);
}

// Endless input cannot take endless memory: once the log passes what the
// record keeps, the record is dropped, and a back is refused with its
// reason rather than taken to a wrong place.
TEST(BackCases, PastTheRecordABackIsRefused) {
  AnswerRecord record;
  record.add("no", 2);
  EXPECT_TRUE(record.complete());
  const std::string wide(60000, 'X');
  std::string terminal = "no\n0\nyes\n";  // to NPROB, an expression prompt that reads whole lines
  const std::size_t refusals = AnswerRecord::kMost / wide.size() + 1;
  for (std::size_t i = 0; i < refusals; ++i) {
    record.add(wide.data(), wide.size());
    terminal += wide + "\n";
  }
  EXPECT_FALSE(record.complete());
  EXPECT_EQ(record.count(), refusals + 1);
  EXPECT_EQ(record.text(), "");

  const Outcome o = run(terminal + "#<\n");
  EXPECT_EQ(o.screen.find("|----Back"), std::string::npos);
  EXPECT_NE(o.screen.find("|     this run has logged more answers than it keeps for going back"), std::string::npos);
}

TEST(BackCases, CountsOfLines) {
  EXPECT_EQ(lines_to_undo("#<"), 1u);
  EXPECT_EQ(lines_to_undo("#<   "), 1u);
  EXPECT_EQ(lines_to_undo("#<12"), 12u);
  EXPECT_EQ(lines_to_undo("#< 7 "), 7u);
  EXPECT_EQ(lines_to_undo("#<99999999999999999999999"), static_cast<std::size_t>(-1));
  for (const char* none : {"#<0", "#<x", "#<1x", "#<-2", "#<1 2", "#<+3"}) EXPECT_EQ(lines_to_undo(none), std::nullopt) << none;
}

// On disk a back leaves no file behind but main.f, echo.out and the
// picture of the region, as the first run wrote them; through the binary
// too.
TEST(BackCases, LeavesOnlyTheFilesOfTheRun) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  std::mt19937 rng(7);
  Kinds kinds;
  WithBacks w;
  while (w.shown.size() < 2) w = with_backs(r, rng, kinds);

  VirtualDisk disk;
  std::istringstream in(w.terminal);
  std::ostringstream screen, diag;
  Console console{in, screen, diag, [] { return std::unique_ptr<std::istream>(); }};
  ASSERT_EQ(run_program(disk, console, {std::make_unique<std::istringstream>(fixture_catalogue()), "TALAX.SEQ"}), 0)
      << diag.str();
  EXPECT_EQ(disk.files.size(), 3u);
  EXPECT_EQ(disk.files["main.f"], c.outcome.mainf);
  EXPECT_EQ(disk.files["echo.out"], c.outcome.echo);
  EXPECT_EQ(disk.files["region.svg"], c.outcome.picture);

  const TempDir dir;
  write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue());
  const Outcome o = run_program_in(dir.path, TALAX_BINARY, "", w.terminal);
  expect_first_run(o, c);
  int files = 0;
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir.path)) ++files;
  EXPECT_EQ(files, 4);  // TALAX.SEQ, main.f, echo.out, region.svg
}

// A signal that stops the run while it reads the kept lines again: every
// kept line is still in echo.out, so that it replays the run up to there.
TEST(BackCases, StoppedBeforeItStandsAgainKeepsTheKeptLines) {
  const Conversation c = first_with_pauses();
  const FirstRun r(c);
  volatile std::sig_atomic_t stop = 0;
  // The new main.f of the back is made just before the kept lines are read.
  struct SignalAtBack : VirtualDisk {
    explicit SignalAtBack(volatile std::sig_atomic_t& stop) : stop(stop) {}
    std::unique_ptr<WriteFile> create_beside(const std::string& path, std::string& name,
                                             std::string& reason) override {
      if (++made > 1) stop = SIGINT;
      return VirtualDisk::create_beside(path, name, reason);
    }
    volatile std::sig_atomic_t& stop;
    int made = 0;
  } disk(stop);
  const std::size_t at = r.answer_at[8];
  std::istringstream in(lines(c, 0, at) + "#<3\n");
  std::ostringstream screen, diag;
  Console console{in, screen, diag, [] { return std::unique_ptr<std::istream>(); }, {}, &stop};
  EXPECT_EQ(run_program(disk, console, {std::make_unique<std::istringstream>(fixture_catalogue()), "TALAX.SEQ"}),
            128 + SIGINT);
  const auto kept = lines_of(disk.files["echo.out"]), all = lines_of(c.outcome.echo);
  ASSERT_EQ(kept.size(), 5u);
  for (std::size_t j = 0; j < kept.size(); ++j) EXPECT_EQ(kept[j], all[j].substr(0, all[j].find_last_not_of(' ') + 1));
  EXPECT_EQ(disk.files.count("main.f"), 0u);
}

}  // namespace
}  // namespace talax::testing
