/*
 * Supplies the comparison of two rows, their log text and the search for the player's row.
 */
#include "events/ranking/PlayerInfo.h"

#include <algorithm>
#include <stdexcept>

namespace lantern {

int PlayerInfo::CompareTo(const PlayerInfo& other) const {
    if (Points() != other.Points()) return Points() > other.Points() ? -1 : 1;
    return Id - other.Id;
}

std::string PlayerInfo::ToString() const {
    return "Name:" + Name + " ,RankIndex:" + std::to_string(RankIndex);
}

const PlayerInfo& PlayerRow(const Ranking& ranking) {
    const auto row = std::ranges::find_if(ranking, &PlayerInfo::IsPlayer);
    if (row == ranking.end()) throw std::out_of_range("the ranking has no row for the player");
    // Refers into `ranking` itself, so it holds only while that vector lives and its rows stay in
    // place.
    return *row;
}

}  // namespace lantern
