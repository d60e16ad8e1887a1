// The picture of the region of a box class: the grid lines of the
// rectangle (two dimensions) or of the six faces of the box (three, in an
// oblique projection) under the user's transformation; or, with one of the
// library's own transformations, which are not drawn here, the grid in the
// parameters.
#include <string>

#include "classes/box/box.h"
#include "steps/region_picture.h"

namespace talax::box {

namespace {

std::string title_of(const Run& r) {
  const std::string itrans = " (ITRANS = " + std::to_string(r.itrans) + ")";
  if (r.b.dims == 2) {
    return r.map ? "The region: P1 and P2 grid lines mapped by X(P1,P2), Y(P1,P2)" + itrans
                 : "The parameters: P1 and P2 grid lines" + itrans;
  }
  return r.map ? "The region: grid lines of the six faces mapped by X, Y, Z(P1,P2,P3)" + itrans
               : "The parameters: grid lines of the six faces in P1, P2, P3" + itrans;
}

}  // namespace

Picture region_picture(Run& r) {
  Picture p;
  p.title = title_of(r);
  ParameterGrid g;
  g.dims = r.b.dims;
  g.lines = r.lines;
  g.curved = r.map.has_value();
  const bool three = r.b.dims == 3;
  RegionMap map = [three](const std::array<double, 3>& q) -> std::optional<Point3> {
    return Point3{q[0], q[1], three ? q[2] : 0};
  };
  if (r.map) {
    // The third parameter of the two-dimensional tran8z is the single P3
    // grid line, 0.
    const std::string third = three ? "P3" : "P38Z";
    map = [&r, third, three](const std::array<double, 3>& q) -> std::optional<Point3> {
      const auto v = r.map->at({{"P1", q[0]}, {"P2", q[1]}, {third, three ? q[2] : 0}}, r.unknown);
      if (!v) return std::nullopt;
      return Point3{(*v)[0], (*v)[1], three ? (*v)[2] : 0};
    };
  } else {
    p.axes = {"P1", "P2", "P3"};
    p.notes.push_back("ITRANS = " + std::to_string(r.itrans) +
                      ": the library's own transformation maps these parameters to the region; it is not drawn.");
  }
  if (three) {
    p.oblique = true;
    draw_box(p, g, map);
  } else {
    std::array<Side, 4> faces;
    for (int f = 1; f <= 4; ++f) faces[static_cast<std::size_t>(f - 1)] = {Picture::Kind::face, f, "face " + std::to_string(f)};
    draw_rectangle(p, g, map, faces);
  }
  note_unknown(p, r.unknown);
  return p;
}

}  // namespace talax::box
