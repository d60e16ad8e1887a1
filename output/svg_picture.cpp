// The picture of a region as SVG: the drawing scaled into a page with its
// axes and their values, the title above, the legend and the notes below.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/picture.h"

namespace talax {

namespace {

// The page: the widest and highest drawing, and the room around it.
constexpr double kDrawWidth = 720, kDrawHeight = 540;
constexpr double kLeft = 80, kRight = 40, kTop = 50, kBelowAxes = 56;
constexpr double kTextLine = 18;
// A region much longer than it is wide is stretched across so that its
// shorter side takes at least this part of the longer.
constexpr double kLeastAspect = 1.0 / 8;
// The oblique projection: the depth direction (Y) drawn at 30 degrees,
// shortened to half.
constexpr double kDepthScale = 0.5, kDepthAngle = 0.5235987755982988;

struct Flat {
  double u, v;
};

// A point the page can show: finite, and not so far out that the scale of
// the rest would vanish or overflow.
bool usable(const Point3& q) {
  constexpr double kFarthest = 1e30;
  for (const double c : {q.x, q.y, q.z}) {
    if (!std::isfinite(c) || std::abs(c) > kFarthest) return false;
  }
  return true;
}

Flat project(const Picture& p, const Point3& q) {
  if (!p.oblique) return {q.x, q.y};
  return {q.x + kDepthScale * q.y * std::cos(kDepthAngle), q.z + kDepthScale * q.y * std::sin(kDepthAngle)};
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v == 0 ? 0.0 : v);
  return buf;
}

std::string pixels(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

const char* class_of(Picture::Kind k) {
  switch (k) {
    case Picture::Kind::vertex: return "vertex";
    case Picture::Kind::triangle: return "triangle";
    case Picture::Kind::arc: return "arc";
    case Picture::Kind::grid: return "grid";
    case Picture::Kind::face: return "face";
  }
  return "grid";
}

const char* colour_of(Tone t) {
  switch (t) {
    case Tone::grid: return "#9aa5b1";
    case Tone::outline: return "#1f2933";
    case Tone::positive: return "#c0392b";
    case Tone::negative: return "#1f6fb2";
    case Tone::neutral: return "#1f2933";
  }
  return "#1f2933";
}

const char* width_of(Tone t) { return t == Tone::grid ? "0.8" : t == Tone::outline ? "1.2" : "2.2"; }

// The extent of the drawing in the projected plane.
struct Extent {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  bool any = false;
  void add(Flat f) {
    if (!any) {
      u0 = u1 = f.u;
      v0 = v1 = f.v;
      any = true;
      return;
    }
    u0 = std::min(u0, f.u), u1 = std::max(u1, f.u);
    v0 = std::min(v0, f.v), v1 = std::max(v1, f.v);
  }
};

// The bounds of the region's coordinates, for the axes.
struct Bounds {
  std::array<double, 3> lo{0, 0, 0}, hi{0, 0, 0};
  bool any = false;
  void add(const Point3& q) {
    const double c[3] = {q.x, q.y, q.z};
    for (int i = 0; i < 3; ++i) {
      lo[i] = any ? std::min(lo[i], c[i]) : c[i];
      hi[i] = any ? std::max(hi[i], c[i]) : c[i];
    }
    any = true;
  }
};

// A range that is not a single point: a point is widened by its size, or by
// one at zero.
void widen(double& lo, double& hi) {
  if (hi - lo > 1e-12 * std::max(std::abs(lo), std::abs(hi))) return;
  const double d = lo == 0 ? 1 : std::abs(lo) * 0.1;
  lo -= d, hi += d;
}

// About five round values from lo to hi.
std::vector<double> ticks(double lo, double hi) {
  const double raw = (hi - lo) / 5;
  const double mag = std::pow(10, std::floor(std::log10(raw)));
  const double frac = raw / mag;
  const double step = (frac < 1.5 ? 1 : frac < 3.5 ? 2 : frac < 7.5 ? 5 : 10) * mag;
  std::vector<double> out;
  for (double t = std::ceil(lo / step - 1e-9) * step; t <= hi + step * 1e-9 && out.size() < 20; t += step) {
    out.push_back(std::abs(t) < step * 1e-9 ? 0 : t);
  }
  return out;
}

// The ticks whose values can be read: every k-th one when those of the
// whole axis, `length` pixels long, would stand closer than `room`, the
// pixels a value takes along the axis.
std::vector<double> readable(const std::vector<double>& ticks, double lo, double hi, double length,
                             const std::function<double(double)>& room) {
  if (ticks.size() < 2 || !(hi > lo)) return ticks;
  const double apart = length * (ticks[1] - ticks[0]) / (hi - lo);
  double widest = 0;
  for (const double t : ticks) widest = std::max(widest, room(t));
  const std::size_t k = apart > 0 ? static_cast<std::size_t>(std::ceil(widest / apart)) : ticks.size();
  if (k <= 1) return ticks;
  std::vector<double> out;
  for (std::size_t i = 0; i < ticks.size(); i += k) out.push_back(ticks[i]);
  return out;
}

// The pixels a value written along a horizontal axis takes, at about 0.6 of
// its size of 11 a character, with a gap; along a vertical axis, a line.
double across(double t) { return 6.6 * static_cast<double>(number(t).size()) + 8; }
double upward(double) { return 14; }

class Page {
 public:
  explicit Page(const Picture& p) : p_(p), notes_(p.notes) {
    Extent e;
    bool dropped = false;
    auto take = [&](const Point3& q) {
      if (!usable(q)) {
        dropped = true;
        return;
      }
      e.add(project(p, q));
      bounds_.add(q);
    };
    for (const auto& l : p.lines) {
      for (const auto& q : l.points) take(q);
    }
    for (const auto& d : p.dots) take(d.at);
    // A point the page cannot show is left out; the picture says so.
    if (dropped) notes_.push_back("Not drawn: points whose coordinates lie past 1E30 or are no numbers.");
    if (!e.any) take({});
    for (int i = 0; i < 3; ++i) widen(bounds_.lo[i], bounds_.hi[i]);
    // The axes run along edges of the bounding box: all its corners are
    // in the drawing.
    if (p.oblique) {
      for (int c = 0; c < 8; ++c) {
        e.add(project(p, {(c & 1 ? bounds_.hi : bounds_.lo)[0], (c & 2 ? bounds_.hi : bounds_.lo)[1],
                          (c & 4 ? bounds_.hi : bounds_.lo)[2]}));
      }
    }
    if (!p.oblique) {
      e.u0 = bounds_.lo[0], e.u1 = bounds_.hi[0], e.v0 = bounds_.lo[1], e.v1 = bounds_.hi[1];
    }
    widen(e.u0, e.u1);
    widen(e.v0, e.v1);
    extent_ = e;
    const double du = e.u1 - e.u0, dv = e.v1 - e.v0;
    const double du_shown = p.oblique ? du : std::max(du, dv * kLeastAspect);
    const double dv_shown = p.oblique ? dv : std::max(dv, du * kLeastAspect);
    const double s = std::min(kDrawWidth / du_shown, kDrawHeight / dv_shown);
    su_ = s * du_shown / du, sv_ = s * dv_shown / dv;
    draw_w_ = su_ * du, draw_h_ = sv_ * dv;
    if (p.oblique) depth_room_ = 40;
    // Wide enough for the longest line of text too, at about 0.6 of its
    // size a character.
    std::size_t longest = p.title.size() * 16 / 12;
    for (const auto& k : p.legend) longest = std::max(longest, k.text.size() + 4);
    for (const auto& n : notes_) longest = std::max(longest, n.size());
    width_ = std::max({kLeft + draw_w_ + kRight + depth_room_, 560.0, kLeft + kRight + 7.2 * static_cast<double>(longest)});
    height_ = kTop + draw_h_ + kBelowAxes + kTextLine * static_cast<double>(p.legend.size() + notes_.size()) + 10;
  }

  std::string svg() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + pixels(width_) + "\" height=\"" +
           pixels(height_) + "\" viewBox=\"0 0 " + pixels(width_) + " " + pixels(height_) + "\">\n";
    out += "<title>" + escaped(p_.title) + "</title>\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + pixels(width_) + "\" height=\"" + pixels(height_) +
           "\" fill=\"#ffffff\"/>\n";
    out += text_at(kLeft, 28, p_.title, "title", "16", "start");
    out += p_.oblique ? oblique_axes() : plane_axes();
    for (const Picture::Kind k : {Picture::Kind::grid, Picture::Kind::face, Picture::Kind::triangle,
                                  Picture::Kind::arc}) {
      for (const auto& l : p_.lines) {
        if (l.kind == k) out += line(l);
      }
    }
    for (const auto& d : p_.dots) {
      if (usable(d.at)) out += dot(d);
    }
    for (const auto& l : p_.labels) {
      if (usable(l.at)) out += label(l);
    }
    out += below();
    out += "</svg>\n";
    return out;
  }

 private:
  Flat at(const Point3& q) const {
    const Flat f = project(p_, q);
    return {kLeft + (f.u - extent_.u0) * su_, kTop + (extent_.v1 - f.v) * sv_};
  }

  std::string points_of(const std::vector<Point3>& pts) const {
    std::string out;
    for (const auto& q : pts) {
      if (!usable(q)) continue;
      const Flat f = at(q);
      if (!out.empty()) out += ' ';
      out += pixels(f.u) + "," + pixels(f.v);
    }
    return out;
  }

  static std::string text_at(double x, double y, std::string_view text, std::string_view cls,
                             std::string_view size, std::string_view anchor, const char* colour = "#1f2933") {
    return "<text class=\"" + std::string(cls) + "\" x=\"" + pixels(x) + "\" y=\"" + pixels(y) +
           "\" font-family=\"sans-serif\" font-size=\"" + std::string(size) + "\" text-anchor=\"" +
           std::string(anchor) + "\" fill=\"" + colour + "\">" + escaped(text) + "</text>\n";
  }

  std::string line(const Picture::Line& l) const {
    if (std::count_if(l.points.begin(), l.points.end(), usable) < 2) return "";
    std::string out = std::string("<") + (l.closed ? "polygon" : "polyline") + " class=\"" + class_of(l.kind) + "\"";
    if (!l.number.empty()) out += " data-number=\"" + escaped(l.number) + "\"";
    out += " points=\"" + points_of(l.points) + "\" fill=\"none\" stroke=\"" + colour_of(l.tone) +
           "\" stroke-width=\"" + width_of(l.tone) + "\" stroke-linejoin=\"round\"/>\n";
    return out;
  }

  std::string dot(const Picture::Dot& d) const {
    const Flat f = at(d.at);
    std::string out = "<circle class=\"" + std::string(class_of(d.kind)) + "\" data-number=\"" +
                      escaped(d.label) + "\" data-x=\"" + number(d.at.x) + "\" data-y=\"" + number(d.at.y) + "\"";
    if (p_.oblique) out += " data-z=\"" + number(d.at.z) + "\"";
    out += " cx=\"" + pixels(f.u) + "\" cy=\"" + pixels(f.v) + "\" r=\"3.5\" fill=\"#1f2933\"/>\n";
    out += halo(f.u + 5, f.v - 5, d.label, "start") + text_at(f.u + 5, f.v - 5, d.label, class_of(d.kind), "12", "start");
    return out;
  }

  // A label over the drawing, on a white halo that keeps it readable where
  // it crosses lines.
  std::string label(const Picture::Label& l) const {
    Flat f = at(l.at);
    if (l.toward) {
      constexpr double kAside = 16;
      const Flat t = usable(*l.toward) ? at(*l.toward) : f;
      const double d = std::hypot(t.u - f.u, t.v - f.v);
      if (d > 2 * kAside) f = {f.u + (t.u - f.u) * kAside / d, f.v + (t.v - f.v) * kAside / d};
    }
    return halo(f.u, f.v + 4, l.text, "middle") +
           text_at(f.u, f.v + 4, l.text, class_of(l.kind), "12", "middle", colour_of(l.tone));
  }

  static std::string halo(double x, double y, std::string_view text, std::string_view anchor) {
    return "<text class=\"halo\" x=\"" + pixels(x) + "\" y=\"" + pixels(y) +
           "\" font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"" + std::string(anchor) +
           "\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"5\" stroke-linejoin=\"round\">" + escaped(text) +
           "</text>\n";
  }

  std::string axis_line(double x0, double y0, double x1, double y1) const {
    return "<line class=\"axis\" x1=\"" + pixels(x0) + "\" y1=\"" + pixels(y0) + "\" x2=\"" + pixels(x1) +
           "\" y2=\"" + pixels(y1) + "\" stroke=\"#52606d\" stroke-width=\"1\"/>\n";
  }

  // The axes of a plane drawing: values along the bottom and the left.
  std::string plane_axes() const {
    const double left = kLeft - 12, bottom = kTop + draw_h_ + 12;
    std::string out = axis_line(left, bottom, kLeft + draw_w_, bottom) + axis_line(left, kTop, left, bottom);
    for (const double t : readable(ticks(extent_.u0, extent_.u1), extent_.u0, extent_.u1, draw_w_, across)) {
      const double x = at({t, extent_.v0, 0}).u;
      out += axis_line(x, bottom, x, bottom + 5) + text_at(x, bottom + 18, number(t), "axis", "11", "middle");
    }
    for (const double t : readable(ticks(extent_.v0, extent_.v1), extent_.v0, extent_.v1, draw_h_, upward)) {
      const double y = at({extent_.u0, t, 0}).v;
      out += axis_line(left - 5, y, left, y) + text_at(left - 8, y + 4, number(t), "axis", "11", "end");
    }
    out += text_at(kLeft + draw_w_ / 2, bottom + 36, p_.axes[0], "axis", "13", "middle");
    out += text_at(18, kTop + draw_h_ / 2, p_.axes[1], "axis", "13", "middle");
    return out;
  }

  // The axes of an oblique drawing: three edges from the lowest corner,
  // each with its values and its name at its end.
  std::string oblique_axes() const {
    std::string out;
    const auto& lo = bounds_.lo;
    const auto& hi = bounds_.hi;
    for (int i = 0; i < 3; ++i) {
      Point3 a{lo[0], lo[1], lo[2]}, b = a;
      double* cb[3] = {&b.x, &b.y, &b.z};
      *cb[i] = hi[i];
      const Flat fa = at(a), fb = at(b);
      out += axis_line(fa.u, fa.v, fb.u, fb.v);
      // The values of X stand under their axis, the others beside theirs.
      const double length = std::hypot(fb.u - fa.u, fb.v - fa.v);
      for (const double t : readable(ticks(lo[i], hi[i]), lo[i], hi[i], length, i == 0 ? across : upward)) {
        // The corner's value is written once, on the X axis.
        if (i > 0 && t == lo[i]) continue;
        Point3 q = a;
        double* cq[3] = {&q.x, &q.y, &q.z};
        *cq[i] = t;
        const Flat f = at(q);
        const double dx = i == 2 ? -6 : 0, dy = i == 2 ? 0 : 6;
        out += axis_line(f.u, f.v, f.u + dx, f.v + dy);
        out += text_at(f.u + dx * 1.5, f.v + dy + (i == 2 ? 4 : 12), number(t), "axis", "11",
                       i == 2 ? "end" : i == 1 ? "start" : "middle");
      }
      const double dx = i == 0 ? 14 : i == 1 ? 12 : 0, dy = i == 2 ? -10 : i == 1 ? -6 : 4;
      out += text_at(fb.u + dx, fb.v + dy, p_.axes[static_cast<std::size_t>(i)], "axis", "13", "middle");
    }
    return out;
  }

  // The legend and the notes under the drawing.
  std::string below() const {
    std::string out;
    double y = kTop + draw_h_ + kBelowAxes + 4;
    for (const auto& k : p_.legend) {
      out += "<line class=\"legend\" x1=\"" + pixels(kLeft) + "\" y1=\"" + pixels(y - 4) + "\" x2=\"" +
             pixels(kLeft + 28) + "\" y2=\"" + pixels(y - 4) + "\" stroke=\"" + colour_of(k.tone) +
             "\" stroke-width=\"" + width_of(k.tone) + "\"/>\n";
      out += text_at(kLeft + 36, y, k.text, "legend", "12", "start");
      y += kTextLine;
    }
    for (const auto& n : notes_) {
      out += text_at(kLeft, y, n, "note", "12", "start");
      y += kTextLine;
    }
    return out;
  }

  const Picture& p_;
  std::vector<std::string> notes_;  // the picture's, and what the page leaves out
  Extent extent_;
  Bounds bounds_;
  double su_ = 1, sv_ = 1, draw_w_ = 0, draw_h_ = 0, width_ = 0, height_ = 0;
  double depth_room_ = 0;  // right of the drawing, for the depth axis's name
};

}  // namespace

std::string svg_of(const Picture& p) { return Page(p).svg(); }

}  // namespace talax
