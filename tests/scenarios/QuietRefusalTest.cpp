#include <algorithm>

#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "core/status/StatusUtil.h"
#include "support/BoardScenario.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

class QuietRefusal : public BoardScenario {
protected:
    /// Taps the button and tells whether it clicked.
    bool Clicks(std::string_view button) {
        Do("log");
        Do("tap {}", button);
        const Json sounds = Do("log")["sounds"];
        return std::ranges::count(sounds, Json("Eff_btn_click")) == 1;
    }
};

// Every press clicks, also one that a toast turns down. Only a shuffle or an undo that the board cannot take at all is
// silent, for it does nothing and says nothing.
TEST_F(QuietRefusal, APowerUpIsSilentOnlyWhenTheBoardCannotTakeIt) {
    LaunchInLevel(12);
    EXPECT_TRUE(Clicks("BtnUndo")) << "nothing to undo";
    EXPECT_TRUE(Shows("Nothing to undo."));

    const int tiles = TilesLeft();
    const auto [first, second] = Board().GetHintData(/*ignoreEnable=*/false).value();
    PlayPair(first->GetTilePos(), second->GetTilePos());
    EXPECT_FALSE(Clicks("BtnUndo")) << "in flight";
    Do("wait 1");
    EXPECT_EQ(TilesLeft(), tiles - 2) << "the pair in flight was taken back";

    EXPECT_TRUE(Clicks("BtnHint"));
    EXPECT_TRUE(Clicks("BtnHint")) << "already hinting";
    EXPECT_TRUE(Shows("A hint is already showing."));
    EXPECT_EQ(StatusUtil::Hint(), 2);
    EXPECT_TRUE(Clicks("BtnUndo"));
    EXPECT_EQ(TilesLeft(), tiles);
    EXPECT_TRUE(Clicks("BtnShuffle"));
    AwaitBoard();
    EXPECT_TRUE(Clicks("BtnUndo")) << "after a shuffle";
    EXPECT_TRUE(Shows("Nothing to undo."));

    GameManager::Instance().RestartGame();
    EXPECT_FALSE(Clicks("BtnShuffle")) << "while dealt";
    EXPECT_EQ(Status("Shuffle"), 2);
}

TEST_F(QuietRefusal, OnAClearedBoardOnlyTheHintSpeaks) {
    LaunchInLevel(12);
    Deal({{.pos = {1, 1, 0}}, {.pos = {5, 1, 0}}}, StatusUtil::CurrentClassicLevelIndex());
    PlayPair({1, 1, 0}, {5, 1, 0});
    ASSERT_EQ(TilesLeft(), 0);
    // The board blocks all input once it is cleared. Lifted, the presses reach the buttons, and what is heard is what
    // the buttons make of a board that has nothing left to give.
    UIKit::SetPointEnable(true);
    EXPECT_FALSE(Clicks("BtnShuffle"));
    EXPECT_FALSE(Clicks("BtnUndo"));
    EXPECT_TRUE(Clicks("BtnHint"));
    EXPECT_TRUE(Shows("A hint is already showing."));
    EXPECT_EQ(Status("Shuffle"), 3);
    EXPECT_EQ(StatusUtil::Hint(), 3);
}

}  // namespace
}  // namespace lantern
