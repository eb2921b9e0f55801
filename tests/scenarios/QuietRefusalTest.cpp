#include <algorithm>

#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "support/BoardScenario.h"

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

// The click is the sound of a power-up going to work. Turned down, by the moment or for want of something to do, a
// press is silent, with or without a toast that says why.
TEST_F(QuietRefusal, APowerUpClicksOnlyWhenItIsTaken) {
    LaunchInLevel(12);
    EXPECT_FALSE(Clicks("BtnUndo"));
    EXPECT_TRUE(Shows("Nothing to undo."));

    const auto [first, second] = Board().GetHintData(/*ignoreEnable=*/false).value();
    PlayPair(first->GetTilePos(), second->GetTilePos());
    EXPECT_FALSE(Clicks("BtnUndo")) << "in flight";
    Do("wait 1");

    EXPECT_TRUE(Clicks("BtnHint"));
    EXPECT_FALSE(Clicks("BtnHint")) << "already hinting";
    EXPECT_TRUE(Shows("A hint is already showing."));
    EXPECT_TRUE(Clicks("BtnUndo"));
    EXPECT_TRUE(Clicks("BtnShuffle"));
    AwaitBoard();

    GameManager::Instance().RestartGame();
    EXPECT_FALSE(Clicks("BtnShuffle")) << "while dealt";
    EXPECT_EQ(Status("Shuffle"), 2);
    AwaitBoard();
    EXPECT_FALSE(Clicks("BtnUndo")) << "after a shuffle";
}

}  // namespace
}  // namespace lantern
