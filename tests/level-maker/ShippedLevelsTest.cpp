// Holds the built level files, as the game will read them, to what every level promises.

#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "board/levels/LevelCodec.h"
#include "board/rules/BoardFit.h"
#include "board/rules/Ladder.h"
#include "board/rules/MagicGroups.h"
#include "board/rules/Shuffle.h"
#include "board/rules/TileValues.h"
#include "levels/Drawing.h"
#include "levels/Layout.h"
#include "levels/RandomPlayer.h"
#include "support/Boards.h"

namespace lantern::levels {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// What a bundle promises. Its files are numbered from 0 to files - 1, and both ends of each range
// are allowed. The last two fields are the percentage of games that a random player wins.
struct Bundle {
    std::string name;
    int files;
    int fewestTiles, mostTiles;
    int leastWon, mostWon;
};

const Bundle kTutorial{"tutoriallevel", 2, 6, 10, 100, 100};
const Bundle kEasy{"easylevel", 9, 12, 60, 90, 100};
const Bundle kNormal{"normallevel", 747, 56, 112, 40, 90};
const Bundle kHard{"hardlevel", 505, 100, 144, 3, 35};

// The two lists run in parallel: an index into one is the same tile in the other, and is also the
// tile number that moves and free tiles are given in.
struct Shipped {
    std::vector<TilePos> tiles;
    std::vector<int> values;
    int faceDown = 0;
};

// The path is relative, so the tests must run from the folder that holds content. A level that
// unpacks to more than 8,192 bytes would reach the parser cut short.
Shipped Load(const Bundle& bundle, int number) {
    const gzFile file = gzopen(fmt::format("content/levels/{}/level_{}.bytes", bundle.name, number).c_str(), "rb");
    std::string bytes(8192, '\0');
    bytes.resize(gzfread(bytes.data(), 1, bytes.size(), file));
    gzclose(file);
    const LevelDataConfig config = ParseLevel(bytes);
    Shipped level;
    for (const LTCConfig& tile : config.tiledatas()) {
        level.tiles.push_back(GetPValue(tile));
        level.values.push_back(tile.v());
        level.faceDown += tile.ib();
    }
    return level;
}

// Visits the levels in a fixed order, which matters to a check that draws from one source of
// chance throughout: what a level draws depends on the levels before it. The trace names the
// bundle and number in any failure.
template <class Check>
void ForEveryLevel(Check check) {
    for (const Bundle& bundle : {kTutorial, kEasy, kNormal, kHard}) {
        for (int number = 0; number < bundle.files; ++number) {
            SCOPED_TRACE(fmt::format("{} {}", bundle.name, number));
            check(bundle, Load(bundle, number));
        }
    }
}

std::vector<int> FreeTiles(const Shipped& level) {
    return CoverGraph(level.tiles).FreeTiles();
}

TEST(ShippedLevels, AreWellBuiltDistinctAndLargeEnoughToTap) {
    // Sets of positions, so two levels with the same tiles in another order, or with other faces
    // on them, count as the same level.
    std::set<std::set<TilePos>> seen;
    ForEveryLevel([&seen](const Bundle& bundle, const Shipped& level) {
        EXPECT_NO_THROW(CheckLayout({"", level.tiles}));
        // Together with the same check on y, this keeps a layout from having an empty margin at
        // its low edges.
        EXPECT_EQ(std::ranges::min(level.tiles, {}, &TilePos::x).x, 1);
        EXPECT_EQ(std::ranges::min(level.tiles, {}, &TilePos::y).y, 1);
        EXPECT_THAT(std::ssize(level.tiles), AllOf(Ge(bundle.fewestTiles), Le(bundle.mostTiles)));
        EXPECT_TRUE(std::ranges::all_of(level.values, IsValueGroup));
        EXPECT_TRUE(seen.emplace(level.tiles.begin(), level.tiles.end()).second);
        EXPECT_GE(FitTileSize(GridCounts(level.tiles), GetLeftestPos(level.tiles).z, {1040, 1330}).x, 120);
    });
    // 2 + 9 + 747 + 505 files. A change to a bundle's size has to change this sum too.
    EXPECT_EQ(seen.size(), 1263u);
}

// The dice differ from the maker's, so a deal that only got lucky there is found out.
TEST(ShippedLevels, CanBeClearedAndAreAsHardAsTheirBundle) {
    // One win is a quarter of a percent, so the hard bundle's range of 3 to 35 means 12 to 140
    // wins.
    constexpr int kGames = 400;
    Dice dice("second opinion");
    ForEveryLevel([&dice](const Bundle& bundle, const Shipped& level) {
        RandomPlayer player(level.tiles);
        player.Deal(level.values);
        std::vector<int> solution;
        int wins = 0;
        for (int game = 0; game < kGames; ++game) {
            // Only the moves of the first win are kept, as later games overwrite what the player
            // holds. Without a win the solution stays empty, and the range below fails, since each
            // bundle asks for more than 0.
            if (player.Play(dice) && ++wins == 1) solution = player.Moves();
        }
        EXPECT_THAT(100.0 * wins / kGames, AllOf(Ge(bundle.leastWon), Le(bundle.mostWon)));

        std::vector<TilePos> order;
        for (std::size_t step = 0; step < solution.size(); ++step) {
            // The lowest bit flipped gives the partner's step: 0 and 1, 2 and 3, and so on. Each
            // pair is therefore compared twice, which does no harm.
            EXPECT_EQ(level.values[solution[step]], level.values[solution[step ^ 1]]);
            order.push_back(level.tiles[solution[step]]);
        }
        EXPECT_TRUE(Clears(level.tiles, order));
    });
}

TEST(ShippedLevels, CanBeClearedAfterAShuffle) {
    const Chance chance = SeededChance(1);
    ForEveryLevel([&chance](const Bundle&, const Shipped& level) {
        const auto [moves, flattened] = PlanRedeal(level.tiles, level.values, chance);
        std::vector<TilePos> order;
        for (std::size_t step = 0; step < moves.size(); ++step) {
            EXPECT_EQ(level.values[moves[step].tile], level.values[moves[step ^ 1].tile]);
            order.push_back(moves[step].to);
        }
        // A flattened plan places its tiles on the shuffle's own layout for that many tiles, so
        // its moves must be checked against that one and not against the level's.
        EXPECT_TRUE(Clears(flattened ? ShuffleModel(static_cast<int>(level.tiles.size())) : level.tiles, order));
    });
}

TEST(ShippedLevels, NeighboursOnTheLadderHaveDifferentOutlines) {
    std::vector<TilePos> previous;
    // The easy, normal and hard bundles have 1,261 files between them, so 3,000 steps must use
    // some again, and the places where they come round are covered as well.
    for (int index = 0; index < 3000; ++index) {
        const auto [tier, number] = LadderFileAt(index);
        Shipped level = Load(tier == LevelTier::Easy ? kEasy : tier == LevelTier::Normal ? kNormal : kHard, number);
        // The outline is the lowest layer alone. Two levels that differ only higher up would look
        // alike here.
        std::erase_if(level.tiles, [](TilePos tile) { return tile.z > 0; });
        // The exchange stores this outline and returns the one before it. The first level is
        // compared with an empty list.
        EXPECT_NE(std::exchange(previous, level.tiles), level.tiles) << index;
    }
}

TEST(ShippedLevels, TheTutorialHasOnePairPerFaceAndABlockedTile) {
    for (int number = 0; number < kTutorial.files; ++number) {
        const Shipped level = Load(kTutorial, number);
        // A face used by four tiles would lower the number of different faces, so six tiles must
        // show exactly three.
        EXPECT_EQ(std::set(level.values.begin(), level.values.end()).size() * 2, level.tiles.size());
        EXPECT_LT(FreeTiles(level).size(), level.tiles.size());
    }
}

TEST(ShippedLevels, TheMagicLessonOpensWithTwoFreeMagicTilesWhateverTheDraw) {
    const Shipped level = Load(kEasy, kFirstMagicLevelIndex);
    for (unsigned seed = 0; seed < 100; ++seed) {
        const std::vector<int> values = WithMagicTiles(level.values, kFirstMagicLevelIndex, SeededChance(seed));
        // Free tiles come as indices, which look up the face that the draw gave them. Magic tiles
        // that are blocked do not count.
        EXPECT_EQ(std::ranges::count_if(FreeTiles(level), [&](int tile) { return values[tile] == kMagicFace; }), 2);
    }
}

TEST(ShippedLevels, TheEasyOnesGrowAndFaceDownTilesComeAfterThemAFewAtATime) {
    for (int number = 1; number < kEasy.files; ++number) {
        EXPECT_GT(Load(kEasy, number).tiles.size(), Load(kEasy, number - 1).tiles.size());
    }
    std::map<std::string, int> levelsWithFaceDown;
    ForEveryLevel([&](const Bundle& bundle, const Shipped& level) {
        EXPECT_LE(level.faceDown, 8);
        if (level.faceDown > 0) ++levelsWithFaceDown[bundle.name];
    });
    // The map is sorted by name, so hard comes before normal. A tutorial or easy level with a tile
    // face down would add an entry and fail. The halves round down, to 252 and 373 levels.
    EXPECT_THAT(levelsWithFaceDown, testing::ElementsAre(testing::Pair(kHard.name, Le(kHard.files / 2)),
                                                         testing::Pair(kNormal.name, Le(kNormal.files / 2))));
    EXPECT_GT(Load(kNormal, 1).faceDown, 0);
}

std::vector<Drawing> Read(const std::string& text) {
    std::istringstream stream(text);
    return ReadDrawings(stream);
}

TEST(Drawings, MarksGiveHalfTileOffsetsAndBarsGiveLayers) {
    const auto drawings = Read("# A comment\n\n[step] figure\n  1122 |  aa\n  33:: |\n");
    ASSERT_EQ(drawings.size(), 1u);
    // The two rows of the figure are two units of y apart, at 3 and 1. The letters stand in the
    // upper row yet come out at 2, half a tile lower, and one column to the right at x 2. The bar
    // puts them on layer 1.
    EXPECT_EQ(MakeLayout("", drawings[0].Positions()).tiles,
              (std::vector<TilePos>{{1, 3, 0}, {3, 3, 0}, {1, 1, 0}, {3, 1, 0}, {2, 2, 1}}));
}

TEST(Drawings, ASlipOfThePenIsRefused) {
    for (const char* text : {"11", "[empty]", "[half]\n111", "[mixed]\n12", "[unknown]\nxx", "[overlap]\naa\n11",
                             "[lopsided]\n111111\n11"}) {
        EXPECT_THROW(Read(text), std::runtime_error) << text;
    }
    // These are drawn well enough to be read, but make a layout that the check refuses. The
    // insertion turns the heading "[odd]" into "[odd] figure".
    for (const char* text : {"[odd]\n  11", "[overhang]\n  111111 |      11", "[wide]\n11              11"}) {
        const std::string figure = std::string(text).insert(std::string_view(text).find('\n'), " figure");
        EXPECT_THROW(CheckLayout(MakeLayout("", Read(figure)[0].Positions())), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace lantern::levels
