// The worked examples: each replay script, run through the binary with the
// shipped catalogue, ends normally with a program that compiles, and its
// echo.out replays the identical program; an example with a region draws
// it in a picture that opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fixtures/box_script.h"
#include "fixtures/oned_script.h"
#include "fixtures/triangles_script.h"
#include "fixtures/zerod_script.h"
#include "tests/support/harness.h"

namespace talax::testing {
namespace {

// A "#" hands the answers to the replay file; the blank lines answer the
// screen pauses, which always read the terminal.
const std::string kTerminal = "#\n" + std::string(40, '\n');

// Every script in examples/, A.in to O.in.
std::vector<std::string> scripts() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(TALAX_SOURCE_DIR) + "/examples")) {
    if (e.path().extension() == ".in") out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

class WorkedExample : public ::testing::TestWithParam<std::string> {};

TEST_P(WorkedExample, ReplaysToAProgramThatCompiles) {
  const std::string catalogue = read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ");
  const std::string replay = read_file(std::string(TALAX_SOURCE_DIR) + "/examples/" + GetParam() + ".in");
  ASSERT_FALSE(replay.empty());
  const Outcome first = run_binary(kTerminal, replay, catalogue);
  ASSERT_EQ(first.status, 0) << first.diag << first.screen.substr(first.screen.size() > 3000 ? first.screen.size() - 3000 : 0);
  EXPECT_EQ(fortran_problems(first.mainf), "");
  // Every name of every expression of a worked example is defined where it stands.
  EXPECT_EQ(first.screen.find(" is not set where this expression stands"), std::string::npos) << first.screen;
  EXPECT_EQ(lines_of(first.echo).size(), lines_of(replay).size()) << "every answer of the script is used";
  const Outcome again = run_binary(kTerminal, first.echo, catalogue);
  EXPECT_EQ(again.mainf, first.mainf);
  // The examples with a region (D, E, F, G) draw it, and it opens.
  const bool region = std::string("DEFG").find(GetParam()) != std::string::npos;
  ASSERT_EQ(!first.picture.empty(), region);
  EXPECT_EQ(again.picture, first.picture);
  if (region) {
    EXPECT_EQ(picture_problems({{GetParam(), first.picture}}), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Every example that message 3 describes has its script, and no script is
// left without a description.
TEST(WorkedExamples, EachDescribedExampleHasItsScript) {
  const std::string catalogue = read_file(std::string(TALAX_SOURCE_DIR) + "/TALAX.SEQ");
  std::string described;
  for (const std::string& line : lines_of(catalogue)) {
    if (line.size() > 4 && line.rfind("   3", 0) == 0 && line[4] != ' ' && described.find(line[4]) == std::string::npos) {
      described += line[4];
    }
  }
  std::sort(described.begin(), described.end());
  std::string scripted;
  for (const std::string& s : scripts()) scripted += s;
  EXPECT_EQ(scripted, described);
}

// Each example script is the answers of its problem in the question order
// of its class, as the tests and the benchmark describe it.
ZeroDScript example_a() {
  ZeroDScript c = transient();
  c.example = 1;
  c.words = true;
  c.globals = {{"RK1", "1.0"}, {"RK2", "0.5"}};
  c.tf = "10.0";
  c.noupdt = true;
  c.nsteps = "100";
  c.crankn = true;
  c.names = {"A", "B"};
  c.capacity = {"1.0", "", "", "1.0"};
  c.f = {"-RK1*A", "RK1*A-RK2*B"};
  c.initial = {"1.0", ""};
  c.nsave = "20";
  c.outputs = {table(2, "CONCENTRATION OF B"), OutputSection{2, 2, "", "", "CONCENTRATION OF B"}};
  return c;
}

OneDScript example_b() {
  OneDScript d;
  d.example = 2;
  d.precision = {"yes"};
  d.globals = {"ALPHA", "0.1", ""};
  d.block_level = {"no"};
  d.grid = {"11", "0.0"};
  d.grid.resize(11, "");
  d.grid.push_back("1.0");
  d.problem = {"2", "", "10.0", "yes", "no", "yes", "100", "yes"};
  d.equations = {"no", "1.0", "ALPHA*Uxx"};
  d.initial = {"SIN(PI*X/2)", "no", "no"};
  d.boundary = {"U", "Ux"};
  d.output_grid = {"20", "", ""};
  d.saved = {"10"};
  d.output = {"1", "1", "", "", "", "TEMPERATURE", "3", "1", "", "", "", "", "TEMPERATURE U(X,T)", "0"};
  d.final_block = {"no"};
  d.table_functions = {"no"};
  return d;
}

OneDScript example_c() {
  OneDScript d = galerkin_script();
  d.example = 3;
  d.precision = {"yes"};
  d.globals = {"COND", "1.0", "HTC", "1.0", "QS", "1.0", ""};
  d.block_level = {"no"};
  d.grid = {"5", "0.0", "0.25", "0.5", "0.75", "1.0"};
  d.problem = {"1", "yes"};
  d.symmetry = {"yes"};
  d.deltas = {"yes", "1", "0.5", "QS"};
  d.equations = {"no", "", "COND*Ux"};
  d.endpoints = {"yes", "no"};
  d.boundary = {"", "-HTC*U"};
  d.output_grid = {"20", "", ""};
  d.output = {"1", "1", "TEMPERATURE", "2", "1", "1", "", "", "TEMPERATURE", "0"};
  d.final_block = {"no"};
  d.table_functions = {"no"};
  return d;
}

// The unit cube heated from the face Z = 0.
BoxScript example_d() {
  BoxScript d = gen3d_script();
  d.example = 4;
  d.precision = {"yes"};
  d.block_level = {"no"};
  d.grids = {"5", "0", "", "", "", "1", "5", "0", "", "", "", "1", "5", "0", "", "", "", "1"};
  d.problem = {"1", "yes"};
  d.equations = {"no", "Uxx+Uyy+Uzz"};
  d.boundary = {"U", "U", "U", "U", "U-sin(pi*x)*sin(pi*y)", "U"};
  d.output_grid = {"10", "10", "10", "", "", "", "", "", ""};
  d.output = {"4", "1", "3", "1", "0.3", "0", "yes", "", "", "yes", "TEMPERATURE AT Z = 0.3",
              "6", "1", "3", "1", "0.5", "1", "0.5", "", "", "TEMPERATURE ALONG Z", "0"};
  d.final_block = {"no"};
  d.table_functions = {"no"};
  return d;
}

// A quarter of an annular plate, the image of a rectangle of radius and
// angle.
BoxScript example_e() {
  BoxScript d = gen2dc_script();
  d.example = 5;
  d.precision = {"yes"};
  d.globals = {"RIN", "1.0", "ROUT", "2.0", ""};
  d.block_level = {"no"};
  d.itrans = {"-3", "P1*COS(P2)", "P1*SIN(P2)"};
  d.grids = {"11", "RIN"};  // nine lines between the first and the last keep their spacing
  d.grids.resize(11, "");
  d.grids.insert(d.grids.end(), {"ROUT", "11", "0.0"});
  d.grids.resize(23, "");
  d.grids.push_back("PI/2");
  d.problem = {"2", "", "0.5", "yes", "no", "yes", "50", "yes"};
  d.equations = {"no", "1.0", "Uxx+Uyy"};
  d.initial = {"(SQRT(X**2+Y**2)-RIN)/(ROUT-RIN)", "no", "no"};
  d.boundary = {"U", "U-1.0", "Unorm", "Unorm"};
  d.saved = {"5"};
  d.output = {"1", "1", "", "", "", "TEMPERATURE", "3", "1", "", "", "", "yes", "", "", "no", "TEMPERATURE",
              "4", "2", "3", "", "", "", "yes", "", "", "TEMPERATURE GRADIENT", "0"};
  d.final_block = {"no"};
  d.table_functions = {"no"};
  return d;
}

// A plate whose upper side is a curved arc: five vertices, four triangles
// round the centre, the arc -4 by formulas.
TwoDGalerkinScript example_f() {
  TwoDGalerkinScript d;
  d.example = 6;
  d.precision = {"yes"};
  d.block_level = {"no"};
  d.region = {"3",   "5",   "0.0", "0.0", "1.0", "0.0", "1.0", "1.0", "0.0", "1.0", "0.5", "0.5",
              "4",   "5",   "1",   "2",   "-1",  "5",   "2",   "3",   "2",   "5",   "3",   "4",
              "-4",  "5",   "4",   "1",   "3",   "yes", "-4",  "yes", "0.0", "1.0", "1.0-S",
              "1.0+0.2*SIN(PI*S)", "no"};
  d.ntf = {"400"};
  d.density = {"", "no", ""};
  d.degree = {"-2"};
  d.problem = {"1", "yes"};
  d.symmetry = {"yes"};
  d.deltas = {"no"};
  d.equations = {"no", "", "Ux", "Uy"};
  d.fixed = {"yes", "-1", "0.0", "yes", "-4", "1.0", "no"};
  d.free = {"no"};
  d.output_grid = {"20", "20", "", "", "", ""};
  d.output = {"3", "1", "yes", "", "", "yes", "TEMPERATURE", "0"};
  d.final_block = {"no"};
  d.functions = {"no"};
  return d;
}

// Diffusion from a point source at the centre of the unit square.
TwoDGalerkinScript example_g() {
  TwoDGalerkinScript d;
  d.example = 7;
  d.precision = {"yes"};
  d.globals = {"D", "0.1", ""};
  d.block_level = {"no"};
  d.ntf = {"200"};
  d.density = {"1.0+10.0*EXP(-20.0*((X-0.5)**2+(Y-0.5)**2))", "no", ""};
  d.problem = {"2", "", "1.0", "yes", "no", "yes", "50", "yes"};
  d.symmetry = {"yes"};
  d.deltas = {"yes", "1", "0.5", "0.5", "1.0"};
  d.equations = {"no", "1.0", "", "D*Ux", "D*Uy"};
  d.initial = {"", "no"};
  d.fixed = {"yes", "-1", "0.0", "no"};
  d.free = {"no"};
  d.output_grid = {"20", "20", "", "", "", ""};
  d.saved = {"10"};
  d.output = {"2", "1", "", "", "", "", "", "", "", "CONCENTRATION", "0"};
  d.final_block = {"no"};
  d.functions = {"no"};
  return d;
}

TEST(ExampleScripts, FollowTheQuestionOrderOfTheirClass) {
  const std::string dir = std::string(TALAX_SOURCE_DIR) + "/examples/";
  EXPECT_EQ(read_file(dir + "A.in"), dialogue(example_a()).replay());
  EXPECT_EQ(read_file(dir + "B.in"), joined_lines(example_b().answers(true)));
  EXPECT_EQ(read_file(dir + "C.in"), joined_lines(example_c().answers(true)));
  EXPECT_EQ(read_file(dir + "D.in"), joined_lines(example_d().answers(true)));
  EXPECT_EQ(read_file(dir + "E.in"), joined_lines(example_e().answers(true)));
  EXPECT_EQ(read_file(dir + "F.in"), joined_lines(example_f().answers(true)));
  EXPECT_EQ(read_file(dir + "G.in"), joined_lines(example_g().answers(true)));
}

}  // namespace
}  // namespace talax::testing
