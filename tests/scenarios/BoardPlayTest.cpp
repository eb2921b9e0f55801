// The board under a player's fingers: selecting, dragging, magic, hints, shuffles and undo.

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/items/MagicManager.h"
#include "board/play/GameController.h"
#include "board/play/UndoManager.h"
#include "board/tiles/CellTile.h"
#include "core/pools/PoolManager.h"
#include "drive/Arguments.h"
#include "drive/OnScreen.h"
#include "engine/host/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/DrawList.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

constexpr int kMagic = 901;
// Six tiles that lie apart, and a row of three whose middle one is blocked.
constexpr TilePos kA{1, 13, 0}, kB{5, 13, 0}, kC{9, 13, 0}, kD{1, 9, 0}, kE{5, 9, 0}, kF{9, 9, 0};
constexpr TilePos kLeft{1, 5, 0}, kMiddle{3, 5, 0}, kRight{5, 5, 0}, kSpare{9, 1, 0};

// Every test starts inside a launched level and then deals a board of its own, so that the faces
// and the blocked tiles are known.
class BoardPlay : public BoardScenario {
protected:
    void SetUp() override { LaunchInLevel(1); }

    /// A and B, C and D, E and F are pairs, and so are the row's ends. The blocked tile's partner is the spare.
    void DealPairs(int faceOfA = 1, bool isBDown = false) {
        Deal({{kA, faceOfA},
              {kB, faceOfA, isBDown},
              {kC, 2},
              {kD, 2},
              {kE, 3},
              {kF, 3},  //
              {kLeft, 4},
              {kMiddle, 5},
              {kRight, 4},
              {kSpare, 5}});
    }
    /// The finger stays down.
    void Drag(TilePos from, const std::string& to) {
        // The point is text, x and y with a space between. Only x is shifted: "300 900" becomes
        // "320 900", which is far enough to start the drag before the finger goes to its target.
        const std::string start = PointOn(from);
        Do("down 1 {}", start);
        // A drag begins only once the finger has strayed, and holds the tile where the finger is then.
        const auto space = start.find(' ');
        Do("move 1 {} {}", std::stoi(start.substr(0, space)) + 20, start.substr(space + 1));
        Do("move 1 {}", to);
    }
    void DragAndDrop(TilePos from, const std::string& to) {
        Drag(from, to);
        Do("up 1 {}", to);
    }
    bool Heard(const std::string& sound) { return std::ranges::count(Do("log")["sounds"], Json(sound)) > 0; }
};

TEST_F(BoardPlay, ATapSelectsMovesTheSelectionAndDeselectsWithoutBreakingTheCombo) {
    DealPairs();
    PlayPair(kE, kF);
    TapTile(kA);
    EXPECT_TRUE(TileAt(kA).GetSelectState());
    TapTile(kC);
    EXPECT_FALSE(TileAt(kA).GetSelectState());
    TapTile(kC);
    EXPECT_FALSE(TileAt(kC).GetSelectState());
    // C was selected and deselected again, so D is now the only selection, and the press on C
    // below completes that pair. None of the taps between the two pairs may reset the combo, or it
    // would not reach 2.
    TapTile(kD);
    EXPECT_EQ(TilesLeft(), 8);

    Do("down 1 {}", PointOn(kC));
    EXPECT_EQ(TilesLeft(), 6) << "the press matches, before the finger lifts";
    EXPECT_EQ(State()["combo"], 2);
    EXPECT_EQ(State()["score"], 260);
}

TEST_F(BoardPlay, TwoFingersMatchWithoutSelectingAndDropAnotherSelection) {
    DealPairs();
    // The selection of C must neither pair with the first finger's tile nor survive the match that
    // the two fingers make.
    TapTile(kC);
    const std::string a = PointOn(kA), b = PointOn(kB);
    Do("down 1 {}", a);
    Do("down 2 {}", b);
    Do("up 1 {}", a);
    Do("up 2 {}", b);
    EXPECT_EQ(TilesLeft(), 8);
    EXPECT_FALSE(TileAt(kC).GetSelectState());
}

TEST_F(BoardPlay, ABlockedTileBreaksTheComboAndStaysDimUntilItIsFreed) {
    DealPairs();
    PlayPair(kA, kB);
    // The spare has the same face as the blocked tile. With it selected, the taps show that equal
    // faces are not enough, and that a refusal leaves the selection alone.
    TapTile(kSpare);
    TapTile(kMiddle);
    TapTile(kMiddle);
    EXPECT_TRUE(Heard("Eff_unmatchable"));
    EXPECT_EQ(State()["combo"], 0);
    EXPECT_TRUE(TileAt(kSpare).GetSelectState());
    Do("wait 3");
    EXPECT_TRUE(TileAt(kMiddle).GetClickMaskShowState());
    EXPECT_TRUE(AllTilesAtRest());

    PlayPair(kLeft, kRight);
    Do("wait 0.5");
    EXPECT_FALSE(TileAt(kMiddle).GetClickMaskShowState());
}

TEST_F(BoardPlay, ATileTwoLayersBelowIsFreedAndCoveredAgain) {
    // Nothing lies on the layer between, so the first tile is covered only from two layers up. The
    // undo has to cover it again.
    Deal({{kA, 1}, {{1, 13, 2}, 2}, {kB, 2}, {kC, 1}});
    PlayPair({1, 13, 2}, kB);
    EXPECT_TRUE(TileAt(kA).GetClickMaskState());
    Do("wait 1");
    Tap("BtnUndo");
    EXPECT_FALSE(TileAt(kA).GetClickMaskState());
}

TEST_F(BoardPlay, AFaceDownTileShowsItselfWhileSelectedAndBeforeItLeaves) {
    DealPairs(1, /*isBDown=*/true);
    TapTile(kB);
    Do("wait 0.6");
    EXPECT_TRUE(TileAt(kB).ShowsFront());
    TapTile(kA);
    Do("wait 1");
    Tap("BtnUndo");
    EXPECT_FALSE(TileAt(kB).ShowsFront());

    TapTile(kB);
    TapTile(kC);
    Do("wait 0.6");
    EXPECT_FALSE(TileAt(kB).ShowsFront());
    // The pair is matched at once, but B must turn over before it leaves. All 10 tiles are
    // therefore still counted here, and 8 half a second later.
    PlayPair(kA, kB);
    EXPECT_EQ(TilesLeft(), 10);
    Do("wait 0.5");
    EXPECT_EQ(TilesLeft(), 8);
}

TEST_F(BoardPlay, ADropMatchesAndLeavesNothingSelected) {
    // Four tiles share a face on purpose. If the drop left A or B selected, the next tap on C
    // would pair with it instead of waiting for D.
    Deal({{kA, 1}, {kB, 1}, {kC, 1}, {kD, 1}, {kE, 2}, {kF, 2}});
    DragAndDrop(kA, PointOn(kB));
    EXPECT_EQ(TilesLeft(), 4);
    EXPECT_TRUE(AllTilesAtRest());
    PlayPair(kC, kD);
    EXPECT_EQ(TilesLeft(), 2);

    Do("wait 1");
    Tap("BtnUndo");
    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), 6);
    EXPECT_TRUE(AllTilesAtRest());
}

TEST_F(BoardPlay, ADropOnAnythingElseFliesBack) {
    DealPairs();
    // The targets are the tile's own place, a tile with another face, and its blocked partner. The
    // blocked one comes last, so its sound cannot be taken for that of an earlier drop.
    for (const TilePos target : {kSpare, kC, kMiddle}) {
        DragAndDrop(kSpare, PointOn(target));
        Do("wait 0.5");
        EXPECT_EQ(Heard("Eff_unmatchable"), target == kMiddle);
        EXPECT_TRUE(AllTilesAtRest());
    }
    EXPECT_EQ(TilesLeft(), 10);

    DragAndDrop(kA, PointOn(kF));
    // Too short for the flight back to be over by the second drag, which must still bring the tile
    // to rest in its own place.
    Do("wait 0.1");
    DragAndDrop(kA, PointOn(kE));
    Do("wait 0.5");
    EXPECT_TRUE(AllTilesAtRest());
}

// A dragged tile's glows travel with it: over the tiles that it leaves, and under what the board shows over its
// tiles (the combo's count, the points of a pair and the toast of a blocked tile), as the tile itself is.
TEST_F(BoardPlay, ADraggedTileKeepsItsGlowsUnderTheComboCountThePointsAndTheToast) {
    DealPairs();
    PlayPair(kE, kF);
    PlayPair(kC, kD);
    TapTile(kMiddle);
    Tap("BtnHint");
    Do("wait 0.4");
    // Two pairs can still be hinted, A with B and the ends of the row, so the test looks for a
    // tile whose hint effect is active instead of assuming one.
    std::optional<TilePos> hinted;
    for (const auto& [pos, each] : Board().Tiles()) {
        const SceneObject* hint = each->Object().Search(ObjectPoolName::EFX_HINT_POOL);
        if (hint && hint->ActiveInHierarchy()) hinted = pos;
    }
    ASSERT_TRUE(hinted);
    const CellTile& tile = TileAt(*hinted);
    const GameHud& hud = *GameManager::FindHud();
    const std::optional<Rect> count = OnScreen().Visible(*hud.ComCombo);
    ASSERT_TRUE(count) << "the combo's count shows";
    // The y axis of what is on screen runs the other way from the driver's pointer commands, so
    // the point is flipped before the finger goes there.
    const Vec2 onCount = FlipVertically(count->Center());
    Drag(*hinted, fmt::format("{:.0f} {:.0f}", onCount.x, onCount.y));
    ASSERT_TRUE(tile.GetSelectState());
    ASSERT_TRUE(tile.Object().IsWithin(*hud.TempContent));

    DrawList list;
    const std::vector<DrawItem>& items = list.Collect();
    // Gives the places in the draw list of all that lies within an object. A higher place is drawn
    // later, and so on top.
    const auto places = [&items](const SceneObject& within) {
        std::vector<int> found;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].graphic->Object().IsWithin(within)) found.push_back(static_cast<int>(i));
        }
        return found;
    };
    std::vector<int> glows = places(*tile.Object().Search("EfxSelect/Glow"));
    std::ranges::copy(places(*tile.Object().Search(ObjectPoolName::EFX_HINT_POOL)), std::back_inserter(glows));
    const std::vector<int> board = places(*hud.TileContent);
    ASSERT_FALSE(glows.empty());
    // The lowest glow is compared with the highest tile, and below the highest glow with the
    // lowest part of each overlay, so no single graphic can slip between.
    EXPECT_GT(std::ranges::min(glows), std::ranges::max(board)) << "over the tiles";
    for (const SceneObject* over : {&*hud.ComCombo, &*hud.RTEfxRoot, &*hud.RTOperatToastRoot}) {
        const std::vector<int> drawn = places(*over);
        ASSERT_FALSE(drawn.empty()) << over->Name();
        EXPECT_LT(std::ranges::max(glows), std::ranges::min(drawn)) << over->Name();
    }
}

// Matching two magic tiles takes a second pair with it, from 10 tiles to 6. The history holds
// these as two steps: the first undo returns only the pair that magic took, the second the magic
// pair and its count. A third finds nothing and must change nothing.
TEST_F(BoardPlay, MagicClearsASecondPairThatIsUndoneOnItsOwn) {
    DealPairs(kMagic);
    PlayPair(kA, kB);
    EXPECT_FALSE(AllTilesEnabled());
    Do("wait 2");
    EXPECT_EQ(TilesLeft(), 6);
    EXPECT_EQ(State()["score"], 260);

    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), 8);
    EXPECT_EQ(MagicManager::Instance().MagicCount(), 2);
    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), 10);
    EXPECT_EQ(MagicManager::Instance().MagicCount(), 0);
    EXPECT_EQ(State()["score"], 0);
    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), 10);
    EXPECT_TRUE(AllTilesAtRest());
}

TEST_F(BoardPlay, MagicChainsAndTheWinWaitsForItsEnd) {
    // Each pair covers the next, so the first match sets off the second magic pair, and that one
    // clears the plain pair at the bottom.
    Deal({{{1, 1, 2}, kMagic},
          {{5, 1, 2}, kMagic},
          {{1, 1, 1}, kMagic},
          {{5, 1, 1}, kMagic},  //
          {{1, 1, 0}, 1},
          {{5, 1, 0}, 1}});
    PlayPair({1, 1, 2}, {5, 1, 2});
    Await("the chain", [] { return TilesLeft() == 0; });
    // The board is empty already, but the level counts as complete only after the last effect has
    // run.
    EXPECT_EQ(Status("LevelComplete"), 0);
    Do("wait 0.7");
    EXPECT_EQ(Status("LevelComplete"), 1);
}

TEST_F(BoardPlay, MagicTakesATileOutOfThePlayersHand) {
    constexpr TilePos kOnC{9, 13, 1}, kOnD{1, 9, 1};
    // The two upper tiles cover C and D, so once A and B are gone they are the only free pair, and
    // magic has to take the tile in the player's hand. B lies face down, which leaves time to
    // start the drag before the magic acts.
    Deal({{kA, kMagic}, {kB, kMagic, true}, {kOnC, 2}, {kOnD, 2}, {kC, 3}, {kD, 3}});
    PlayPair(kA, kB);
    Drag(kOnC, "540 1400");
    Do("wait 0.5");
    EXPECT_FALSE(TileAt(kOnC).GetSelectState());
    EXPECT_TRUE(AllTilesAtRest());
    Do("up 1 540 1400");
    Do("wait 2");
    EXPECT_EQ(TilesLeft(), 2);
}

TEST_F(BoardPlay, AShuffleIsRefusedWhileAPairIsAsGoodAsMatched) {
    // Two ways for a match to be pending: a face-down tile that still has to turn over, and magic
    // that has yet to take its second pair. In both the shuffle must neither start nor be spent,
    // so the stock stays at 3.
    for (const bool magic : {false, true}) {
        DealPairs(magic ? kMagic : 1, /*isBDown=*/!magic);
        PlayPair(kA, kB);
        Do("tap BtnShuffle");
        EXPECT_EQ(State()["blocked"], false);
        EXPECT_EQ(Status("Shuffle"), 3);
        Do("wait 2");
        EXPECT_EQ(TilesLeft(), magic ? 6 : 8);
    }
}

TEST_F(BoardPlay, TheEndOfTheDealDoesNotFreeAPairThatIsTurningOver) {
    std::vector<Tile> tiles{{kA, 1}, {kB, 1, true}};
    // Five layers of eight tiles, from x 1 to 15, which only serve to keep the deal going after A
    // and B have landed.
    for (int i = 0; i < 40; ++i) tiles.push_back({{1 + i % 8 * 2, 1, i / 8}, 2});
    Deal(tiles);
    for (int deal = 0; deal < 4; ++deal) {
        GameManager::Instance().RestartGame();
        // The lowest layer lands first, and can be played while the others are still in the air.
        while (!TileAt(kA).GetEnable()) Do("wait 0.017");
        // Matches directly rather than by taps, so that the pair is turning over when the deal
        // ends. Both tiles must stay disabled then, as the end of the deal enables the others.
        Board().Match(TileAt(kA), TileAt(kB));
        Do("wait 0.25");
        EXPECT_FALSE(TileAt(kA).GetEnable() || TileAt(kB).GetEnable());
    }
}

TEST_F(BoardPlay, AShuffleEndsTheHintTheComboTheHistoryAndAHeldPress) {
    DealPairs();
    PlayPair(kA, kB);
    // Lets the effects of the first pair go back to the pool, so that the count below is a steady
    // base. The hint borrows two objects, one for each of its tiles, and the shuffle has to return
    // both.
    Do("wait 3");
    const int lent = PoolManager::Instance().LentCount();
    Tap("BtnHint");
    EXPECT_EQ(PoolManager::Instance().LentCount(), lent + 2);
    const CellTile& held = TileAt(kC);
    // Kept from before the shuffle, because the tile may lie elsewhere afterwards and the finger
    // has to lift where it went down.
    const std::string point = PointOn(kC);
    Do("down 7 {}", point);
    Tap("BtnShuffle");
    EXPECT_EQ(State()["blocked"], true);
    Do("wait 3.5");
    Do("up 7 {}", point);

    EXPECT_FALSE(held.GetSelectState());
    EXPECT_EQ(PoolManager::Instance().LentCount(), lent);
    EXPECT_EQ(State()["combo"], 0);
    // Two tiles were matched before the shuffle. If the history had outlived it, this undo would
    // bring them back and leave 10.
    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), 8);
    EXPECT_TRUE(AllTilesAtRest());
    ClearBoard();
}

TEST_F(BoardPlay, ARestartUndoesAShuffleThatFlattenedTheBoard) {
    // One stack of four, so only the top tile is free and no pair can be made. A shuffle can help
    // only by spreading the tiles out, which gives the two matches expected below.
    Deal({{{1, 1, 0}, 1}, {{1, 1, 1}, 2}, {{1, 1, 2}, 1}, {{1, 1, 3}, 2}});
    Tap("BtnShuffle");
    AwaitBoard();
    EXPECT_EQ(Board().GetMatchCount(), 2);
    EXPECT_TRUE(AllTilesAtRest());

    GameManager::Instance().RestartGame();
    AwaitBoard();
    // The faces alternate 1, 2, 1, 2 from the bottom up, as they were dealt.
    for (int layer = 0; layer < 4; ++layer) EXPECT_EQ(TileAt({1, 1, layer}).GetTileValue(), 1 + layer % 2);
}

TEST_F(BoardPlay, ThreeCarelessFingersNeverCorruptTheBoard) {
    // The fixed seed makes the same choices on each run, so a failure can be repeated.
    RandomSource random(9);
    // Picks the centre of action from the tiles still on the board, so it needs at least one. The
    // loop below stops at 12 and keeps that true.
    const auto anyPoint = [&] {
        const Json tiles = State()["tiles"];
        const Json at = tiles[random.Range(0, static_cast<int>(tiles.size()))]["at"];
        return at[0].dump() + " " + at[1].dump();
    };
    for (int round = 0; round < 12; ++round) {
        // Few faces, many of them magic or face down, so that matches keep crossing each other.
        std::vector<Tile> tiles;
        for (int i = 0; i < 48; ++i) {
            // Four columns, four rows and three layers, with 16 tiles each of magic, face 1 and
            // face 2. Tile 17 lies at 4, 1 on layer 1, with face 2 and face up. The columns are
            // three apart, so that tiles are blocked only from above and not by their neighbours.
            tiles.push_back({{1 + i % 4 * 3, 1 + i / 4 % 4 * 2, i / 16}, i % 3 == 0 ? kMagic : i % 3, i % 5 == 0});
        }
        Deal(tiles);
        bool isDown[3] = {};
        for (int step = 0; step < 150 && TilesLeft() > 12; ++step) {
            const int finger = random.Range(0, 3);
            // Only a finger that is down may move. One that is down and does not move lifts, and
            // one that is up presses, so the driver never gets a command that does not fit the
            // finger's state.
            const bool moves = isDown[finger] && random.Range(0, 2) == 0;
            Do("{} {} {}", moves ? "move" : isDown[finger] ? "up" : "down", finger + 1, anyPoint());
            if (!moves) isDown[finger] = !isDown[finger];
            if (random.Range(0, 4) == 0) Do("wait {}", random.Range(0.02f, 0.5f));
            if (random.Range(0, 25) == 0 && Board().CanUseUndo()) UndoManager::Instance().Undo();
            if (random.Range(0, 25) == 0 && Board().CanUseHint()) Board().Hint();
        }
        // Fingers may still be down when the steps run out, and a tile held by one would keep the
        // board from settling.
        Input::Instance().CancelPointers();
        Await("the board to settle", [] { return Board().CanUseUndo() && AllTilesEnabled(); });

        // 48 tiles make 24 pairs, so this is enough to take back any number of matches. Undos
        // beyond the start of the history do nothing.
        for (int pair = 0; pair < 24; ++pair) UndoManager::Instance().Undo();
        Do("wait 1");
        ASSERT_EQ(TilesLeft(), 48);
        EXPECT_EQ(State()["score"], 0);
        EXPECT_EQ(MagicManager::Instance().MagicCount(), 0);
        EXPECT_TRUE(AllTilesAtRest());
        for (const Tile& tile : tiles) {
            EXPECT_EQ(TileAt(tile.pos).ShowsFront(), !tile.down);
            // With every tile back, just the top layer is uncovered, and the masks must agree with
            // that after all the covering and freeing.
            EXPECT_EQ(TileAt(tile.pos).GetClickMaskState(), tile.pos.z == 2);
        }
    }
}

}  // namespace
}  // namespace lantern
