#pragma once

namespace lantern {

/// What a daily task counts, numbered as in the task table.
enum class TaskType { MatchCard = 1, Combo12, Combo16, Combo20, RateA, RateS, CompleteLevel };

}  // namespace lantern
