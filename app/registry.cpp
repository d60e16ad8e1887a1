/*
 * Holds the menu's classes as a constant table and finds a row by scanning it, so the spans and
 * pointers handed out stay valid for the whole run.
 */
#include "app/registry.h"

#include "classes/box/gen2dc.h"
#include "classes/box/gen3d.h"
#include "classes/oned/gen1dc.h"
#include "classes/oned/gen1dg.h"
#include "classes/triangles/gen2dg.h"
#include "classes/zerod/gen0d.h"

namespace talax {

namespace {

// The rows below only view these lists through a span, so the lists need static storage of their
// own.
constexpr std::string_view kZeroD[] = {"zerod"};
constexpr std::string_view kOneDGalerkin[] = {"oned", "gen1dg"};
constexpr std::string_view kOneDCollocation[] = {"oned", "gen1dc"};
constexpr std::string_view kTwoDGalerkin[] = {"gen2dg"};
constexpr std::string_view kTwoDCollocation[] = {"box", "gen2dc"};
constexpr std::string_view kThreeD[] = {"box", "gen3d"};

constexpr ProblemClass kClasses[] = {
    {0, Method::none, "gen0d", gen0d, {}, kZeroD, true},
    {1, Method::galerkin, "gen1dg", gen1dg, {}, kOneDGalerkin, false},
    {1, Method::collocation, "gen1dc", gen1dc, {}, kOneDCollocation, true},
    {2, Method::galerkin, "gen2dg", gen2dg, {}, kTwoDGalerkin, false},
    {2, Method::collocation, "gen2dc", gen2dc, {}, kTwoDCollocation, true},
    {3, Method::none, "gen3d", gen3d, {}, kThreeD, true},
};

}  // namespace

std::span<const ProblemClass> problem_classes() { return kClasses; }

// Both fields must match: (3, none) finds gen3d, but (3, galerkin) finds no row and gives nullptr.
const ProblemClass* find_class(int dimension, Method method) {
  for (const ProblemClass& c : kClasses) {
    if (c.dimension == dimension && c.method == method) return &c;
  }
  return nullptr;
}

}  // namespace talax
