// The picture of the region, region.svg: put beside main.f by a complete
// run of a class that defines a region, the way main.f is (an earlier
// picture stays until the new one is complete), named on the screen, left
// alone by a run that ends early and by --no-picture; and what it shows,
// read back from its elements' classes and coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/entry.h"
#include "fixtures/box_script.h"
#include "fixtures/triangles_script.h"
#include "output/picture.h"
#include "tests/support/harness.h"
#include "tests/support/virtual_disk.h"

namespace talax::testing {
namespace {

using Script = TwoDGalerkinScript;

// Planted before a run, so a test that finds this exact text afterwards knows that the run left
// the file alone.
const std::string kOldPicture = "<svg>earlier picture, kept</svg>\n";
// The whole line as the screen shows it: one test compares it with the last line, others search
// for it to show that no picture was announced.
const std::string kPictureLine = "|     The region is drawn in region.svg.";

// What a run tells besides the files, which the caller reads from the disk it passed in.
struct DiskRun {
  int status = 0;
  std::string screen, diag;
};

// Runs the program inside the test process with the terminal's lines given beforehand. The disk is
// changed in place, so the caller looks there for what was written, kept or left over. The
// catalogue stream is made afresh for each run, since reading uses it up.
DiskRun run_on(VirtualDisk& disk, const std::string& terminal, bool picture = true) {
  std::istringstream in(terminal);
  std::ostringstream screen, diag;
  // The last member is a function that gives back an empty pointer: no second input stream is on
  // offer to these runs.
  Console console{in, screen, diag, [] { return std::unique_ptr<std::istream>(); }};
  console.picture = picture;
  DiskRun r;
  r.status = run_program(disk, console, {std::make_unique<std::istringstream>(fixture_catalogue()), "TALAX.SEQ"});
  r.screen = screen.str();
  r.diag = diag.str();
  return r;
}

// The names of the files on the disk: those of an earlier run, the log
// before the run kept as echo.out~, and no new file left beside them.
std::set<std::string> names_on(const VirtualDisk& disk) {
  std::set<std::string> out;
  for (const auto& [name, content] : disk.files) out.insert(name);
  return out;
}
// The three files of earlier_run() and the old log under its new name. The set holds for runs that
// fail as well as for complete ones, so a leftover such as .region.svg.new shows up as an extra
// name.
const std::set<std::string> kEarlierFiles = {"echo.out", "echo.out~", "main.f", "region.svg"};

// There is no echo.out~ here on purpose: when it appears afterwards, the run itself has put it
// there.
VirtualDisk earlier_run() {
  VirtualDisk disk;
  disk.files["main.f"] = "      old main.f\n";
  disk.files["echo.out"] = "old echo.out\n";
  disk.files["region.svg"] = kOldPicture;
  return disk;
}

// ---- The file ----

TEST(RegionPictureFile, ACompleteRunPutsItInPlaceOfTheEarlierOneAndNamesIt) {
  VirtualDisk disk = earlier_run();
  const DiskRun r = run_on(disk, Script{}.terminal());
  ASSERT_EQ(r.status, 0) << r.diag;
  EXPECT_EQ(r.diag, "");
  // The expected picture comes from a second run of the same answers through the harness, so the
  // two must agree byte for byte.
  EXPECT_EQ(disk.files["region.svg"], run(Script{}.terminal()).picture);
  EXPECT_NE(disk.files["region.svg"].find("<svg"), std::string::npos);
  EXPECT_EQ(names_on(disk), kEarlierFiles) << "the new files took the places of the old";
  const auto lines = lines_of(r.screen);
  // Stops the test here if the screen is empty, because back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), kPictureLine);
}

TEST(RegionPictureFile, ARunThatEndsEarlyKeepsTheEarlierPicture) {
  VirtualDisk disk = earlier_run();
  std::vector<std::string> answers = Script{}.answers();
  // Without its last three answers the dialogue runs out of input before it is complete. The run
  // must then end with status 1 and replace neither main.f nor the picture.
  answers.resize(answers.size() - 3);
  const DiskRun r = run_on(disk, joined_lines(answers));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(disk.files["region.svg"], kOldPicture);
  EXPECT_EQ(disk.files["main.f"], "      old main.f\n");
  EXPECT_EQ(names_on(disk), kEarlierFiles) << "no new file is left behind";
  EXPECT_EQ(r.screen.find(kPictureLine), std::string::npos);
}

TEST(RegionPictureFile, NoPictureWritesNoneAndSaysNothing) {
  VirtualDisk disk = earlier_run();
  const DiskRun r = run_on(disk, Script{}.terminal(), false);
  ASSERT_EQ(r.status, 0) << r.diag;
  EXPECT_EQ(disk.files["region.svg"], kOldPicture);
  // The program itself is still written: leaving out the picture must not hold back main.f.
  EXPECT_NE(disk.files["main.f"], "      old main.f\n");
  // kPictureLine starts with this same bar and five spaces, so the search covers it and any other
  // line set in that way.
  EXPECT_EQ(r.screen.find("|     "), std::string::npos);
}

TEST(RegionPictureFile, OneThatCannotBeWrittenLeavesMainFWrittenAndSaysSo) {
  VirtualDisk disk = earlier_run();
  // The new picture is first created under this temporary name, so refusing that name makes the
  // picture fail while main.f still goes through. The status is 1 all the same, and the message
  // must say which of the two files was written.
  disk.refused[".region.svg.new"] = "Permission denied";
  const DiskRun r = run_on(disk, Script{}.terminal());
  EXPECT_EQ(r.status, 1);
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with these words.
  EXPECT_EQ(r.diag.rfind("talax: cannot create .region.svg.new", 0), 0u) << r.diag;
  EXPECT_NE(r.diag.find(" for the new region.svg: Permission denied; main.f was written, region.svg was not\n"),
            std::string::npos)
      << r.diag;
  EXPECT_NE(disk.files["main.f"], "      old main.f\n");
  EXPECT_EQ(disk.files["region.svg"], kOldPicture);
  EXPECT_EQ(names_on(disk), kEarlierFiles);
}

TEST(RegionPictureFile, AClassWithoutARegionDrawsNone) {
  // The disk starts empty, so a region.svg on it afterwards could come only from this run.
  VirtualDisk disk;
  // A steady linear 0D problem in one equation.
  const DiskRun r = run_on(disk, joined_lines({"n", "0", "y", "", "", "n", "1", "y", "1", "U", "0", "n", "1.0 - U",
                                               "", "0", "n"}));
  ASSERT_EQ(r.status, 0) << r.diag;
  // count() looks without adding, whereas files["region.svg"] would create the entry that is being
  // tested for.
  EXPECT_EQ(disk.files.count("region.svg"), 0u);
  EXPECT_EQ(r.screen.find(kPictureLine), std::string::npos);
}

TEST(RegionPictureFile, TheBinaryWithNoPictureWritesNone) {
  TempDir dir;
  write_file((dir.path / "TALAX.SEQ").string(), fixture_catalogue());
  const Outcome drawn = run_program_in(dir.path, TALAX_BINARY, "", Script{}.terminal());
  ASSERT_EQ(drawn.status, 0) << drawn.diag;
  const std::string picture = read_file((dir.path / "region.svg").string());
  EXPECT_NE(picture.find("<svg"), std::string::npos);
  const Outcome again = run_program_in(dir.path, TALAX_BINARY, "--no-picture", Script{}.terminal());
  ASSERT_EQ(again.status, 0) << again.diag;
  EXPECT_EQ(read_file((dir.path / "region.svg").string()), picture) << "the earlier picture is left as it was";
  EXPECT_EQ(again.screen.find(kPictureLine), std::string::npos);
}

// ---- What it shows ----

// The elements of a picture of one class, with their attributes.
struct Element {
  std::string tag;
  // By attribute name. The values stay as they stand in the document, with no escapes decoded.
  std::map<std::string, std::string> attributes;
  std::string text;  // of a text element
};

std::vector<Element> elements_of(const std::string& svg, const std::string& cls) {
  std::vector<Element> out;
  // Group 1 is the tag, group 2 the attributes, group 3 the text when </text> follows directly.
  // From <text class="arc" x="5">arc 1</text> come "text", the two attributes and "arc 1". The tag
  // must be followed by a space, so closing tags and elements without attributes, such as <title>,
  // are passed over. An attribute value must not hold a ">", which would end the element early.
  static const std::regex element(R"(<(\w+) ([^>]*?)/?>(?:([^<]*)</text>)?)");
  // The hyphen in the name matters: without it data-x="1" would be read as x="1" and overwrite the
  // element's place on the page. The backslash before the last quote keeps the bracket and quote
  // from ending the raw string.
  static const std::regex attribute(R"(([\w-]+)="([^"]*)\")");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    Element e{(*it)[1], {}, (*it)[3]};
    // A named copy, because the iterator below keeps pointing into the string it was given; a
    // temporary would be gone by the first step.
    const std::string attrs = (*it)[2];
    for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); a != std::sregex_iterator(); ++a) {
      e.attributes[(*a)[1]] = (*a)[2];
    }
    // The class must be equal as a whole, so an element with two classes would not be found. One
    // without a class gets an empty entry here and does not match the names asked for.
    if (e.attributes["class"] == cls) out.push_back(e);
  }
  return out;
}

// In the order of the document, which the tests rely on when they compare whole lists.
std::vector<std::string> texts_of(const std::string& svg, const std::string& cls) {
  std::vector<std::string> out;
  for (const Element& e : elements_of(svg, cls)) {
    if (e.tag == "text") out.push_back(e.text);
  }
  return out;
}

// The tag is needed beside the class, since a line and its label can share one: an arc is a
// polyline of class "arc" and its number a text of the same class.
std::size_t count_of(const std::string& svg, const std::string& tag, const std::string& cls) {
  std::size_t n = 0;
  for (const Element& e : elements_of(svg, cls)) n += e.tag == tag;
  return n;
}

// The checks are EXPECT because ASSERT needs a function that returns nothing. A failed run is
// therefore reported and still handed back to the caller.
Outcome drawn(const Script& d) {
  Outcome o = run(d.terminal());
  EXPECT_EQ(o.status, 0) << o.diag;
  EXPECT_FALSE(o.picture.empty());
  return o;
}

TEST(RegionPictureShows, TheRectangleOfGridLinesWithTheArcNumbersOfItsSides) {
  Script d;
  // After the first answer come 3 X-grid lines, from 0.0 to 2.0 with the middle one left blank to
  // be spaced, then 2 Y-grid lines at 0.0 and 1.0, then the arc numbers of the four sides.
  d.region = {"1", "3", "0.0", "", "2.0", "2", "0.0", "1.0", "1", "2", "-3", "-4"};
  d.ntf = {"8"};
  d.fixed = {"y", "-3", "", "y", "-4", "", "n"};
  const std::string svg = drawn(d).picture;
  EXPECT_EQ(count_of(svg, "polyline", "grid"), 3u + 2u) << "three X-grid lines (the middle one spaced) and two Y";
  EXPECT_EQ(texts_of(svg, "arc"), (std::vector<std::string>{"arc 1", "arc 2", "arc -3", "arc -4"}));
  EXPECT_NE(svg.find(">X</text>"), std::string::npos);
  EXPECT_NE(svg.find("boundary conditions are in fb8z"), std::string::npos);
}

TEST(RegionPictureShows, VerticesAtTheirCoordinatesAndOnlyTrianglesOfKnownVertices) {
  Script d;
  // Four vertices, the fourth one's X not known, and a vertex number that
  // is a name nothing sets.
  d.globals = {"H", "0.5", ""};
  // Vertices 1 to 3 lie at (0,0), (2*H,0) and (0,1), and vertex 4 at (XMID,0.3), where XMID has no
  // value. Of the three triangles the second uses JV and vertex 4, and the third uses vertex 4, so
  // the first alone can be drawn.
  d.region = {"3", "4", "0", "0", "2*H", "0", "0", "1", "XMID", "0.3", "3",
              "1", "2", "3", "-1", "2", "JV", "4", "-1", "3", "1", "4", "-1", "n"};
  d.ntf = {"3"};
  const std::string svg = drawn(d).picture;
  const auto vertices = elements_of(svg, "vertex");
  std::vector<std::string> at;
  for (const Element& v : vertices) {
    if (v.tag == "circle") at.push_back(v.attributes.at("data-number") + ":" + v.attributes.at("data-x") + "," + v.attributes.at("data-y"));
  }
  // 2*H with H = 0.5 appears as 1: the picture carries the values, not the expressions typed.
  EXPECT_EQ(at, (std::vector<std::string>{"1:0,0", "2:1,0", "3:0,1"}));
  EXPECT_EQ(texts_of(svg, "triangle"), (std::vector<std::string>{"1 (IARC -1)"}));
  // One note names both unknowns, JV first although XMID is answered earlier.
  EXPECT_NE(svg.find("could not be evaluated: JV, XMID."), std::string::npos) << svg;
}

TEST(RegionPictureShows, AFormulaArcFromS0ToSFAndATableArcThroughItsPoints) {
  Script d;
  // Arc 5 is given by formula, (COS(S), SIN(S)) for S from 0.0 to PI/2; arc -2 by a table of three
  // points, (1,0), (1.5,0.5) and (1,1).
  d.region = {"3", "4", "0", "0", "1", "0", "1", "1", "0", "1", "3",
              "1", "2", "3", "-1", "1", "3", "4", "5", "2", "3", "4", "-1",
              "y", "5", "y", "0.0", "PI/2", "COS(S)", "SIN(S)",
              "y", "-2", "n", "3", "1", "0", "1.5", "0.5", "1", "1", "n"};
  d.ntf = {"3"};
  d.fixed = {"y", "-1", "", "y", "-2", "", "n"};
  const std::string svg = drawn(d).picture;
  const auto arcs = elements_of(svg, "arc");
  ASSERT_EQ(count_of(svg, "polyline", "arc"), 2u);
  EXPECT_EQ(texts_of(svg, "arc"), (std::vector<std::string>{"arc 5", "arc -2"}));
  // The formula arc is a quarter circle: its points are as far from its
  // centre as its ends, so it bulges outwards.
  std::vector<std::pair<double, double>> points;
  for (const Element& a : arcs) {
    if (a.tag != "polyline" || a.attributes.at("data-number") != "5") continue;
    std::istringstream in(a.attributes.at("points"));
    double x, y;
    char comma;
    while (in >> x >> comma >> y) points.emplace_back(x, y);
  }
  // Must hold before the points are used: front(), back() and index 32, the middle one of 65, all
  // need them to be there.
  ASSERT_EQ(points.size(), 65u);
  const auto [x0, y0] = points.front();
  const auto [x1, y1] = points.back();
  const auto [xm, ym] = points[32];
  // The curve runs from (1,0) to (0,1), so its centre has the x of the last point and the y of the
  // first. This works on the page whatever its scale and whichever way its y axis points.
  const double cx = x1, cy = y0;  // (0, 0) on the page
  const double r = std::hypot(x0 - cx, y0 - cy);
  EXPECT_NEAR(std::hypot(x1 - cx, y1 - cy), r, 0.2);
  // This tells the curve from a straight line: the middle of the chord would lie only about 0.71 r
  // from the centre. The tolerance is in units of the page.
  EXPECT_NEAR(std::hypot(xm - cx, ym - cy), r, 0.2);
  EXPECT_EQ(count_of(svg, "polyline", "arc"), 2u);
}

TEST(RegionPictureShows, AtMostAHundredAndOneLinesOfADirectionAndSaysSo) {
  Script d;
  d.region = {"1", "250", "0.0"};
  // 248 blank answers between 0.0 and 1.0 make up the 250 X-grid lines.
  d.region.insert(d.region.end(), 248, "");
  d.region.insert(d.region.end(), {"1.0", "2", "0.0", "1.0", "-1", "-1", "-1", "-1"});
  d.ntf = {"996"};
  const std::string svg = drawn(d).picture;
  EXPECT_EQ(count_of(svg, "polyline", "grid"), 84u + 2u) << "every third line, the last too, and the two of Y";
  EXPECT_NE(svg.find("Of 250 grid lines of direction 1, 84 are drawn."), std::string::npos);
}

TEST(RegionPictureShows, TheParametersWhenTheLibraryMapsThem) {
  // A 2D collocation problem with the library's transformation 1.
  const Outcome o = run_binary(read_file(std::string(TALAX_SOURCE_DIR) + "/tests/golden/gen2dc/steady_linear.in"));
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_NE(o.picture.find("The parameters: P1 and P2 grid lines"), std::string::npos);
  EXPECT_NE(o.picture.find(">P1</text>"), std::string::npos);
  EXPECT_EQ(texts_of(o.picture, "face"), (std::vector<std::string>{"face 1", "face 2", "face 3", "face 4"}));
}

// The sides of a full ring that the mapping lays on each other, the two
// ends of its angle, share one label that names both.
TEST(RegionPictureShows, SidesOnEachOtherUnderOneLabel) {
  BoxScript d = gen2dc_script();
  d.itrans = {"-3", "P1*COS(P2)", "P1*SIN(P2)"};
  // P2 runs from 0.0 to 2*PI, so the polar mapping above lays its first and last grid lines on the
  // same points. Those are faces 3 and 4, which must come out as one label.
  d.grids = {"3", "1.0", "", "2.0", "5", "0.0", "", "", "", "2*PI"};
  d.periodicity = {"2"};
  d.boundary = {"U", "U-1", "", ""};  // the periodic sides pause
  const Outcome o = run(d.terminal());
  ASSERT_EQ(o.status, 0) << o.diag;
  EXPECT_EQ(texts_of(o.picture, "face"), (std::vector<std::string>{"face 1", "face 2", "face 3 = face 4"}));
}

// The values along an axis stand apart, however narrow the region: a
// strip a micrometre wide and a metre long, and a box as deep as that.
TEST(RegionPictureShows, TheValuesOfANarrowAxisStandApart) {
  // A closed outline of the given width and height, lying flat with its third coordinate zero.
  const auto rectangle = [](double w, double h) {
    Picture p;
    p.lines.push_back({Picture::Kind::face, Tone::outline, {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}}, true, "1"});
    return p;
  };
  Picture box;
  box.oblique = true;
  // An open line is enough here: its points span 1, 1e-6 and 1 along the three axes, so the depth
  // is the narrow one.
  box.lines.push_back({Picture::Kind::face, Tone::outline, {{0, 0, 0}, {1, 1e-6, 0}, {1, 1e-6, 1}}, false, "1"});
  for (const Picture& p : {rectangle(1e-6, 1), rectangle(1, 1e-6), box}) {
    const std::string svg = svg_of(p);
    // Each value by the line it stands on: the values of one axis share
    // their y (under the X axis) or their anchor (beside the others).
    std::map<std::string, std::vector<std::pair<double, double>>> axes;
    std::map<std::string, std::size_t> widest;
    for (const Element& e : elements_of(svg, "axis")) {
      if (e.tag != "text" || e.text.size() > 8) continue;  // a value, not an axis's name
      const double x = std::stod(e.attributes.at("x")), y = std::stod(e.attributes.at("y"));
      const std::string axis = e.attributes.at("text-anchor") == "middle" ? "under " + e.attributes.at("y")
                                                                          : e.attributes.at("text-anchor");
      axes[axis].push_back({x, y});
      // The longest value sets the room that all values of its axis need.
      widest[axis] = std::max(widest[axis], e.text.size());
    }
    // Without this a picture that shows no values would pass, as the loops below would have
    // nothing to compare.
    ASSERT_GE(axes.size(), 2u) << svg;
    for (const auto& [axis, at] : axes) {
      for (std::size_t k = 1; k < at.size(); ++k) {
        const double dx = std::abs(at[k].first - at[k - 1].first), dy = std::abs(at[k].second - at[k - 1].second);
        // Values under the X axis stand side by side and need about 6 units a character: 30 for a
        // text of five. Values beside another axis are clear of each other when 12 apart in
        // height, or 40 apart sideways, which matters where an oblique axis slants.
        const bool apart = axis.starts_with("under") ? dx >= 6.0 * static_cast<double>(widest[axis]) : dy >= 12 || dx >= 40;
        EXPECT_TRUE(apart) << axis << ": values " << k - 1 << " and " << k << " overlap\n" << svg;
      }
    }
    // An empty string means that no problem was found with the picture.
    EXPECT_EQ(picture_problems({{"narrow", svg}}), "");
  }
}

// ---- The document ----

TEST(RegionPictureDocument, IsPlainSvgWithTheClassesOfWhatItDraws) {
  Picture p;
  p.title = "A & B <region>";
  p.lines.push_back({Picture::Kind::triangle, Tone::outline, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true, "1"});
  p.lines.push_back({Picture::Kind::arc, Tone::negative, {{1, 0, 0}, {0, 1, 0}}, false, "-2"});
  // The small negative value checks that the data attributes keep a coordinate in full, exponent
  // included, where the page position would round it to nothing.
  p.dots.push_back({Picture::Kind::vertex, {0.25, -1e-7, 0}, "1"});
  p.labels.push_back({Picture::Kind::arc, Tone::negative, {0.5, 0.5, 0}, "arc -2"});
  p.notes.push_back("Not drawn where these could not be evaluated: R.");
  const std::string svg = svg_of(p);
  EXPECT_EQ(picture_problems({{"plain", svg}}), "");
  EXPECT_NE(svg.find("<title>A &amp; B &lt;region&gt;</title>"), std::string::npos);
  EXPECT_NE(svg.find("<circle class=\"vertex\" data-number=\"1\" data-x=\"0.25\" data-y=\"-1e-07\""),
            std::string::npos);
  // The closed line becomes a polygon and the open one a polyline.
  EXPECT_EQ(count_of(svg, "polygon", "triangle"), 1u);
  EXPECT_EQ(count_of(svg, "polyline", "arc"), 1u);
  // Each is searched for in the whole text, so a title or note put in this picture must not
  // contain these letters either: "information" would fail on "inf".
  for (const char* absent : {"<script", "href", "<image", "<style", "nan", "inf", "<!DOCTYPE"}) {
    EXPECT_EQ(svg.find(absent), std::string::npos) << absent;
  }
}

TEST(RegionPictureDocument, AnEmptyOrDegenerateDrawingStillOpens) {
  Picture nothing;
  nothing.notes.push_back("Not drawn where these could not be evaluated: X.");
  Picture point;
  // A single dot has no width and no height, so the page cannot take its scale from the size of
  // the drawing.
  point.dots.push_back({Picture::Kind::vertex, {3, 3, 0}, "1"});
  Picture flat;
  flat.oblique = true;
  // This one has length along X alone, with the oblique view asked for as well.
  flat.lines.push_back({Picture::Kind::face, Tone::outline, {{0, 0, 0}, {1e6, 0, 0}}, false, "1"});
  Picture wild;
  // 1e300 is a finite number yet lies past the limit of 1E30, so it is left out like NAN; two
  // ordinary points remain in the line.
  wild.lines.push_back({Picture::Kind::grid, Tone::grid, {{0, 0, 0}, {1e300, -1e300, 0}, {NAN, 1, 0}, {1, 1, 0}}});
  wild.dots.push_back({Picture::Kind::vertex, {INFINITY, 0, 0}, "2"});
  const std::string svg = svg_of(wild);
  // "e+300" is how the large coordinate would show if it reached the page.
  for (const char* absent : {"nan", "inf", "e+300"}) EXPECT_EQ(svg.find(absent), std::string::npos) << absent;
  // What the page leaves out, it names; a drawing with nothing left out
  // has no such line.
  EXPECT_EQ(texts_of(svg, "note"),
            (std::vector<std::string>{"Not drawn: points whose coordinates lie past 1E30 or are no numbers."}));
  EXPECT_EQ(texts_of(svg_of(point), "note"), std::vector<std::string>{});
  EXPECT_EQ(picture_problems({{"nothing", svg_of(nothing)}, {"point", svg_of(point)}, {"flat", svg_of(flat)},
                              {"wild", svg}}),
            "");
}

}  // namespace
}  // namespace talax::testing
