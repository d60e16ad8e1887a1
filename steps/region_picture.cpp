// The grid lines of a rectangle or a box of parameters, mapped into the
// region, with their sides or faces; and the notes and legend of a picture.
#include "steps/region_picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace talax {

namespace {

// The most grid lines of one direction drawn; past it every k-th line is
// drawn, the first and the last always.
constexpr std::size_t kMostLines = 101;
constexpr std::size_t kMostFaceLines = 21;
// Points of a line that the map bends, in the plane and on a face.
constexpr int kSamples = 64, kFaceSamples = 32;

// The known values of a direction, thinned to at most `most`.
std::vector<double> drawn_values(const std::vector<std::optional<double>>& all, std::size_t most) {
  // Unknown values are dropped before counting, so they use up none of the `most` places.
  std::vector<double> known;
  for (const auto& v : all) {
    if (v) known.push_back(*v);
  }
  if (known.size() <= most) return known;
  // Rounds (known - 1) / (most - 1) up, so `most` must be at least 2. For 252 values and a limit
  // of 101 the step is 3, which picks indices 0 to 249, 84 values.
  const std::size_t step = (known.size() - 1 + most - 2) / (most - 1);
  std::vector<double> out;
  for (std::size_t i = 0; i < known.size(); i += step) out.push_back(known[i]);
  // Adds the last value when the steps miss it, as with index 251 of 252 values, which makes 85.
  // The step is rounded up, so this never exceeds `most`.
  if (out.back() != known.back()) out.push_back(known.back());
  return out;
}

struct Range {
  double lo, hi;
};

// Takes the first and last known values in the order given, not the smallest and largest, so lo
// exceeds hi where the values descend. Unknown, 2, 5, unknown gives 2 to 5; nothing known gives no
// range.
std::optional<Range> range_of(const std::vector<std::optional<double>>& all) {
  std::optional<double> first, last;
  for (const auto& v : all) {
    if (!v) continue;
    if (!first) first = v;
    last = v;
  }
  if (!first) return std::nullopt;
  return Range{*first, *last};
}

// The line of parameters from `a` to `b` under the map, in pieces where
// it can be evaluated.
std::vector<std::vector<Point3>> mapped_line(const std::array<double, 3>& a, const std::array<double, 3>& b,
                                            int samples, const RegionMap& map) {
  // Starts with one empty piece, so that back() is valid from the first sample on.
  std::vector<std::vector<Point3>> pieces(1);
  for (int k = 0; k <= samples; ++k) {
    const double t = static_cast<double>(k) / samples;
    std::array<double, 3> q;
    for (int i = 0; i < 3; ++i) q[i] = a[i] + (b[i] - a[i]) * t;
    const auto at = map(q);
    if (at && std::isfinite(at->x) && std::isfinite(at->y) && std::isfinite(at->z)) {
      pieces.back().push_back(*at);
    } else if (!pieces.back().empty()) {
      // A new piece begins only after a filled one, so a run of failed samples makes a single gap.
      pieces.emplace_back();
    }
  }
  // One point makes no line. Of samples 0 to 4 with 1 failing, the piece {0} goes and {2, 3, 4}
  // stays; an empty piece left at the end goes too.
  std::erase_if(pieces, [](const auto& piece) { return piece.size() < 2; });
  return pieces;
}

// A line broken by the map becomes several entries in p.lines, all with the same kind, tone and
// number.
void add_line(Picture& p, Picture::Kind kind, Tone tone, const std::array<double, 3>& a,
              const std::array<double, 3>& b, int samples, const RegionMap& map, const std::string& number = "") {
  for (auto& piece : mapped_line(a, b, samples, map)) {
    p.lines.push_back({kind, tone, std::move(piece), false, number});
  }
}

// The middle of a line under the map, for its label.
std::optional<Point3> middle(const std::array<double, 3>& a, const std::array<double, 3>& b, const RegionMap& map) {
  // Averages the parameters before mapping, so that the point lies on the curve itself; the mapped
  // ends of a half circle would average to its centre.
  std::array<double, 3> m;
  for (int i = 0; i < 3; ++i) m[i] = (a[i] + b[i]) / 2;
  return map(m);
}

std::string face_number(int f) { return std::to_string(f); }

// A line of text when fewer grid lines of direction d + 1 are drawn than
// it has.
void note_thinned(Picture& p, const std::vector<std::optional<double>>& all, std::size_t d, std::size_t shown,
                  std::string_view where) {
  // Counts known values only, so unknown ones are not reported as thinned: 252 known and 85 shown
  // gives "Of 252 grid lines of direction 1, 85 are drawn."
  std::size_t known = 0;
  for (const auto& v : all) known += v.has_value();
  if (shown >= known) return;
  p.notes.push_back("Of " + std::to_string(known) + " grid lines of direction " + std::to_string(d + 1) + ", " +
                    std::to_string(shown) + " are drawn" + std::string(where) + ".");
}

// A label of a side or face; sides that the map lays on each other (the
// two ends of the angle of a full ring) share one label, which names both.
void put_label(Picture& p, Picture::Label label) {
  const Point3& m = label.at;
  // The tolerance grows with the coordinates and the added 1 keeps it above zero at the origin, so
  // ends that differ by rounding alone still match. The kinds must agree as well.
  const auto same = std::find_if(p.labels.begin(), p.labels.end(), [&](const Picture::Label& l) {
    return l.kind == label.kind && std::abs(l.at.x - m.x) + std::abs(l.at.y - m.y) + std::abs(l.at.z - m.z) <=
                                       1e-9 * (1 + std::abs(m.x) + std::abs(m.y) + std::abs(m.z));
  });
  if (same != p.labels.end()) {
    // The label placed first keeps its position and tone; only its text grows.
    same->text += " = " + label.text;
  } else {
    p.labels.push_back(std::move(label));
  }
}

}  // namespace

// Draws nothing unless both directions have a known value. The sides are added after the grid
// lines, although the outermost grid lines run along them.
void draw_rectangle(Picture& p, const ParameterGrid& g, const RegionMap& map, const std::array<Side, 4>& sides) {
  const auto r1 = range_of(g.lines[0]), r2 = range_of(g.lines[1]);
  if (!r1 || !r2) return;
  // One interval, its two ends, is enough for a line that the map keeps straight.
  const int samples = g.curved ? kSamples : 1;
  const std::size_t shown[2] = {drawn_values(g.lines[0], kMostLines).size(),
                                drawn_values(g.lines[1], kMostLines).size()};
  // Each line holds direction 1 fixed and runs over the whole range of direction 2; the next loop
  // swaps the two.
  for (const double v : drawn_values(g.lines[0], kMostLines)) {
    add_line(p, Picture::Kind::grid, Tone::grid, {v, r2->lo, 0}, {v, r2->hi, 0}, samples, map);
  }
  for (const double v : drawn_values(g.lines[1], kMostLines)) {
    add_line(p, Picture::Kind::grid, Tone::grid, {r1->lo, v, 0}, {r1->hi, v, 0}, samples, map);
  }
  for (std::size_t d = 0; d < 2; ++d) note_thinned(p, g.lines[d], d, shown[d], "");
  const std::optional<Point3> centre = map({(r1->lo + r1->hi) / 2, (r2->lo + r2->hi) / 2, 0});
  // The sides: P1 first and last, then P2 first and last.
  const std::array<std::array<double, 3>, 4> from = {{{r1->lo, r2->lo, 0}, {r1->hi, r2->lo, 0},
                                                      {r1->lo, r2->lo, 0}, {r1->lo, r2->hi, 0}}};
  // Pairs with `from` by index, which is also the index into `sides`: k = 2 runs from (lo, lo) to
  // (hi, lo), the side where P2 is first.
  const std::array<std::array<double, 3>, 4> to = {{{r1->lo, r2->hi, 0}, {r1->hi, r2->hi, 0},
                                                    {r1->hi, r2->lo, 0}, {r1->hi, r2->hi, 0}}};
  for (std::size_t k = 0; k < 4; ++k) {
    const Side& side = sides[k];
    const Tone tone = side.kind == Picture::Kind::arc ? arc_tone(side.number) : Tone::outline;
    const std::string number = side.number ? std::to_string(*side.number) : "";
    add_line(p, side.kind, tone, from[k], to[k], samples, map, number);
    // An unlabelled side is still drawn; only its label is left out.
    if (side.label.empty()) continue;
    if (const auto m = middle(from[k], to[k], map)) put_label(p, {side.kind, tone, *m, side.label, centre});
  }
}

void draw_box(Picture& p, const ParameterGrid& g, const RegionMap& map) {
  std::array<Range, 3> r;
  // All three ranges are settled before anything is added, so a direction without known values
  // leaves the picture untouched.
  for (std::size_t d = 0; d < 3; ++d) {
    const auto rd = range_of(g.lines[d]);
    if (!rd) return;
    r[d] = *rd;
  }
  const int samples = g.curved ? kFaceSamples : 1;
  // Notes each direction once here, since its lines appear on four of the faces.
  for (std::size_t d = 0; d < 3; ++d) {
    note_thinned(p, g.lines[d], d, drawn_values(g.lines[d], kMostFaceLines).size(), " on each face");
  }
  for (int f = 1; f <= 6; ++f) {
    // Faces 1 and 2 fix direction 1, faces 3 and 4 direction 2, faces 5 and 6 direction 3, the odd
    // one at the low end. Face 4 has d = 1 at hi, with e1 = 2 and e2 = 0 left to vary.
    const std::size_t d = static_cast<std::size_t>(f - 1) / 2;
    const double at = f % 2 == 1 ? r[d].lo : r[d].hi;
    const std::size_t e1 = (d + 1) % 3, e2 = (d + 2) % 3;
    const std::string number = face_number(f);
    // A point of the face: its own direction fixed, the other two given.
    auto point = [&](double u, double w) {
      std::array<double, 3> q;
      q[d] = at, q[e1] = u, q[e2] = w;
      return q;
    };
    for (const double u : drawn_values(g.lines[e1], kMostFaceLines)) {
      add_line(p, Picture::Kind::grid, Tone::grid, point(u, r[e2].lo), point(u, r[e2].hi), samples, map, number);
    }
    for (const double w : drawn_values(g.lines[e2], kMostFaceLines)) {
      add_line(p, Picture::Kind::grid, Tone::grid, point(r[e1].lo, w), point(r[e1].hi, w), samples, map, number);
    }
    // The four edges go round the face: (lo, lo), (hi, lo), (hi, hi), (lo, hi) and back. An edge
    // shared by two faces is added once for each, under that face's number.
    add_line(p, Picture::Kind::face, Tone::outline, point(r[e1].lo, r[e2].lo), point(r[e1].hi, r[e2].lo), samples,
             map, number);
    add_line(p, Picture::Kind::face, Tone::outline, point(r[e1].hi, r[e2].lo), point(r[e1].hi, r[e2].hi), samples,
             map, number);
    add_line(p, Picture::Kind::face, Tone::outline, point(r[e1].hi, r[e2].hi), point(r[e1].lo, r[e2].hi), samples,
             map, number);
    add_line(p, Picture::Kind::face, Tone::outline, point(r[e1].lo, r[e2].hi), point(r[e1].lo, r[e2].lo), samples,
             map, number);
    if (const auto m = map(point((r[e1].lo + r[e1].hi) / 2, (r[e2].lo + r[e2].hi) / 2))) {
      put_label(p, {Picture::Kind::face, Tone::neutral, *m, "face " + number});
    }
  }
}

// Measures along the line, not by counting points: for (0,0), (3,0), (3,1) the total is 4, and 2
// lies two thirds along the first segment, at (2,0).
Point3 halfway(const std::vector<Point3>& points) {
  auto length = [](const Point3& a, const Point3& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); };
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += length(points[i - 1], points[i]);
  double left = total / 2;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double d = length(points[i - 1], points[i]);
    // The test d > 0 keeps repeated points from dividing by zero.
    if (d >= left && d > 0) {
      const double t = left / d;
      const Point3 &a = points[i - 1], &b = points[i];
      return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    left -= d;
  }
  // Reached for a single point or a line of no length, which gives its first point, and for no
  // points, which gives a default Point3.
  return points.empty() ? Point3{} : points.front();
}

Tone arc_tone(std::optional<int> number) {
  if (!number || *number == 0) return Tone::neutral;
  return *number > 0 ? Tone::positive : Tone::negative;
}

// Appends both entries on each call, whatever tones the picture uses, so call it once for a
// picture.
void arc_legend(Picture& p) {
  p.legend.push_back({Tone::positive, "arc number > 0: its boundary conditions are in gb8z"});
  p.legend.push_back({Tone::negative, "arc number < 0: its boundary conditions are in fb8z"});
}

void note_unknown(Picture& p, const std::set<std::string>& names) {
  if (names.empty()) return;
  constexpr std::size_t kMostNamed = 12;
  std::string list;
  std::size_t k = 0;
  for (const auto& n : names) {
    // Stops after twelve names in the set's sorted order. Fifteen names list twelve "and 3 more";
    // exactly twelve are listed in full without that ending.
    if (k++ == kMostNamed) break;
    list += (list.empty() ? "" : ", ") + n;
  }
  if (names.size() > kMostNamed) list += " and " + std::to_string(names.size() - kMostNamed) + " more";
  p.notes.push_back("Not drawn where these could not be evaluated: " + list + ".");
}

bool assigns(const std::vector<std::string>& block, std::string_view name) {
  for (const std::string& line : block) {
    // In fixed-form FORTRAN a letter C, * or ! in the first column makes the line a comment.
    if (line.empty() || std::string_view("Cc*!").find(line[0]) != std::string_view::npos) continue;
    std::string statement;
    // The statement begins in column 7, index 6, or just after a tab that stands within the first
    // six columns. A shorter line yields an empty statement, which matches nothing.
    const std::size_t start = line.find('\t') < 6 ? line.find('\t') + 1 : 6;
    for (std::size_t i = start; i < line.size(); ++i) {
      // Fixed form ignores blanks and case, so "x r = 1" becomes "XR=1" and matches the name xr.
      if (line[i] != ' ') statement += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
    }
    std::string upper;
    for (const char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The "=" directly after the name keeps X from matching "XX=1" or "X(1)=2"; the second test
    // rules out the comparison "X==".
    if (statement.rfind(upper + "=", 0) == 0 && statement.compare(0, upper.size() + 2, upper + "==") != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace talax
