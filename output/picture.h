// A picture of the region a run defines, in the region's own coordinates:
// lines (grid lines, outlines, arcs), dots with their numbers, labels, a
// legend and lines of text. It knows nothing of the dialogue; the classes
// fill it from the answers they accepted, and svg_of() draws it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talax {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// How a line or a label is drawn: its colour and weight.
enum class Tone { grid, outline, positive, negative, neutral };

struct Picture {
  // What each drawn element is, as the class of its SVG element.
  enum class Kind { vertex, triangle, arc, grid, face };

  struct Line {
    Kind kind;
    Tone tone = Tone::grid;
    std::vector<Point3> points;
    bool closed = false;
    std::string number{};  // data-number: the triangle's, the arc's or the face's
  };
  struct Dot {
    Kind kind;
    Point3 at;
    std::string label;
  };
  struct Label {
    Kind kind;
    Tone tone = Tone::neutral;
    Point3 at;
    std::string text;
    // A label of a side stands a little way from it toward this point (the
    // middle of the region), clear of the side and the axes.
    std::optional<Point3> toward{};
  };
  struct Key {
    Tone tone;
    std::string text;
  };

  std::string title;
  // The names of the axes: "X", "Y" (and "Z"), or the parameters.
  std::array<std::string, 3> axes{"X", "Y", "Z"};
  // Three coordinates, drawn in an oblique projection; else only x and y.
  bool oblique = false;
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Label> labels;
  std::vector<Key> legend;
  std::vector<std::string> notes;  // lines of text under the drawing

  bool empty() const { return lines.empty() && dots.empty(); }
};

// The picture as a plain SVG 1.1 document: no script, no external
// reference; each drawn element carries the class of its kind, each dot its
// coordinates as data-x and data-y.
std::string svg_of(const Picture& p);

}  // namespace talax
