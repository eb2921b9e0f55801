/*
 * Draws the next task at random by weight, passing over rows of the previous type's family.
 */
#include "events/tasks/TaskDraw.h"

#include <algorithm>
#include <optional>

#include "engine/host/Random.h"
#include "events/tasks/TaskType.h"

namespace lantern {
namespace {

/// A family goes by its first member.
std::optional<TaskType> FamilyOf(int taskType) {
    using enum TaskType;
    switch (static_cast<TaskType>(taskType)) {
        case MatchCard: return MatchCard;
        case Combo12:
        case Combo16:
        case Combo20: return Combo12;
        case RateA:
        case RateS: return RateA;
        case CompleteLevel: return CompleteLevel;
    }
    return std::nullopt;
}

}  // namespace

bool SameTaskFamily(int taskType, int otherType) {
    // Two unknown types would compare equal as empty values, hence the first test.
    return FamilyOf(taskType) && FamilyOf(taskType) == FamilyOf(otherType);
}

const DailytaskTemplate* DrawTask(std::span<const DailytaskTemplate> rows, int previousType, RandomSource& random) {
    const auto chanceOf = [previousType](const DailytaskTemplate& row) {
        return SameTaskFamily(row.taskType, previousType) ? 0 : std::max(row.weight, 0);
    };
    int total = 0;
    for (const DailytaskTemplate& row : rows) total += chanceOf(row);
    int lot = random.Range(0, total);
    // Weights 3, 0 and 2 total 5. A lot of 3 falls to 0, stays there, then drops to -2 and picks
    // the third row. If no row has a chance, the lot never falls below 0.
    for (const DailytaskTemplate& row : rows) {
        lot -= chanceOf(row);
        if (lot < 0) return &row;
    }
    return nullptr;
}

}  // namespace lantern
