// Random dialogues whose user tries, for its global parameters, unknowns and
// table functions, the names the generated programs use themselves and
// other spellings of names the run has taken. Every run must end normally
// with a program that compiles, and no name the dialogue took may stand for
// two things: not for the program's own, nor for another of the user's.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "dialogue/names.h"
#include "tests/support/compile_all.h"
#include "tests/support/identifiers.h"
#include "tests/support/scripted_user.h"

namespace talax::testing {
namespace {

struct HostileClass {
  const char* name;
  ClassChoice choice;
  std::vector<std::string> suffixes;  // the names derived from an unknown U: U + suffix
};

void PrintTo(const HostileClass& k, std::ostream* os) { *os << k.name; }

// The user's own names of the dialogues answered from the pool, and the
// intrinsic functions of the user's expressions.
bool users(const std::string& name) {
  static const std::regex pool(
      "[A-Z]Q[0-9]*([1-3]{1,2}|[XYZ]{1,2}|NORM)?|[A-Z0-9]*8ZQ|SIN|COS|ABS");
  return std::regex_match(name, pool);
}

int problem_type(const std::string& mainf) {
  if (mainf.find("      ITYPE = 3") != std::string::npos) return 3;
  return mainf.find("      itype = 2") != std::string::npos ? 2 : 1;
}

// The names the programs of a class use themselves, as found in them.
struct ProgramNames {
  std::set<std::string> with_parameters;  // in the units that see the global parameters
  std::set<std::string> with_unknowns[4];  // in the units that copy the unknowns, by problem type
  std::set<std::string> external;          // routines defined and called, table-function locals
};

UserProfile base_profile(const HostileClass& k) {
  UserProfile profile;
  profile.choice = k.choice;
  profile.names = q_names("ABCDEFGHOPQRSUVWYZ", "ABCDEFGHOPQRSUVWYZ");
  profile.limits = {{"NEQN", 11}, {"NV0", 12}, {"NT0", 12}, {"NPTS", 12}};
  profile.derived_suffixes = k.suffixes;
  if (k.choice.dimension == 0) profile.variables = {"t", "pi"};
  if (k.choice.dimension == 2 && k.choice.method == 1) profile.variables = {"x", "y", "t", "pi"};
  return profile;
}

ProgramNames names_in_programs(const HostileClass& k) {
  ProgramNames found;
  const UserProfile profile = base_profile(k);
  for (unsigned seed = 5000; seed < 5200; ++seed) {
    const Conversation c = converse(seed, profile);
    if (c.outcome.status != 0) continue;
    const int type = problem_type(c.outcome.mainf);
    for (const ProgramUnit& u : program_units(c.outcome.mainf)) {
      const bool table_function = u.names.count("FUNCTION") && users(fortran_name(u.heading));
      for (const std::string& n : u.names) {
        if (users(n)) continue;
        if (u.carries_parm8z) found.with_parameters.insert(n);
        if (u.copies_unknowns) found.with_unknowns[type].insert(n);
        if (table_function) found.external.insert(n);
      }
    }
    for (const std::string& n : external_names(c.outcome.mainf)) {
      if (!users(n)) found.external.insert(n);
    }
  }
  return found;
}

// a1, a2 ... (and b1, b2 ...) name the A (and B) of each equation, so only
// those up to NEQN are the program's in a given run.
bool clashes_in_run(const std::set<std::string>& program, const std::string& name, int neqn) {
  static const std::regex per_equation("[AB]([0-9]+)");
  std::smatch m;
  if (std::regex_match(name, m, per_equation) && std::stoi(m[1]) > neqn) return false;
  return program.count(name) > 0;
}

class HostileNames : public ::testing::TestWithParam<HostileClass> {};

TEST_P(HostileNames, NeverBreakTheProgram) {
  const HostileClass& k = GetParam();
  const ProgramNames found = names_in_programs(k);
  UserProfile profile = base_profile(k);
  profile.risky_rate = 0.4;
  std::set<std::string> risky(found.with_parameters.begin(), found.with_parameters.end());
  for (const auto& set : found.with_unknowns) risky.insert(set.begin(), set.end());
  risky.insert(found.external.begin(), found.external.end());
  for (const char* n : {"rho", "A10", "a11", "A5", "b12", "Unorm", "N EQN", "dqsvab", "qsv1e", "mqsvzz", "U+", "S$"}) risky.insert(n);
  for (const std::string& n : risky) {
    if (!users(n)) profile.names.risky.push_back(n);
  }

  std::vector<std::string> programs, failures;
  int taken = 0, refused = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const Conversation c = converse(seed, profile);
    const std::string where = " (seed " + std::to_string(seed) + ")";
    for (const auto& f : c.faults) failures.push_back(f + where);
    if (c.outcome.status != 0) {
      failures.push_back("status " + std::to_string(c.outcome.status) + where);
      continue;
    }
    taken += c.risky_taken;
    refused += c.risky_refused;
    const int type = problem_type(c.outcome.mainf);
    const int neqn = static_cast<int>(c.unknowns.size());
    // Every name the user brought in, each once.
    std::set<std::string> own;
    auto bring = [&](const std::string& n, const char* what) {
      if (!own.insert(fortran_name(n)).second) failures.push_back(std::string(what) + " " + n + " named twice" + where);
    };
    for (const auto& g : c.globals) {
      bring(g, "parameter");
      if (clashes_in_run(found.with_parameters, fortran_name(g), neqn))
        failures.push_back("parameter " + g + " is the program's own" + where);
    }
    for (const auto& u : c.unknowns) {
      bring(u, "unknown");
      for (const auto& suffix : k.suffixes) bring(u + suffix, "derived name");
      std::vector<std::string> names{u};
      for (const auto& suffix : k.suffixes) names.push_back(u + suffix);
      for (const auto& n : names) {
        if (clashes_in_run(found.with_unknowns[type], fortran_name(n), neqn))
          failures.push_back("unknown name " + n + " is the program's own" + where);
      }
    }
    for (const auto& f : c.functions) {
      bring(f, "function");
      const std::string n = fortran_name(f);
      if (found.external.count(n) || clashes_in_run(found.with_parameters, n, neqn))
        failures.push_back("function " + f + " is the program's own" + where);
    }
    if (c.risky_taken > 0) programs.push_back(c.outcome.mainf);
  }
  EXPECT_GT(taken, 20) << "the dialogue should take some risky names that break nothing";
  EXPECT_GT(refused, 100) << "the risky names should often be the program's own";
  for (const auto& f : failures) ADD_FAILURE() << f;

  std::filesystem::path dir;
  const auto problems = compile_all(programs, std::string("hostile-") + k.name, dir);
  for (const auto& [i, text] : problems) ADD_FAILURE() << "program " << i << " does not compile:\n" << text;
  if (problems.empty()) std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Classes, HostileNames,
                         ::testing::Values(HostileClass{"ZeroD", {0, 0}, {}},
                                           HostileClass{"OneDGalerkin", {1, 1}, {"x"}},
                                           HostileClass{"OneDCollocation", {1, 2}, {"x", "xx"}},
                                           HostileClass{"TwoDGalerkin", {2, 1}, {"x", "y", "norm"}},
                                           HostileClass{"TwoDCollocation", {2, 2},
                                                        {"1", "2", "11", "22", "12", "21", "x", "y", "xx", "yy",
                                                         "xy", "yx", "norm"}},
                                           HostileClass{"ThreeD", {3, 0},
                                                        {"1", "2", "3", "11", "22", "33", "12", "21", "13",
                                                         "31", "23", "32", "x", "y", "z", "xx", "yy", "zz",
                                                         "xy", "xz", "yz", "yx", "zx", "zy", "norm"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talax::testing
