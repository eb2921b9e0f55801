// Feeds the level reader arbitrary bytes, and plays whatever it accepts through the rules. docs/levels.md says how to
// run it; a finding becomes a case of LevelCodec.RefusesWhatCannotBeDealt.

#include <cstdint>
#include <cstdlib>

#include "board/levels/LevelCodec.h"
#include "board/rules/BoardFit.h"
#include "board/rules/Cover.h"
#include "board/rules/DrawOrder.h"
#include "board/rules/MagicGroups.h"
#include "board/rules/Shuffle.h"

namespace lantern {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Plays one accepted level through the rules, for levels that parse yet break a promise that the
// rules make to their callers.
void Deal(const LevelDataConfig& level) {
    std::vector<TilePos> tiles;
    std::vector<int> values;
    for (const LTCConfig& tile : level.tiledatas()) {
        tiles.push_back(GetPValue(tile));
        values.push_back(tile.v());
    }
    // The chance gives the middle of any count, 2 for 5, so that an input plays out the same way
    // on every run.
    const Chance chance = [](int count) { return count / 2; };
    values = WithMagicTiles(values, kFirstMagicLevelIndex, chance);
    Require(FitTileSize(GridCounts(tiles), GetLeftestPos(tiles).z, {1040, 1330}).x > 0);
    Require(DrawOrder(tiles).size() == 2 * tiles.size());
    Require(CoverStates(tiles).size() == tiles.size());

    // A plan moves as many tiles as there are, with partners side by side. The loop takes two
    // moves at a time, so it needs an even count.
    const auto moves = PlanRedeal(tiles, values, chance).moves;
    Require(moves.size() == tiles.size());
    for (std::size_t step = 0; step < moves.size(); step += 2) {
        Require(values[moves[step].tile] == values[moves[step + 1].tile]);
    }
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lantern::LevelDataConfig level;
    try {
        level = lantern::ParseLevel({reinterpret_cast<const char*>(data), size});
    } catch (const lantern::MalformedLevel&) {
        // A refusal is a normal outcome. Any other exception escapes and counts as a finding.
        return 0;
    }
    lantern::Deal(level);
    return 0;
}
