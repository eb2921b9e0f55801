#pragma once

#include <string>
#include <vector>

#include "board/items/PropData.h"

namespace lantern {

/// The score part of a ranking row.
struct TrophyProp {
    /// The rewards of the row's place; the league's only.
    std::vector<PropData> PropArray;
    /// Its count is the race's points or the league's trophies.
    PropData Trophy{GEnum::Prop::Trophy, 0};
};

/// One row of the race's or the league's ranking. A plain value: whoever keeps a row keeps a copy.
struct PlayerInfo {
    /// Opponents count from 1. The player is 0 in the race and -1 in the league.
    int Id = 1;
    /// The place, counted from 0.
    int RankIndex = 1;
    std::string Name;
    lantern::TrophyProp TrophyProp;
    /// The id of a `FlagTemplate` row.
    int Flag = 0;

    bool IsPlayer() const { return Id <= 0; }
    int Points() const { return TrophyProp.Trophy.Count; }
    void SetPoints(int points) { TrophyProp.Trophy.Count = points; }

    /// The league's order: negative when this row comes first. More trophies first, then the lower id.
    int CompareTo(const PlayerInfo& other) const;
    /// For the log.
    std::string ToString() const;
};

/// Rows from the first place to the last.
using Ranking = std::vector<PlayerInfo>;

/// The player's row. Throws `std::out_of_range` when the ranking has none.
const PlayerInfo& PlayerRow(const Ranking& ranking);

}  // namespace lantern
