/*
 * Keeps the table that ties a dimension and method to the function generating that class, and
 * finds rows by that pair.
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

// Each pair may stand here once: find_class returns the first match, so a second row with the same
// pair would not be reached through it.
constexpr ProblemClass kClasses[] = {
    {0, Method::none, "gen0d", gen0d, {}},
    {1, Method::galerkin, "gen1dg", gen1dg, {}},
    {1, Method::collocation, "gen1dc", gen1dc, {}},
    {2, Method::galerkin, "gen2dg", gen2dg, {}},
    {2, Method::collocation, "gen2dc", gen2dc, {}},
    {3, Method::none, "gen3d", gen3d, {}},
};

}  // namespace

std::span<const ProblemClass> problem_classes() { return kClasses; }

const ProblemClass* find_class(int dimension, Method method) {
  for (const ProblemClass& c : kClasses) {
    if (c.dimension == dimension && c.method == method) return &c;
  }
  return nullptr;
}

}  // namespace talax
