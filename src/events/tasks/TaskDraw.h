#pragma once

#include <span>

#include "core/tables/Templates.h"

namespace lantern {

class RandomSource;

/// Whether two task types ask for the same kind of play: pairs, combos, grades or wins. An unknown type has no kin.
bool SameTaskFamily(int taskType, int otherType);

/// Draws a row by weight, leaving out the family of `previousType`. None when no row with a chance remains.
const DailytaskTemplate* DrawTask(std::span<const DailytaskTemplate> rows, int previousType, RandomSource& random);

}  // namespace lantern
