#pragma once

// Builds a flat shape up into layouts. Each layer follows from the one below and from the shape's relief by a rule that
// treats all tiles alike, so whatever symmetry was drawn survives.

#include <vector>

#include "levels/Drawing.h"
#include "levels/Layout.h"

namespace lantern::levels {

/// The distinct good-looking layouts of a shape, with and without its ornaments, in a fixed order.
std::vector<Layout> LayoutsOf(const Drawing& shape);

}  // namespace lantern::levels
