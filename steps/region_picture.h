// The pieces of a picture of the region that the classes share: the grid
// lines of a rectangle or a box of parameters, drawn in the parameters or
// mapped into the region, with their sides or faces labelled; and the
// values they are drawn from, the answers evaluated as constants.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/prompts.h"
#include "output/picture.h"

namespace talax {

struct Session;

// The value of an answer just accepted for `name` ("XGRID(3)"), as the
// program holds it (an integer name truncates): nothing when it cannot be
// known, and then the names that made it unknown go to `unknown`. A blank
// answer is unknown under its own name.
std::optional<double> answered_value(const Session& s, const Expression& e, std::string_view name,
                                     std::set<std::string>& unknown);

// The same for a whole number (an arc or a vertex number): nothing when the
// value is not one.
std::optional<int> answered_whole(const Session& s, const Expression& e, std::string_view name,
                                  std::set<std::string>& unknown);
// Points from the answers of a matrix NAME(2,n), column by column.
std::vector<std::optional<Point3>> points_of(const Session& s, const std::vector<Expression>& answers,
                                             std::string_view name, std::set<std::string>& unknown);
// "NAME(i)" and "NAME(i,j)".
std::string element_name(std::string_view name, int i);
std::string element_name(std::string_view name, int i, int j);

// The values of a grid direction, in order: its answers evaluated, and the
// lines between known ones that were left to the library's spacing (a
// blank answer) spaced evenly between them.
std::vector<std::optional<double>> grid_values(const Session& s, const std::vector<Expression>& answers,
                                               std::string_view name, std::set<std::string>& unknown);

// Formulas evaluated later at many points (the mapping of a routine, the
// points of an arc), with the constants known where they were answered.
class Formulas {
 public:
  explicit Formulas(const Session& s);
  ~Formulas();
  Formulas(Formulas&&) noexcept;
  Formulas& operator=(Formulas&&) noexcept;
  // NAME = text, in the order the routine computes them.
  void add(std::string name, std::string text);
  // NAME has no value that can be known: no point can be evaluated.
  void unknown(std::string name) { unknown_.insert(std::move(name)); }
  // The value of each formula in turn, the names in `bound` given (upper
  // case) and each result bound under its name for the formulas after
  // it; nothing when one cannot be known, its names then in `unknown`.
  std::optional<std::vector<double>> at(std::map<std::string, double> bound, std::set<std::string>& unknown) const;

 private:
  struct Known;
  std::unique_ptr<Known> known_;
  std::vector<std::pair<std::string, std::string>> formulas_;
  std::set<std::string> unknown_;
};

// An assignment a routine makes from an answer: NAME = answer, or on a blank
// answer the value `before` that the routine gives NAME ahead of the
// user's block ("P" for "x = p"; "" for none).
struct Assignment {
  std::string_view name;
  const Expression& answer;
  std::string_view before;
};
// The formulas of a routine's assignments, answered now after the user's
// `block`: a blank answer leaves NAME unknown when the block assigns it or
// nothing was assigned before.
Formulas formulas_of(const Session& s, const std::vector<std::string>& block, std::initializer_list<Assignment> a);

// The map from the parameters to the region; nothing where it cannot be
// evaluated.
using RegionMap = std::function<std::optional<Point3>(const std::array<double, 3>&)>;

// A rectangle (two directions) or a box (three) of grid lines in the
// parameters, each direction's values in order.
struct ParameterGrid {
  int dims = 2;
  std::array<std::vector<std::optional<double>>, 3> lines;
  bool curved = false;  // the map bends lines: sample them finely
};

// How a side of a rectangle is drawn and labelled: an arc with its number,
// or a face.
struct Side {
  Picture::Kind kind;
  std::optional<int> number;
  std::string label;  // "" for none
};

// The grid lines of a rectangle under `map`, its four sides (P1 first and
// last, P2 first and last) drawn and labelled as `sides` say.
void draw_rectangle(Picture& p, const ParameterGrid& g, const RegionMap& map, const std::array<Side, 4>& sides);

// The grid lines of the six faces of a box under `map`, each face outlined
// and labelled with its number.
void draw_box(Picture& p, const ParameterGrid& g, const RegionMap& map);

// The point halfway along a line, where its label goes.
Point3 halfway(const std::vector<Point3>& points);

// The tone of an arc by the sign of its number: conditions in gb8z
// (positive) or fb8z (negative).
Tone arc_tone(std::optional<int> number);
// The legend of the two tones of arcs.
void arc_legend(Picture& p);

// The note of the names that could not be evaluated, added to the picture
// when there are any.
void note_unknown(Picture& p, const std::set<std::string>& names);

// Whether a block of the user's FORTRAN assigns NAME (a statement that
// begins "NAME =", any case), so that a value written before the block may
// no longer hold after it.
bool assigns(const std::vector<std::string>& block, std::string_view name);

}  // namespace talax
