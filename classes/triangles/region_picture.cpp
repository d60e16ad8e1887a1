// The picture of a triangulated region: the rectangle of X and Y grid
// lines, the image of the P and Q grid lines under the user's mapping, or
// the user's own vertices, triangles and curved arcs.
#include <cmath>
#include <string>

#include "classes/triangles/triangles.h"
#include "steps/region_picture.h"

namespace talax::triangles {

namespace {

// Points of a curved arc given by formulas.
constexpr int kArcSamples = 64;

// The sides of the rectangle with their arc numbers.
std::array<Side, 4> arc_sides(const RegionAnswers& a) {
  std::array<Side, 4> sides;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::optional<int> n = a.side_arcs[k / 2][k % 2];
    sides[k] = {Picture::Kind::arc, n, n ? "arc " + std::to_string(*n) : ""};
  }
  return sides;
}

ParameterGrid grid_of(const RegionAnswers& a, bool curved) {
  ParameterGrid g;
  g.lines[0] = a.lines[0];
  g.lines[1] = a.lines[1];
  g.curved = curved;
  return g;
}

void xy_grid(Picture& p, const RegionAnswers& a) {
  p.title = "The region: X and Y grid lines (INTRI = 1)";
  draw_rectangle(p, grid_of(a, false), [](const std::array<double, 3>& q) { return Point3{q[0], q[1], 0}; },
                 arc_sides(a));
}

void pq_grid(Picture& p, RegionAnswers& a) {
  p.title = "The region: P and Q grid lines mapped by X(P,Q), Y(P,Q) (INTRI = 2)";
  const Formulas& map = *a.map;
  std::set<std::string>& unknown = a.unknown;
  draw_rectangle(
      p, grid_of(a, true),
      [&](const std::array<double, 3>& q) -> std::optional<Point3> {
        // tran8z sets x = p and y = q before the user's block and answers.
        const auto v = map.at({{"P", q[0]}, {"Q", q[1]}, {"X", q[0]}, {"Y", q[1]}}, unknown);
        if (!v) return std::nullopt;
        return Point3{(*v)[0], (*v)[1], 0};
      },
      arc_sides(a));
}

// A curved arc of xy8z: its points from S0 to SF, or its table.
void curved_arc(Picture& p, const ArcAnswers& arc, std::set<std::string>& unknown) {
  std::vector<Point3> points;
  if (arc.curve) {
    const auto ends = arc.ends->at({}, unknown);
    if (!ends) return;
    const double s0 = (*ends)[0], sf = (*ends)[1];
    for (int k = 0; k <= kArcSamples; ++k) {
      const double s = s0 + (sf - s0) * k / kArcSamples;
      const auto v = arc.curve->at({{"S", s}, {"S0", s0}, {"SF", sf}, {"X", 0}, {"Y", 0}}, unknown);
      if (v && std::isfinite((*v)[0]) && std::isfinite((*v)[1])) points.push_back({(*v)[0], (*v)[1], 0});
    }
  } else {
    for (const auto& q : arc.points) {
      if (q) points.push_back(*q);
    }
  }
  if (points.size() < 2) return;
  const Tone tone = arc_tone(arc.number);
  const Point3 mid = halfway(points);
  p.lines.push_back({Picture::Kind::arc, tone, std::move(points), false, std::to_string(arc.number)});
  p.labels.push_back({Picture::Kind::arc, tone, mid, "arc " + std::to_string(arc.number)});
}

void user_triangulation(Picture& p, RegionAnswers& a) {
  p.title = "The region: the initial triangulation and its curved arcs (INTRI = 3)";
  const int nv0 = static_cast<int>(a.vertices.size());
  for (std::size_t k = 0; k < a.corners.size(); ++k) {
    std::vector<Point3> corners;
    for (const auto& n : a.corners[k]) {
      if (n && *n >= 1 && *n <= nv0 && a.vertices[static_cast<std::size_t>(*n - 1)]) {
        corners.push_back(*a.vertices[static_cast<std::size_t>(*n - 1)]);
      }
    }
    if (corners.size() != 3) continue;
    const std::string number = std::to_string(k + 1);
    const Point3 centre{(corners[0].x + corners[1].x + corners[2].x) / 3,
                        (corners[0].y + corners[1].y + corners[2].y) / 3, 0};
    p.lines.push_back({Picture::Kind::triangle, Tone::outline, std::move(corners), true, number});
    const auto& arc = a.triangle_arcs[k];
    p.labels.push_back({Picture::Kind::triangle, Tone::neutral, centre,
                        number + (arc ? " (IARC " + std::to_string(*arc) + ")" : "")});
  }
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    if (a.vertices[i]) p.dots.push_back({Picture::Kind::vertex, *a.vertices[i], std::to_string(i + 1)});
  }
  for (const ArcAnswers& arc : a.arcs) curved_arc(p, arc, a.unknown);
}

}  // namespace

Picture region_picture(Run& r) {
  Picture p;
  switch (r.intri) {
    case Intri::xy_grid: xy_grid(p, r.region); break;
    case Intri::pq_grid: pq_grid(p, r.region); break;
    case Intri::user: user_triangulation(p, r.region); break;
  }
  if (r.intri != Intri::user || !r.region.arcs.empty()) arc_legend(p);
  note_unknown(p, r.region.unknown);
  return p;
}

}  // namespace talax::triangles
