/*
 * Tests the board rules as plain functions of positions and values, without a scene or managers.
 * Positions count in half tiles, so two tiles in a layer touch when they are 2 apart and overlap
 * when they are closer. The cover rules decide which tiles are free, and pairs, hints and shuffles
 * build on that. Random input comes from seeded sources, so a failing round can be repeated. Many
 * expectations are exact sequences, because the order of the result is part of the rule.
 */
#include <gmock/gmock.h>

#include "board/rules/BoardFit.h"
#include "board/rules/CoverGraph.h"
#include "board/rules/DrawOrder.h"
#include "board/rules/MagicGroups.h"
#include "board/rules/Pairs.h"
#include "board/rules/Score.h"
#include "board/rules/Shuffle.h"
#include "board/rules/TileValues.h"
#include "core/config/GameConfig.h"
#include "support/Boards.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Positions = std::vector<TilePos>;

// The rules include nothing else of the game, so they repeat these numbers. Callers convert between the two.
static_assert(int(CoverState::SideCover) == int(GEnum::TileCoverState::SideCover));
static_assert(int(CoverState::TopCover) == int(GEnum::TileCoverState::TopCover));
static_assert(int(ScoreGrade::SPlus) == int(ComboGrade::SPlus) && int(ScoreGrade::B) == int(ComboGrade::B));
static_assert(kMagicFace == int(GEnum::TileValue::Magic) && kFaceCount == int(GEnum::TileValue::Taurus));
// Values above the largest custom one name groups, which are given a face later. If the two
// constants drifted apart, a value between them would be read as a face on one side and as a group
// on the other.
static_assert(kFirstValueGroup == GameConfig::MaxCustomCellTileValue + 1);
static_assert(kFirstMagicLevelIndex == GameConfig::MagicTileStartLevelIndex);

/// Tiles dropped anywhere, overhanging and floating: the rules must hold for downloads that nobody has looked at.
Positions Heap(const Chance& chance) {
    Positions heap;
    while (heap.size() < 40) {
        const TilePos pos{chance(9), chance(7), chance(4)};
        // A place that is already taken is drawn again, so the heap ends with exactly 40 different
        // positions.
        if (std::ranges::count(heap, pos) == 0) heap.push_back(pos);
    }
    return heap;
}

TEST(Cover, ATileIsBlockedFromAboveOrFromBothSides) {
    const TilePos target{5, 5, 1};
    // A tile above covers when it is less than 2 away in both x and y, however many layers up: (6,
    // 4, 2) covers (5, 5, 1), while (7, 5, 2) only touches its edge. Sides block only as a pair,
    // exactly 2 to the left and right in the same layer with y less than 2 away. When both apply,
    // the cover from above is reported.
    const std::pair<Positions, CoverState> cases[] = {
        {{}, CoverState::NoCover},
        {{{6, 4, 2}}, CoverState::TopCover},
        {{{5, 5, 3}}, CoverState::TopCover},
        {{{7, 5, 2}, {5, 3, 2}, {5, 5, 0}}, CoverState::NoCover},
        {{{3, 5, 1}}, CoverState::NoCover},
        {{{3, 6, 1}, {7, 4, 1}}, CoverState::SideCover},
        {{{3, 5, 1}, {7, 7, 1}}, CoverState::NoCover},
        {{{3, 5, 1}, {8, 5, 1}}, CoverState::NoCover},
        {{{4, 5, 1}, {7, 5, 1}}, CoverState::NoCover},
        {{{3, 5, 0}, {7, 5, 1}}, CoverState::NoCover},
        {{{3, 5, 1}, {7, 5, 1}, {5, 5, 2}}, CoverState::TopCover},
    };
    // Takes a copy of each row, because the target is added to the board and the table is const.
    for (auto [board, expected] : cases) {
        board.push_back(target);
        EXPECT_EQ(CanClick(board, target), expected) << testing::PrintToString(board);
    }
}

TEST(Cover, TheLocalRecheckAndTheGraphKeepUpWithTheFullRecheck) {
    const Chance chance = SeededChance(1);
    for (int round = 0; round < 20; ++round) {
        const Positions heap = Heap(chance);
        Positions board = heap;
        std::vector<CoverState> stored = CoverStates(heap);
        CoverGraph graph(heap);
        // Tiles leave in the order of the heap, and the board and the graph must lose the same
        // tile before they are compared. Earlier tiles are gone, so only later ones are looked at.
        for (int taken = 0; taken < std::ssize(heap); ++taken) {
            std::erase(board, heap[taken]);
            graph.Take(taken);
            for (int tile = taken + 1; tile < std::ssize(heap); ++tile) {
                const CoverState actual = CanClick(board, heap[tile]);
                // A state is refreshed only where the local rule asks for it. If the rule missed a
                // tile whose cover had changed, its old state would remain and fail the check
                // below.
                if (InLocalRecheck(heap[taken], heap[tile])) stored[tile] = actual;
                ASSERT_EQ(stored[tile], actual);
                ASSERT_EQ(graph.IsFree(tile), actual == CoverState::NoCover);
            }
        }
    }
}

// Puts the i-th character at (i, 0, 0), so that a tile's slot, its x and its place in the string
// agree.
BoardMap<char> BoardOf(std::string_view tiles) {
    BoardMap<char> board;
    for (int x = 0; const char tile : tiles) board.Insert({x++, 0, 0}, tile);
    return board;
}

TEST(BoardMap, AnInsertionFillsTheHoleMadeLast) {
    BoardMap<char> board = BoardOf("abcd");
    EXPECT_TRUE(board.Remove({0, 0, 0}));
    EXPECT_TRUE(board.Remove({2, 0, 0}));
    EXPECT_FALSE(board.Remove({2, 0, 0}));
    EXPECT_EQ(board.Find({2, 0, 0}), nullptr);
    EXPECT_THAT(board.Tiles(), ElementsAre('b', 'd'));

    // Slot 0 was emptied first and slot 2 last, so 'a' lands in slot 2 and 'c' in slot 0: tiles do
    // not return to their old slots by position. With no hole left, 'e' goes to the end.
    board.Insert({0, 0, 0}, 'a');
    board.Insert({2, 0, 0}, 'c');
    board.Insert({9, 0, 0}, 'e');
    EXPECT_THAT(board.Tiles(), ElementsAre('c', 'b', 'a', 'd', 'e'));
    EXPECT_THROW(board.Insert({9, 0, 0}, 'f'), std::invalid_argument);
}

TEST(Pairs, TheHintIsTheEarliestFreeTileWithItsEarliestFreePartner) {
    // Tiles are slot numbers; capitals are blocked.
    constexpr std::string_view kFaces = "aAbcBcbb";
    const auto isFree = [&](char tile) { return kFaces[tile - '0'] >= 'a'; };
    const auto face = [&](char tile) { return std::tolower(kFaces[tile - '0']); };

    // The free 'a' in slot 0 has only a blocked partner, so the search moves on to the 'b' in slot
    // 2 and takes slot 6, not slot 7. The pair of 'c' in slots 3 and 5 is complete earlier but
    // starts later, so it loses.
    EXPECT_EQ(FindHintPair(BoardOf("01234567"), isFree, face), std::pair('2', '6'));
    // Three free tiles of 'b' make one pair and two of 'c' make another; the odd one is not
    // counted.
    EXPECT_EQ(CountPairs(BoardOf("01234567"), isFree, face), 2);
    EXPECT_EQ(FindHintPair(BoardOf("01234"), isFree, face), std::nullopt);
    EXPECT_EQ(CountPairs(BoardOf(""), isFree, face), 0);
}

TEST(DrawOrder, GoesByLayerThenAlongTheDiagonalWithEachLayersShadowsFirst) {
    const TilePos a{1, 3, 0}, b{3, 3, 0}, c{1, 1, 0}, top{1, 3, 1};
    // The flag marks a shadow. All shadows of a layer come before its faces, so no shadow falls on
    // a neighbour in the same layer, and the lower layer is finished before the upper one starts.
    // The input is given in reverse to show that it gets sorted.
    const std::vector<BoardPiece> expected{{a, true},  {b, true},  {c, true},   {a, false},
                                           {b, false}, {c, false}, {top, true}, {top, false}};
    EXPECT_EQ(DrawOrder(Positions{top, c, b, a}), expected);
}

TEST(Shuffle, PeelsTheHighestFreeLayerFirst) {
    const Positions board{{1, 1, 0}, {3, 1, 0}, {5, 1, 0}, {7, 1, 0}, {1, 3, 0}, {3, 1, 1}, {5, 1, 1}, {4, 1, 2}};
    // The chooser takes the first candidate each time, which makes the order predictable.
    const auto steps = GetShuffleStep(board, [](int) { return 0; });
    ASSERT_TRUE(steps);
    // Tiles leave in twos that are free at the same moment. The top tile covers board[5] and
    // board[6], so its partner comes from the bottom layer. Those two go next, then board[1] and
    // board[3] from either side of board[2], and the remaining two last.
    EXPECT_THAT(*steps, ElementsAre(board[7], board[0], board[5], board[6], board[1], board[3], board[2], board[4]));
}

// A grid grows only when it is full: 2 tiles fill one column of two rows, 4 fill two by two, 8
// exceed two columns of three rows and open a third column, and 10 exceed three by three and add a
// fourth row.
TEST(Shuffle, TheFlatGridGrowsByARowAndThenByAColumn) {
    EXPECT_EQ(ShuffleModel(2), (Positions{{1, 3}, {1, 1}}));
    EXPECT_EQ(ShuffleModel(4), (Positions{{3, 3}, {3, 1}, {1, 3}, {1, 1}}));
    EXPECT_EQ(ShuffleModel(8), (Positions{{3, 5}, {3, 3}, {3, 1}, {1, 5}, {1, 3}, {1, 1}, {5, 5}, {5, 3}}));
    EXPECT_EQ(ShuffleModel(10),
              (Positions{{5, 7}, {5, 5}, {5, 3}, {3, 7}, {3, 5}, {3, 3}, {1, 7}, {1, 5}, {1, 3}, {1, 1}}));
}

TEST(Shuffle, ASingleStackOfAnyHeightIsLaidFlatAndCanBeCleared) {
    Positions stack;
    std::vector<int> values;
    for (int pair = 0; pair < 72; ++pair) {
        stack.insert(stack.end(), {{1, 1, 2 * pair}, {1, 1, 2 * pair + 1}});
        // One tile of the pair goes to the front and the other to the back, so partners lie far
        // apart in the stack.
        values.insert(values.begin(), pair % 5);
        values.push_back(pair % 5);

        const Redeal redeal = PlanRedeal(stack, values, SeededChance(pair));
        Positions order;
        std::vector<int> tiles;
        for (const auto [tile, to] : redeal.moves) {
            // The moves are read in twos: each second tile must match the one before it, which
            // makes the new order a sequence of matches.
            if (tiles.size() % 2 == 1) EXPECT_EQ(values[tile], values[tiles.back()]);
            EXPECT_THAT(tiles, testing::Not(testing::Contains(tile)));
            tiles.push_back(tile);
            order.push_back(to);
        }
        // In a single stack only the top tile is free, so two can never be matched in that shape
        // and the redeal has to lay it flat.
        EXPECT_TRUE(redeal.flattened);
        EXPECT_TRUE(Clears(ShuffleModel(2 * pair + 2), order));
    }
    // An odd number of tiles cannot be paired.
    EXPECT_THROW(PlanRedeal(Positions{{1, 1, 0}}, std::vector{1}, SeededChance(1)), std::invalid_argument);
}

TEST(BoardFit, GrowsAndShrinksInStepsOfTwoPercent) {
    const struct {
        glm::ivec2 counts;
        int leftmostLayer;
        glm::vec2 area;
        float width;
    } cases[] = {
        {{4, 4}, 0, {1040, 1330}, 295.31f},    // 25 steps up, stopped by the largest tile
        {{10, 10}, 0, {1040, 1330}, 194.84f},  // 4 up, stopped by the width
        {{16, 16}, 0, {1040, 1330}, 125.13f},  // 18 down
        {{16, 16}, 2, {1040, 1330}, 122.63f},  // one more for the leaning stack
        {{4, 16}, 0, {1040, 1330}, 135.66f},   // 14 down for the height
    };
    for (const auto& [counts, leftmostLayer, area, width] : cases) {
        const glm::vec2 size = FitTileSize(counts, leftmostLayer, area);
        EXPECT_NEAR(size.x, width, 0.01f);
        EXPECT_NEAR(size.y, width * 220 / 180, 0.02f);
    }
}

// Shrinking by a percentage never reaches zero, so an area without room needs a floor to stop at.
// The width must stay positive but be no more than 1.
TEST(BoardFit, EndsWhereThereIsNoRoom) {
    for (const glm::vec2 area : {glm::vec2(0, 0), glm::vec2(1040, 0), glm::vec2(-5, 100)}) {
        EXPECT_THAT(FitTileSize({16, 16}, 0, area).x, testing::AllOf(testing::Gt(0), testing::Le(1)));
    }
}

TEST(BoardFit, PlacesTilesAroundTheCentreWithAnOverlap) {
    const Positions board{{1, 1, 0}, {1, 1, 1}, {5, 4, 2}};
    // Both tiles have the same x and y, but stacks lean to the left, so the higher one reaches
    // further out.
    EXPECT_EQ(GetLeftestPos(board), board[1]);
    EXPECT_EQ(PlaceTile(board[0], GridCounts(board), {270, 280}), glm::vec2(-250, -200));
    // The tiles at x = 1 and x = 5 land at equal distances from the centre. They are 500 apart,
    // less than the 540 that two full widths of 270 would take, which is the overlap.
    EXPECT_EQ(PlaceTile(board[2], GridCounts(board), {270, 280}), glm::vec2(250, 190));
}

TEST(MagicGroups, SmallGroupsTurnFirstAndThenLargeOnesUntilTwelveHave) {
    const struct {
        std::vector<int> groupSizes;
        int levelIndex;
        std::string turned;
    } cases[] = {
        {{2, 2, 4, 2, 6}, 2, "....."},
        {{2, 2, 4, 2, 6, 4}, 3, "MMMMM."},
        {{4, 4, 4, 4}, 3, "MMM."},
        {{4, 2, 2, 2, 2, 2, 2}, 50, ".MMMMMM"},
        {{2, 4}, 3, "MM"},
    };
    for (const auto& [groupSizes, levelIndex, turned] : cases) {
        // The pair of sevens has a fixed face and must come through unchanged.
        std::vector<int> values{7, 7};
        std::vector<int> expected = values;
        for (int group = 0; group < std::ssize(groupSizes); ++group) {
            values.insert(values.end(), groupSizes[group], 1100 - group);
            expected.insert(expected.end(), groupSizes[group], turned[group] == 'M' ? kMagicFace : 1100 - group);
        }
        EXPECT_EQ(WithMagicTiles(values, levelIndex, SeededChance(1)), expected) << turned;
    }
}

TEST(Score, EachBreakOfALongComboCostsAGrade) {
    const std::pair<int, ScoreGrade> cases[] = {
        {1, ScoreGrade::SPlus}, {2, ScoreGrade::S}, {3, ScoreGrade::A}, {4, ScoreGrade::B}};
    for (const auto& [runs, grade] : cases) {
        int score = 0;
        // The modulus restarts the combo at 1 after each run, for example after 36 matches when
        // there are two runs.
        for (int match = 0; match < 72; ++match) score += StepScore(match % (72 / runs) + 1);
        // At the full step of 300, 72 matches would give 21600. A run climbs from 120 in steps of
        // 20 and reaches 300 at its tenth match, losing 180 + 160 + ... + 20 = 900 on the way.
        EXPECT_EQ(score, 21'600 - 900 * runs);
        EXPECT_EQ(GradeOf(score, 144), grade);
    }
    // One point below the unbroken 20700 is already the next grade.
    EXPECT_EQ(GradeOf(20'699, 144), ScoreGrade::S);
    EXPECT_EQ(StepScore(0), 120);
}

}  // namespace
}  // namespace lantern
