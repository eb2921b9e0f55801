// From one level to the next: the tutorials, wins, losses, restarts and exits.

#include <gmock/gmock.h>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelHooks.h"
#include "board/flow/LevelManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "engine/input/Input.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

constexpr int kMagic = 901;
// All six places are on layer 0 and at least four apart, so a tile in one does not cover a tile in
// another. A test that wants a covered tile adds one on layer 1.
constexpr TilePos kA{1, 5, 0}, kB{5, 5, 0}, kC{1, 1, 0}, kD{5, 1, 0}, kE{9, 1, 0}, kF{9, 5, 0};

class LevelFlow : public BoardScenario {
protected:
    static bool IsLessonOn() { return GameManager::FindHud()->ImgForceTutorialMask->IsActiveAndEnabled(); }
    // Gives the active child of the tutorial root that has a "Hand" somewhere in it, or null when
    // no hand is showing.
    static SceneObject* Hand() {
        for (SceneObject* object : GameManager::FindHud()->RTTutorialRoot->Children()) {
            if (object->ActiveSelf() && object->Search("Hand")) return object;
        }
        return nullptr;
    }
    // Finds the tile by position: it must be free to click, and its bounds must contain the place
    // of the hand. Throwing makes a misplaced hand fail the test at once, instead of tapping some
    // other tile.
    static CellTile& TileUnderHand() {
        for (const auto& [pos, tile] : Board().Tiles()) {
            if (tile->GetClickMaskState() && tile->Object().WorldBounds().Contains(Ref(Hand())->WorldPosition())) {
                return *tile;
            }
        }
        throw std::runtime_error("the hand points at no free tile");
    }
};

TEST_F(LevelFlow, ANewPlayerFollowsTheHandAndPlaysOnToLevelFive) {
    Launch();
    AwaitBoard();
    EXPECT_FALSE(CanTap("BtnHint"));
    for (int tap = 0; tap < 2; ++tap) {
        Do("wait 0.5");
        TapTile(TileUnderHand().GetTilePos());
    }
    // The two taps that the hand asked for make one pair, so exactly two tiles are gone and the
    // hand with them.
    EXPECT_EQ(TilesLeft(), Board().GetTileCount() - 2);
    EXPECT_EQ(Hand(), nullptr);
    WinLevel();
    // Winning the tutorial does not count as a completed level; the four wins in the loop below
    // bring the count from 0 to 4.
    EXPECT_EQ(Status("LevelComplete"), 0);
    EXPECT_TRUE(CanTap("BtnHint"));

    for (int level = 1; level < 5; ++level) {
        EXPECT_EQ(IsLessonOn(), level == 4);
        WinLevel();
    }
    EXPECT_EQ(Status("CurrentClassicLevelIndex"), 4);
    EXPECT_EQ(Status("LevelComplete"), 4);
    // Each tile on the board borrows two pooled objects. Any more on loan after five levels would
    // mean that an earlier board did not give its own back.
    EXPECT_EQ(PoolManager::Instance().LentCount(), 2 * Board().GetTileCount());
}

TEST_F(LevelFlow, TheLessonOnMagicLetsOnlyMagicTilesBeTouchedAndIsGivenOnce) {
    LaunchInLevel(1);
    const std::vector<Tile> tiles{{kA, kMagic}, {kB, kMagic}, {kC, 1}, {kD, 1}, {kE, 2}, {kF, 2}};
    // The flag has to be set before the deal, since the deal decides whether the lesson starts.
    StatusUtil::SetIsFirstEnterClassicFourthLevel(true);
    Deal(tiles, 3);
    // kC is a free tile with a partner, so it is the lesson alone that keeps it from being
    // touched.
    EXPECT_THROW(PointOn(kC), std::runtime_error);
    EXPECT_FALSE(CanTap("BtnHint"));
    PlayPair(kA, kB);
    EXPECT_FALSE(IsLessonOn());
    EXPECT_FALSE(GameManager::Instance().IsTutorial());

    // The same tiles again, without setting the flag: the first lesson has used it up.
    Deal(tiles, 3);
    EXPECT_FALSE(IsLessonOn());
}

TEST_F(LevelFlow, TheLessonIsSkippedWithoutAFreeMagicPair) {
    LaunchInLevel(1);
    StatusUtil::SetIsFirstEnterClassicFourthLevel(true);
    // The tile at {5, 5, 1} lies on top of kB, so the magic pair cannot be played at first.
    // ClearBoard then shows that the level can still be finished without the lesson.
    Deal({{kA, kMagic}, {kB, kMagic}, {{5, 5, 1}, 1}, {kD, 1}}, 3);
    EXPECT_FALSE(IsLessonOn());
    ClearBoard();
}

TEST_F(LevelFlow, AWinIsToldInOrder) {
    LaunchInLevel(2);
    std::vector<std::string> heard;
    // Declared after the vector, so it is destroyed first; the hooks belong to a singleton that
    // outlives this test, and their callbacks refer to the vector.
    const Lifetime listener;
    const auto note = [&](std::string what) {
        // The count is read when the hook fires, not when it is added, so each entry also tells
        // whether the win had been counted by then.
        return [&heard, what] { heard.push_back(fmt::format("{} {}", what, StatusUtil::LevelComplete())); };
    };
    LevelHooks& hooks = LevelHooks::Instance();
    hooks.LevelWinning.Add(listener, note("winning"));
    hooks.LevelWon.Add(listener, note("won"));
    hooks.LevelLeft.Add(listener, note("left"));
    hooks.AttemptStarted.Add(listener, note("attempt"));
    WinLevel();
    // The count goes from 1 to 2 between "winning" and "won", so listeners of the former still see
    // the old progress.
    EXPECT_THAT(heard, testing::ElementsAre("winning 1", "won 2", "left 2", "attempt 2"));
    EXPECT_EQ(Status("HighestClassicLevelIndex"), 2);
}

TEST_F(LevelFlow, AWinIsSavedInOnePiece) {
    LaunchInLevel(2);
    // Reads the file on disk, because the status in memory has already moved on when LevelWon
    // fires.
    const auto saved = [this] { return Json::parse(FileUtil::Read(dataFolder.Path() + "/status.json")); };
    Json savedMidway;
    const Lifetime listener;
    LevelHooks::Instance().LevelWon.Add(listener, [&] { savedMidway = saved(); });
    WinLevel();
    // Midway both keys still have their old value, and afterwards both have the new one. A game
    // killed during the win would thus find either none of it saved or all of it.
    for (const char* key : {"LevelComplete", "CurrentClassicLevelIndex"}) {
        EXPECT_EQ(savedMidway[key], 1);
        EXPECT_EQ(saved()[key], 2);
    }
}

TEST_F(LevelFlow, WinsAreReportedWithTheirMilestones) {
    LaunchInLevel(14);
    const auto reportsOfAWin = [this] {
        // Reading the log also empties it, so this first call drops what was reported before the
        // win.
        Do("log");
        WinLevel();
        Json reports;
        const Json log = Do("log");
        // Keyed by name: of several events with the same name, the last one's parameters are kept.
        for (const Json& event : log["analytics"]) reports[event["name"].get<std::string>()] = event["params"];
        return reports;
    };
    Json reports = reportsOfAWin();
    EXPECT_EQ(reports["stage_end"]["lv"], 14);
    EXPECT_EQ(reports["stage_end"]["grade"], "SPlus");
    EXPECT_GE(reports["stage_end"]["magic_num"], 12);
    // WinLevel carries on into the next level, so the start of level 15 is in the same batch as
    // the end of 14.
    EXPECT_EQ(reports["stage_start"]["lv"], 15);
    EXPECT_TRUE(reports.contains("p70_lv_in_3days"));
    EXPECT_FALSE(reports.contains("Stage_end_14"));

    reports = reportsOfAWin();
    EXPECT_TRUE(reports.contains("Stage_end_15"));
    EXPECT_FALSE(reports.contains("p70_lv_in_3days"));
}

TEST_F(LevelFlow, RatingIsOfferedOnceAfterTheNinthLevel) {
    struct Asker : RateScreen {
        int asked = 0;
        // Only counts the request and never runs the action it is given.
        void PushRate(Action) override { ++asked; }
    };
    LaunchInLevel(1);
    const Asker& asker = Seam<RateScreen>::Plug<Asker>();
    // The count adds up over the whole row: nothing at 1 and 8, one request at 9, and none after
    // that, neither at 19 nor at 9 again.
    for (const auto& [index, asked] : {std::pair{1, 0}, {8, 0}, {9, 1}, {19, 1}, {9, 1}}) {
        LevelManager::Instance().RefreshHighestLevel<ClassicLevelData>(index);
        GameManager::Instance().ShowAppRatePop([] {});
        EXPECT_EQ(asker.asked, asked) << index;
    }
}

TEST_F(LevelFlow, ALossEndsInAShuffleOrARestart) {
    LaunchInLevel(1);
    LoseLevel();
    EXPECT_EQ(State()["blocked"], true);
    AwaitPanel("PanelPopProp");
    Tap("TextRestart");
    AwaitBoard();
    EXPECT_EQ(TilesLeft(), 6);
    EXPECT_EQ(State()["score"], 0);

    // One pair from the restarted six tiles leaves four and no match, so the panel comes up a
    // second time, now to be answered with a shuffle.
    PlayPair();
    AwaitPanel("PanelPopProp");
    Tap("BtnClaim");
    Do("wait 0.5");
    AwaitBoard();
    EXPECT_EQ(Status("Shuffle"), 2);
    EXPECT_EQ(TilesLeft(), 4);
    // The shuffle removes no tile, but has to leave at least one pair that can be played.
    EXPECT_GT(Board().GetMatchCount(), 0);
}

TEST_F(LevelFlow, AMissingLevelShowsANoticeThatCanBeClosed) {
    LaunchInLevel(1);
    Board().BlockInput();
    // There is no level 99: StartLevel returns false, and the saved index must stay at 0.
    EXPECT_FALSE(LevelManager::Instance().StartLevel<TutorialLevelData>(99, /*autoStart=*/true));
    AwaitPanel("PanelPopCommon");
    Tap("BtnTop");
    AwaitBoard();
    EXPECT_EQ(Status("CurrentTutorialLevelIndex"), 0);
}

/// Restarts, leaves and closes the screen at many moments of every animation.
class Interruptions : public LevelFlow {
protected:
    // Three pairs, so that each animation below finds its tiles: kA and kB for the magic, kC and
    // the flagged kD for the turn-over, kE for the drag.
    void DealAgain() { Deal({{kA, kMagic}, {kB, kMagic}, {kC, 1}, {kD, 1, true}, {kE, 2}, {kF, 2}}); }

    // Runs 7 animations at 5 moments each, 35 rounds in a single launch. Every round deals afresh,
    // so an interruption must also leave the game able to take a new deal.
    void ForEachMoment(const Action& interrupt) {
        const std::pair<const char*, Action> animations[] = {{"deal", [] { GameManager::Instance().RestartGame(); }},
                                                             {"turn-over", [this] { PlayPair(kC, kD); }},
                                                             {"magic", [this] { PlayPair(kA, kB); }},
                                                             {"shuffle", [] { GameManager::Instance().Shuffle(); }},
                                                             {"hint", [] { GameManager::Instance().Hint(); }},
                                                             {"loss", [this] { LoseLevel(); }},
                                                             {"drag", [this] {
                                                                  Do("down 1 {}", PointOn(kE));
                                                                  Do("move 1 540 1500");
                                                              }}};
        LaunchInLevel(1);
        for (const auto& [name, begin] : animations) {
            for (const double seconds : {0.0, 0.1, 0.4, 0.85, 1.3}) {
                SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
                DealAgain();
                begin();
                // At 0 seconds there is no wait, so the interruption comes before the animation
                // has been given any time.
                if (seconds > 0) Do("wait {}", seconds);
                interrupt();
                // The drag leaves its finger down; without this the next round would begin with a
                // pointer still held.
                Input::Instance().CancelPointers();
            }
        }
    }

    void ExpectNothingCarriedOver(int tiles) {
        // Long enough for a delayed step of the interrupted animation to go off and show itself in
        // the checks below.
        Do("wait 3");
        EXPECT_EQ(TilesLeft(), tiles);
        // Two loans a tile, as on any board: 12 after a restart with six tiles, and 0 once the
        // board is gone.
        EXPECT_EQ(PoolManager::Instance().LentCount(), 2 * tiles);
        EXPECT_EQ(State()["score"], 0);
        EXPECT_EQ(State()["blocked"], false);
    }
};

TEST_F(Interruptions, ARestartEndsAllThatWasUnderWay) {
    ForEachMoment([this] {
        GameManager::Instance().RestartGame();
        ExpectNothingCarriedOver(6);
        EXPECT_TRUE(IsBoardReady());
        EXPECT_TRUE(Board().CanUseUndo() && Board().CanUseHint() && !Board().IsDragging());
    });
}

TEST_F(Interruptions, SoDoesAnExit) {
    ForEachMoment([this] {
        GameManager::Instance().ExitGame();
        ExpectNothingCarriedOver(0);
    });
}

TEST_F(Interruptions, SoDoesClosingTheScreen) {
    ForEachMoment([this] {
        // Without the closing animation the screen goes at once, while the interrupted animation
        // is still under way.
        GameManager::FindHud()->CloseSelf(/*animation=*/false);
        ExpectNothingCarriedOver(0);
    });
}

}  // namespace
}  // namespace lantern
