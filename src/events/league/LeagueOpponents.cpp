/*
 * Simulates the league's opponents: GetScore caps the stored trophies, draws a start for those
 * with none, and adds at most one win per call. It rests on two maps, of which only `_trophies`
 * goes to and from the database. DrawBase reads the starts of lower ids, so these have to be drawn
 * first.
 */
#include "events/league/LeagueOpponents.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/database/SqliteService.h"

namespace lantern {
namespace {

constexpr int kTrophiesPerWin = 10;

/// The first band that holds the id; the first of all when none does.
size_t BandOf(int id, const GameConfig::TrophyBands<std::array<int, 2>>& ranges) {
    const auto band =
        std::ranges::find_if(ranges, [id](const auto& range) { return range[0] <= id && id <= range[1]; });
    return band == ranges.end() ? 0 : band - ranges.begin();
}

/// Includes `from` and excludes `towards`, whichever is the greater; `from` when they are equal.
int DrawBetween(int from, int towards, RandomSource& chance) {
    return from <= towards ? chance.Range(from, towards) : chance.Range(towards + 1, from + 1);
}

}  // namespace

int LeagueOpponents::TrophiesOf(int id) const {
    const auto found = _trophies.find(id);
    return found == _trophies.end() ? 0 : found->second;
}

int LeagueOpponents::GetScore(int id, int day, RandomSource& chance) {
    // The cap is the band's count for the following day; with a cap of 100, 95 trophies and a win
    // give 105, stored as 100.
    const int cap = GameConfig::TrophyInitCount[BandOf(id, GameConfig::TrophyInitRange)].at(day + 1);
    int trophies = std::min(TrophiesOf(id), cap);
    if (trophies == 0) trophies = _bases[id] = DrawBase(id, day, chance);
    const float winChance = GameConfig::TrophyGrowProbability[BandOf(id, GameConfig::TrophyGrowRange)].at(day);
    if (winChance >= chance.Value()) trophies += kTrophiesPerWin;
    return _trophies[id] = std::min(trophies, cap);
}

int LeagueOpponents::DrawBase(int id, int day, RandomSource& chance) const {
    const size_t band = BandOf(id, GameConfig::TrophyInitRange);
    const int usual = GameConfig::TrophyInitCount[band].at(day);
    // The first id of a band does not look at its predecessor: it takes the band's maximum or the
    // day's count, half the time each.
    if (id == GameConfig::TrophyInitRange[band][0]) {
        return chance.Range(0, 100) < 50 ? GameConfig::TrophyInitMaxCount[band] : usual;
    }
    auto before = _bases.find(id - 1);
    if (before == _bases.end()) before = _bases.find(id - 2);
    const int overNextBand = GameConfig::TrophyInitMaxCount.at(band + 1) + 1;
    // With a start of 60 before it and a next band's maximum of 40, the draw is 42 to 60, and
    // halving and doubling turns 57 into 56. After a restart `_bases` is empty, so the day's count
    // stands in.
    return DrawBetween(before == _bases.end() ? usual : before->second, overNextBand, chance) / 2 * 2;
}

void LeagueOpponents::Load() {
    for (const PlayerDbData& row : SqliteService::Instance().SelectAllData<PlayerDbData>()) {
        _trophies[row.Id] = row.Score;
    }
}

void LeagueOpponents::Save() const {
    SqliteService& database = SqliteService::Instance();
    database.RunInTransaction([&] {
        database.DeleteDataAll<PlayerDbData>();
        for (const auto& [id, trophies] : _trophies) database.InsertData(PlayerDbData{id, trophies});
    });
}

void LeagueOpponents::Clear() {
    _trophies.clear();
    SqliteService::Instance().DeleteDataAll<PlayerDbData>();
}

}  // namespace lantern
