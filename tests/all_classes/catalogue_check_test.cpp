// The shipped catalogue TALAX.SEQ checked as a user meets it. Its layout:
// fixed columns, ascending numbers, tags A to O, a placeholder and the
// terminator, "$" only in name markers. Against the dialogues of every class
// in the registry: each message a class can show exists, and its name
// markers never ask for more unknowns than are named when it is shown.
// Against the worked examples: each message followed by a question tells
// the example's user what to type. Against the program: every width a text
// names is one the program keeps.
//
// Which messages a class shows, and how many unknowns are named by then, is
// learnt by running its dialogues (random ones, and the worked examples)
// with a probe catalogue: message N is the line "MESSAGE N" followed by the
// lines "NAMEDk $$k", k = 1 to 9, of which exactly the first "named" ones
// get a name substituted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "app/registry.h"
#include "dialogue/messages.h"
#include "dialogue/prompts.h"
#include "tests/support/harness.h"
#include "tests/support/scripted_user.h"

namespace talax::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kDialoguesPerClass = 400;
constexpr int kThreads = 4;
constexpr int kMarkerLines = 9;
const std::string kTags = "ABCDEFGHIJKLMNO";

std::string shipped_text() { return read_file((fs::path(TALAX_SOURCE_DIR) / "TALAX.SEQ").string()); }

std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// One line of the catalogue file as the loader reads it.
struct CatLine {
  int at = 0;       // line number in the file
  int number = 0;
  char tag = ' ';
  std::string text;  // columns 6-77
  std::size_t width = 0;
};

struct Shipped {
  std::vector<CatLine> lines;  // up to the terminator
  bool terminated = false;
  std::vector<std::string> faults;  // lines that the loader would not read as written

  std::vector<const CatLine*> message(int n) const {
    std::vector<const CatLine*> out;
    for (const CatLine& l : lines) {
      if (l.number == n) out.push_back(&l);
    }
    return out;
  }
};

Shipped parse(const std::string& text) {
  Shipped c;
  int at = 0;
  for (std::string raw : lines_of(text)) {
    ++at;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    CatLine l;
    l.at = at;
    l.width = raw.size();
    // Columns 1-4: the number, right-aligned after blanks.
    const std::string field = raw.substr(0, std::min<std::size_t>(4, raw.size()));
    const std::string digits = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
      c.faults.push_back("line " + std::to_string(at) + ": columns 1-4 hold no message number: [" + raw + "]");
      continue;
    }
    l.number = std::stoi(digits);
    if (l.number == 9999) {
      c.terminated = true;
      break;
    }
    raw.resize(std::max<std::size_t>(raw.size(), 77), ' ');
    l.tag = raw[4];
    l.text = raw.substr(5, 72);
    c.lines.push_back(l);
  }
  return c;
}

// The name markers of an untagged line: the digit of each "$$" found at
// text positions 1 to 69, and whether every "$" of the line belongs to one.
struct Markers {
  int highest = 0;
  bool only_markers = true;
};

Markers markers(const std::string& text) {
  Markers m;
  std::vector<bool> in_marker(text.size(), false);
  for (std::size_t l = 0; l + 2 < text.size() && l < 69; ++l) {
    if (text[l] != '$' || text[l + 1] != '$') continue;
    const char d = text[l + 2];
    if (d < '1' || d > '9') continue;
    m.highest = std::max(m.highest, d - '0');
    in_marker[l] = in_marker[l + 1] = true;
  }
  for (std::size_t l = 0; l < text.size(); ++l) {
    if (text[l] == '$' && !in_marker[l]) m.only_markers = false;
  }
  return m;
}

// The region of the box classes is the image of the box the grid lines
// bound; P1A to P3B are the range of the output points, asked later.
TEST(ShippedCatalogue, TheBoxOfTheRegionIsBoundedByItsGridLines) {
  const Shipped c = parse(shipped_text());
  for (const int n : {280, 342}) {
    std::string text;
    for (const CatLine* l : c.message(n)) {
      if (l->tag == ' ') text += rtrim(l->text) + " ";
    }
    EXPECT_NE(text.find("P1GRID(1) < P1 < P1GRID(NP1GRID)"), std::string::npos) << n << ": " << text;
    EXPECT_EQ(text.find("P1A"), std::string::npos) << n << ": " << text;
  }
}

TEST(ShippedCatalogue, LayoutNumbersTagsPlaceholderAndTerminator) {
  const Shipped c = parse(shipped_text());
  for (const std::string& f : c.faults) ADD_FAILURE() << f;
  ASSERT_TRUE(c.terminated) << "no terminator line 9999";
  ASSERT_FALSE(c.lines.empty());
  int previous = 0;
  std::set<int> seen;
  for (const CatLine& l : c.lines) {
    const std::string where = "TALAX.SEQ line " + std::to_string(l.at) + " (message " + std::to_string(l.number) + ")";
    // Columns 6-77 hold the text: anything beyond is never shown. Shown, a
    // line takes 3 + 72 columns on the screen and 79 in a comment box.
    EXPECT_LE(l.width, 77u) << where << " runs past column 77";
    // The columns are counted in bytes: a tab or a character of more than
    // one byte would shift or cut the line as shown.
    EXPECT_TRUE(std::all_of(l.text.begin(), l.text.end(), [](char ch) { return ch >= ' ' && ch <= '~'; }))
        << where << " holds a character other than printable ASCII: [" << rtrim(l.text) << "]";
    EXPECT_GE(l.number, 1) << where;
    EXPECT_LE(l.number, 999) << where;
    EXPECT_GE(l.number, previous) << where << ": numbers must ascend and the lines of a message stand together";
    if (l.number != previous) {
      EXPECT_FALSE(seen.count(l.number)) << where << " appears twice";
    }
    seen.insert(l.number);
    previous = l.number;
    EXPECT_TRUE(l.tag == ' ' || kTags.find(l.tag) != std::string::npos)
        << where << ": the tag in column 5 must be blank or one of A to O, not [" << l.tag << "]";
    if (l.tag == ' ') {
      EXPECT_TRUE(markers(l.text).only_markers)
          << where << ": a \"$\" that is not part of a name marker $$1 to $$9 within columns 1-69 is deleted "
                      "from the line: [" << l.text << "]";
      // The "$" of a marker go, and text positions 1-71 close up; position
      // 72 stays where it is, so a character there would be parted from
      // the word it ends ("It  s").
      EXPECT_TRUE(l.text.find('$') == std::string::npos || l.text[71] == ' ')
          << where << ": a line with a name marker must leave its last text column (77) blank: ["
          << l.text << "]";
    } else {
      EXPECT_EQ(l.text.find('$'), std::string::npos)
          << where << ": example lines are shown as they stand, so a \"$\" would show: [" << l.text << "]";
    }
  }
  // The highest number is never shown: it is the placeholder after every
  // message of the table.
  EXPECT_GT(c.lines.back().number, last_message()) << "the placeholder above the last message in use is missing";
}

// The message of the table that a number belongs to, or nullptr.
const Message* table_message(int n) {
  for (const Message& m : all_messages()) {
    if (std::find(m.numbers.begin(), m.numbers.end(), n) != m.numbers.end()) return &m;
  }
  return nullptr;
}

// The table declares each number and each name once, in ascending order, and
// each number has text in the shipped catalogue; each group of messages
// belongs to a class of the registry.
TEST(MessageTable, EachNumberOnceWithItsTextAndEachGroupOfAClass) {
  const Shipped cat = parse(shipped_text());
  std::set<std::string_view> names, groups;
  int previous = 0;
  for (const Message& m : all_messages()) {
    EXPECT_TRUE(names.insert(m.name).second) << m.name << " is declared twice";
    if (!m.group().empty()) groups.insert(m.group());
    for (int n : m.numbers) {
      if (n == 0) continue;
      EXPECT_GT(n, previous) << m.name << ": the numbers ascend and none comes twice";
      previous = n;
      const auto lines = cat.message(n);
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CatLine* l) { return l->tag == ' '; }))
          << m.name << ": the catalogue has no text for message " << n;
    }
  }
  EXPECT_EQ(previous, last_message());
  for (const ProblemClass& c : problem_classes()) {
    for (std::string_view g : c.messages) groups.erase(g);
  }
  for (std::string_view g : groups) ADD_FAILURE() << "no class of the registry shows the messages of " << g;
}

// The text of each message as one string per tag (the untagged text, and
// the lines of each example), its lines joined by single blanks, so that a
// phrase broken over two lines is found whole.
std::map<std::pair<int, char>, std::string> joined_texts(const Shipped& c) {
  std::map<std::pair<int, char>, std::string> out;
  for (const CatLine& l : c.lines) {
    std::string& text = out[{l.number, l.tag}];
    std::string line = rtrim(l.text);
    line.erase(0, line.find_first_not_of(' '));
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return out;
}

// A width in columns or characters that a text tells the user must be one
// the program keeps: 3 and 6 (the names of unknowns and of parameters and
// functions), 40 (titles and file names), 72 (lines of a FORTRAN block) and
// the longest expression, which the program continues over lines itself. A
// text that still says an expression takes at most 65 columns sends the
// user to split what the program would take whole.
TEST(ShippedCatalogue, EveryWidthNamedIsOneTheProgramKeeps) {
  const std::set<int> kept = {3, 6, 40, 72, kLongestExpression};
  static const std::regex width(R"((\d+) (columns|characters)\b)");
  for (const auto& [key, text] : joined_texts(parse(shipped_text()))) {
    for (std::sregex_iterator it(text.begin(), text.end(), width), end; it != end; ++it) {
      const int n = std::stoi((*it)[1]);
      EXPECT_TRUE(kept.count(n)) << "message " << key.first << (key.second == ' ' ? "" : " example ")
                                 << (key.second == ' ' ? std::string() : std::string(1, key.second)) << " names "
                                 << (*it)[0] << ", a width the program does not keep: ..."
                                 << text.substr(static_cast<std::size_t>(std::max<long>(0, it->position() - 60)), 120)
                                 << "...";
    }
  }
}

// The probe catalogue: every number 1 to 998, each "MESSAGE N" and the
// marker lines; 999 is the placeholder.
std::string probe_catalogue() {
  std::string out;
  char buf[64];
  for (int n = 1; n <= 998; ++n) {
    std::snprintf(buf, sizeof buf, "%4d MESSAGE %d\n", n, n);
    out += buf;
    for (int k = 1; k <= kMarkerLines; ++k) {
      std::snprintf(buf, sizeof buf, "%4d NAMED%d $$%d\n", n, k, k);
      out += buf;
    }
  }
  return out + " 999\n9999\n";
}

// For each message number shown, the fewest unknowns named at any showing.
using Shown = std::map<int, int>;

// The text of a probe line on the screen ("   " + text) or in a comment box
// ("C     " + text + "#"), or nullopt for any other line.
std::optional<std::string> probe_text(const std::string& line) {
  std::string text;
  if (line.rfind("C     ", 0) == 0 && !line.empty() && line.back() == '#') {
    text = line.substr(6, line.size() - 7);
  } else if (line.rfind("   ", 0) == 0) {
    text = line.substr(3);
  } else {
    return std::nullopt;
  }
  return rtrim(text);
}

// Reads the showings of probe messages off the screen and out of the
// comment boxes of the program.
void collect(const std::string& text, Shown& shown) {
  const auto lines = lines_of(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto head = probe_text(lines[i]);
    if (!head || head->rfind("MESSAGE ", 0) != 0) continue;
    const int n = std::stoi(head->substr(8));
    int count = 0;
    for (int k = 1; k <= kMarkerLines && i + k < lines.size(); ++k) {
      const auto named = probe_text(lines[i + k]);
      const std::string label = "NAMED" + std::to_string(k) + " ";
      if (named && named->rfind(label, 0) == 0 && named->compare(label.size(), 2, "$$") != 0) ++count;
    }
    auto [it, fresh] = shown.emplace(n, count);
    if (!fresh) it->second = std::min(it->second, count);
  }
}

// The messages after which the screen offers a default ("(Press [RETURN]
// to default)" or "... to default to 0)") before the next message. The
// partial derivatives' "to default, if ..." prompts are explained where the
// class asks whether to type them.
void defaults_offered(const std::string& screen, std::set<int>& offered) {
  static const std::regex prompt(R"(\(Press \[RETURN\] to default( to 0)?\)$)");
  int current = 0;
  for (const std::string& line : lines_of(screen)) {
    const auto text = probe_text(line);
    if (text && text->rfind("MESSAGE ", 0) == 0) {
      current = std::stoi(text->substr(8));
    } else if (current != 0 && std::regex_search(rtrim(line), prompt)) {
      offered.insert(current);
    }
  }
}

std::vector<fs::path> example_scripts() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(TALAX_SOURCE_DIR) / "examples")) {
    if (e.path().extension() == ".in") out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A "#" hands the answers to the replay file; the blank lines answer the
// screen pauses, which always read the terminal.
const std::string kReplayTerminal = "#\n" + std::string(80, '\n');

TEST(ShippedCatalogue, EveryMessageAClassShowsExistsAndNamesOnlyNamedUnknowns) {
  const std::string probe = probe_catalogue();
  Shown shown;
  std::set<int> offering;  // messages followed by a prompt with a default
  std::map<int, std::set<std::string>> shown_by;  // message -> classes or examples that show it
  int classes = 0;
  for (const ProblemClass& c : problem_classes()) {
    if (!c.generate) continue;
    ++classes;
    UserProfile profile;
    profile.choice = {c.dimension, static_cast<int>(c.method)};
    // Letters every class accepts at the start of a longer name.
    profile.names = q_names("BCDEFGH", "BCDEFGH");
    profile.limits["NEQN"] = 5;  // one, two, three, four and more unknowns
    profile.catalogue = probe;
    // The dialogues run on a few threads, each collecting its own seeds.
    std::vector<Shown> found(kThreads);
    std::vector<std::set<int>> offered(kThreads);
    std::vector<std::string> failed(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
      workers.emplace_back([&, t] {
        for (int seed = t; seed < kDialoguesPerClass; seed += kThreads) {
          const Conversation talk = converse(static_cast<unsigned>(seed), profile);
          if (talk.outcome.status != 0 && failed[t].empty()) {
            failed[t] = "seed " + std::to_string(seed) + ": " + talk.outcome.diag;
          }
          collect(talk.outcome.screen, found[t]);
          collect(talk.outcome.mainf, found[t]);
          defaults_offered(talk.outcome.screen, offered[t]);
        }
      });
    }
    for (auto& w : workers) w.join();
    Shown mine;
    for (int t = 0; t < kThreads; ++t) {
      EXPECT_EQ(failed[t], "") << c.name;
      offering.insert(offered[t].begin(), offered[t].end());
      for (const auto& [n, count] : found[t]) {
        auto [it, fresh] = mine.emplace(n, count);
        if (!fresh) it->second = std::min(it->second, count);
      }
    }
    for (const auto& [n, count] : mine) {
      // Every message shown is one of the table, of the class's own groups
      // or of those every class may show.
      const Message* m = table_message(n);
      if (!m) {
        ADD_FAILURE() << c.name << " shows message " << n << ", which the table does not declare";
      } else if (!m->group().empty()) {
        EXPECT_NE(std::find(c.messages.begin(), c.messages.end(), m->group()), c.messages.end())
            << c.name << " shows " << m->name << " (" << n << ") of another class";
      }
      shown_by[n].insert(std::string(c.name));
      auto [it, fresh] = shown.emplace(n, count);
      if (!fresh) it->second = std::min(it->second, count);
    }
    // Every class shows the precision question and the closing message.
    EXPECT_TRUE(mine.count(msg::kPrecision.number()) && mine.count(msg::kClosing.number())) << c.name;
    std::cout << c.name << ": " << kDialoguesPerClass << " dialogues show " << mine.size() << " messages:";
    for (const auto& [n, count] : mine) std::cout << ' ' << n;
    std::cout << '\n';
  }
  ASSERT_GT(classes, 0);
  // The worked examples reach branches that random answers seldom take.
  for (const fs::path& script : example_scripts()) {
    const Outcome o = run(kReplayTerminal, read_file(script.string()), probe);
    ASSERT_EQ(o.status, 0) << script << ": " << o.diag;
    Shown mine;
    collect(o.screen, mine);
    collect(o.mainf, mine);
    defaults_offered(o.screen, offering);
    for (const auto& [n, count] : mine) {
      shown_by[n].insert(script.stem().string());
      auto [it, fresh] = shown.emplace(n, count);
      if (!fresh) it->second = std::min(it->second, count);
    }
  }

  const Shipped cat = parse(shipped_text());
  for (const auto& [n, named] : shown) {
    std::string who;
    for (const std::string& s : shown_by[n]) who += " " + s;
    const auto lines = cat.message(n);
    const bool has_text = std::any_of(lines.begin(), lines.end(), [](const CatLine* l) { return l->tag == ' '; });
    EXPECT_TRUE(has_text) << "message " << n << " is shown (by" << who << ") but the catalogue has no text for it";
    for (const CatLine* l : lines) {
      if (l->tag != ' ') continue;
      EXPECT_LE(markers(l->text).highest, named)
          << "TALAX.SEQ line " << l->at << ": message " << n << " is shown when only " << named
          << " unknown(s) are named (by" << who << "), so this line would show its marker unchanged: ["
          << rtrim(l->text) << "]";
    }
  }
  // A marker of a message that no dialogue shows is checked by nothing
  // above: every message with a name marker must be among those shown.
  for (const CatLine& l : cat.lines) {
    if (l.tag == ' ' && markers(l.text).highest > 0) {
      EXPECT_TRUE(shown.count(l.number)) << "TALAX.SEQ line " << l.at << ": message " << l.number
                                         << " has a name marker but no dialogue of the test shows it";
    }
  }
  // A prompt that offers a default follows a text that says what RETURN
  // keeps there.
  for (int n : offering) {
    const auto lines = cat.message(n);
    const bool says = std::any_of(lines.begin(), lines.end(), [](const CatLine* l) {
      return l->tag == ' ' && l->text.find("RETURN") != std::string::npos;
    });
    EXPECT_TRUE(says) << "message " << n << " is followed by a prompt that offers a default, but its text never "
                      << "says what RETURN keeps there";
  }
  // The placeholder lies above every message shown.
  ASSERT_FALSE(cat.lines.empty());
  EXPECT_GT(cat.lines.back().number, shown.rbegin()->first);
}

// Lines of the screen that ask for an answer from the replay file.
bool asks(const std::string& line) {
  static const char* const kPrompts[] = {
      "|---- Enter yes or no", "|---- Enter an integer value", "|----Enter constant or FORTRAN expression",
      "|----Enter title or name", "|-----7-----Input FORTRAN now", " Parameter name =", " Function name =",
  };
  for (const char* p : kPrompts) {
    if (line.rfind(p, 0) == 0) return true;
  }
  static const std::regex unknown(R"(^ U\d{1,2} =$)");
  return std::regex_match(rtrim(line), unknown);
}

class ExampleLines : public ::testing::TestWithParam<std::string> {};

// Each message that is followed by a question before the next message
// carries a line of the example, telling its user what to type.
TEST_P(ExampleLines, EveryQuestionOfTheExampleIsAnswered) {
  const fs::path script = fs::path(TALAX_SOURCE_DIR) / "examples" / (GetParam() + ".in");
  const std::string replay = read_file(script.string());
  const auto answers = lines_of(replay);
  ASSERT_GE(answers.size(), 2u);
  const char letter = GetParam()[0];
  const int number = static_cast<int>(kTags.find(letter)) + 1;
  ASSERT_GE(number, 1) << "example scripts are named A.in to O.in";
  EXPECT_EQ(rtrim(answers[1]), std::to_string(number)) << "the script picks its own example";

  const Shipped cat = parse(shipped_text());
  auto has_line = [&](int n) {
    const auto lines = cat.message(n);
    return std::any_of(lines.begin(), lines.end(), [&](const CatLine* l) { return l->tag == letter; });
  };
  EXPECT_TRUE(has_line(3)) << "message 3 describes example " << letter;
  // Message 2 lists it: "  8 H  ...".
  char entry[16];
  std::snprintf(entry, sizeof entry, "%3d %c ", number, letter);
  const auto list = cat.message(2);
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const CatLine* l) { return l->text.rfind(entry, 0) == 0; }))
      << "message 2 lists example " << letter << " as [" << entry << "...]";

  // The shipped catalogue with a first line "@@MSG N" in every message shows
  // where each message begins on the screen.
  std::string marked;
  int previous = 0;
  for (const CatLine& l : cat.lines) {
    char buf[24];
    if (l.number != previous) {
      std::snprintf(buf, sizeof buf, "%4d @@MSG %d", l.number, l.number);
      marked += std::string(buf) + "\n";
      previous = l.number;
    }
    std::snprintf(buf, sizeof buf, "%4d%c", l.number, l.tag);
    marked += std::string(buf) + l.text + "\n";
  }
  marked += "9999\n";
  const Outcome o = run(kReplayTerminal, replay, marked);
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(lines_of(o.echo).size(), answers.size()) << "every answer of the script is used";

  static const std::regex head(R"(^   @@MSG (\d+)$)");
  const auto screen = lines_of(o.screen);
  int current = 0;
  std::set<int> missing;
  for (const std::string& line : screen) {
    std::smatch m;
    const std::string l = rtrim(line);
    if (std::regex_match(l, m, head)) {
      current = std::stoi(m[1]);
      continue;
    }
    // Messages 1 and 2 are shown before the example is chosen.
    if (current > 2 && asks(line) && !has_line(current)) missing.insert(current);
  }
  for (int n : missing) {
    ADD_FAILURE() << "message " << n << " is followed by a question of example " << letter
                  << " but has no line tagged " << letter;
  }
}

std::vector<std::string> example_letters() {
  std::vector<std::string> out;
  for (const fs::path& p : example_scripts()) out.push_back(p.stem().string());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleLines, ::testing::ValuesIn(example_letters()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace talax::testing
