#pragma once

#include <map>

#include "engine/host/Random.h"

namespace lantern {

/// The trophies of the league's opponents, by id: how they start, how they grow, and their copy in the database.
class LeagueOpponents {
public:
    /// 0 for an opponent who has yet to score.
    int TrophiesOf(int id) const;
    /// Gives an opponent one chance to win a level on that day of the league, and returns its trophies. One without any
    /// starts just under the opponent before it, so a first round goes in the order of the ids.
    int GetScore(int id, int day, RandomSource& chance);

    void Load();
    /// Replaces all stored rows, or none.
    void Save() const;
    /// Forgets the trophies, the stored ones too.
    void Clear();

private:
    int DrawBase(int id, int day, RandomSource& chance) const;

    std::map<int, int> _trophies;
    /// What each started with; known only in the run that drew it.
    std::map<int, int> _bases;
};

}  // namespace lantern
