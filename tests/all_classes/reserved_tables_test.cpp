// The tables of names each class keeps for itself must hold every name the
// generated programs use: random dialogues of each class are answered with
// names no program uses, and every other name found in the programs must be
// in the class's tables.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <span>
#include <string_view>

#include "steps/galerkin_names.h"
#include "dialogue/names.h"
#include "classes/zerod/gen0d_text.h"
#include "classes/box/box_names.h"
#include "classes/oned/oned_names.h"
#include "classes/triangles/triangles_names.h"
#include "tests/support/identifiers.h"
#include "tests/support/scripted_user.h"

namespace talax::testing {
namespace {

struct ClassTables {
  const char* name;
  ClassChoice choice;
  std::vector<std::string_view> program;   // where the global parameters are visible
  std::vector<std::string_view> routines;  // where the unknowns are copied
  std::vector<std::string_view> functions = joined({oned_names::kTableFunction});  // in a table function
  std::vector<std::string> variables = {"x", "t", "pi"};  // of the user's expressions
};

std::vector<ClassTables> classes() {
  using namespace oned_names;
  return {
      {"ZeroD", {0, 0}, joined({gen0d_text::kProgramNames}), joined({gen0d_text::kRoutineNames})},
      {"OneDGalerkin", {1, 1}, joined({kShared, kGalerkin, galerkin_names::kA}), joined({kGalerkinRoutines})},
      {"OneDCollocation", {1, 2}, joined({kShared, kCollocation}), joined({kCollocationRoutines})},
      {"TwoDCollocation", {2, 2}, joined({box_names::kProgram, box_names::kGen2dcProgram}),
       joined({box_names::kRoutines, box_names::kGen2dcRoutines}),
       joined({box_names::kFunction, box_names::kGen2dcFunction})},
      {"ThreeD", {3, 0}, joined({box_names::kProgram, box_names::kGen3dProgram}),
       joined({box_names::kRoutines, box_names::kGen3dRoutines}),
       joined({box_names::kFunction, box_names::kGen3dFunction})},
      {"TwoDGalerkin", {2, 1}, joined({triangles_names::kProgram, galerkin_names::kA, galerkin_names::kB}),
       joined({triangles_names::kRoutines, triangles_names::kMainArrays}), joined({triangles_names::kFunction}), {"x", "y", "t", "pi"}},
  };
}

// The user's own names in these dialogues: the pool's letter + "q" + digits
// with the derivatives the classes name after unknowns, and the names in
// the user's FORTRAN blocks.
bool users(const std::string& name) {
  static const std::regex pool(
      "[A-Z]Q[0-9]*([1-3]{1,2}|[XYZ]{1,2}|NORM)?|[A-Z0-9]*8ZQ|SIN|COS|ABS");
  return std::regex_match(name, pool);
}

// Names that only some runs reserve, which the generators add themselves:
// rho in eigenvalue problems, a1, a2 ... (and b1, b2 ...) in the Galerkin pmod8z.
bool run_dependent(const std::string& name) {
  static const std::regex extra("RHO|[AB][0-9]+");
  return std::regex_match(name, extra);
}

void PrintTo(const ClassTables& k, std::ostream* os) { *os << k.name; }

class ReservedTables : public ::testing::TestWithParam<ClassTables> {};

TEST_P(ReservedTables, HoldEveryNameTheProgramsUse) {
  const ClassTables& k = GetParam();
  UserProfile profile;
  profile.choice = k.choice;
  profile.names = q_names("ABCDEFGHOPQRSUVWYZ", "ABCDEFGHOPQRSUVWYZ");
  profile.limits = {{"NEQN", 11}, {"NV0", 12}, {"NT0", 12}, {"NPTS", 12}};
  profile.variables = k.variables;
  // The 0D routines have no variable x; a user's x there is a name of his.
  if (k.choice.dimension == 0) profile.variables = {"t", "pi"};
  // The variables of the user's expressions, which a table function's
  // ISET may use too.
  std::vector<std::string_view> variables(profile.variables.begin(), profile.variables.end());
  std::set<std::string> missing_program, missing_routines, missing_functions;
  int finished = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    const Conversation c = converse(seed, profile);
    if (c.outcome.status != 0) continue;
    ++finished;
    for (const ProgramUnit& u : program_units(c.outcome.mainf)) {
      for (const std::string& n : u.names) {
        if (users(n)) continue;
        if (u.carries_parm8z && !among_names(k.program, n)) missing_program.insert(n + " (" + u.heading + ")");
        if (u.copies_unknowns && !among_names(k.routines, n) && !run_dependent(n))
          missing_routines.insert(n + " (" + u.heading + ")");
        const bool table_function = u.names.count("FUNCTION") && users(fortran_name(u.heading));
        if (table_function && !u.carries_parm8z &&
            !among_names(k.functions, n) && n != "DQSV1E" && n != "QSV1E" &&
            !among_names(variables, n))
          missing_functions.insert(n);
      }
    }
    for (const std::string& n : external_names(c.outcome.mainf)) {
      if (!users(n) && !among_names(k.program, n)) missing_program.insert(n + " (routine)");
    }
  }
  EXPECT_GT(finished, 100);
  auto list = [](const std::set<std::string>& s) {
    std::string out;
    for (const auto& n : s) out += " " + n;
    return out;
  };
  EXPECT_TRUE(missing_program.empty()) << "not in the table of program names:" << list(missing_program);
  EXPECT_TRUE(missing_routines.empty()) << "not in the table of routine names:" << list(missing_routines);
  EXPECT_TRUE(missing_functions.empty()) << "not in the table of table-function names:" << list(missing_functions);
}

INSTANTIATE_TEST_SUITE_P(Classes, ReservedTables, ::testing::ValuesIn(classes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talax::testing
