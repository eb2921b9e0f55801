/*
 * Supplies samples of the full screens and of the offers shown when a player is stuck. The game
 * and home screens are reached by the managers' own navigation, so their samples run a function,
 * while the others are opened from data.
 */
#include <algorithm>

#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "core/status/StatusUtil.h"
#include "drive/PanelSamples.h"
#include "screens/home/PanelHome.h"
#include "screens/hud/PanelGame.h"
#include "screens/launch/PanelPreload.h"
#include "screens/loss/PanelPopNoMoreMove.h"
#include "screens/loss/PanelPopProp.h"

namespace lantern {

namespace {

void OpenLevel() {
    LevelManager::Instance().StartLevel<ClassicLevelData>(/*autoStart=*/true);
}

void OpenLevelWithTask() {
    OpenLevel();
    // The card is stored before ShowTask is called, and the task is left out if the level brought
    // up no HUD.
    StatusUtil::SetcurTaskMatchCardId(static_cast<int>(GEnum::TileValue::RedDragon));
    if (auto* hud = UIKit::GetPanel<PanelGame>()) hud->ShowTask(TaskType::MatchCard, 12);
}

/// Like the game's own ways home, it ends the level once the zoom has covered it.
void OpenHome(BackHomeWay way) {
    GameManager::Instance().PushPanelHome(way, /*checkPop=*/false, [] {
        // Searches for the HUD when the callback runs, and does nothing if no level was open.
        if (auto* hud = UIKit::GetPanel<PanelGame>()) hud->CloseSelf(/*animation=*/false);
    });
}

void OpenRaceIntroduction() {
    // Raises the highest level to 9 if needed: 4 becomes 9, while 12 stays 12.
    StatusUtil::SetHighestClassicLevelIndex(std::max(StatusUtil::HighestClassicLevelIndex(), 9));
    OpenHome(BackHomeWay::TutorialHustle);
}

// `type` is captured by value because the lambda is used after this call has returned.
PanelSample Offer(PanelPopProp::Type type, std::string_view variant) {
    return Sample<PanelPopProp>([type] { return PanelPopPropData{.Type = type}; }, variant);
}

const PanelSamples kSamples{
    Sample<PanelPreload>([] { return PanelPreloadData{}; }, {}, UILevel::Panel),
    Opening(PanelGame::NAME, {}, OpenLevel),
    Opening(PanelGame::NAME, "task", OpenLevelWithTask),
    Opening(PanelHome::NAME, {}, [] { OpenHome(BackHomeWay::Default); }),
    Opening(PanelHome::NAME, "race", OpenRaceIntroduction),
    Sample<PanelPopNoMoreMove>(),
    Offer(PanelPopProp::Type::NoMoveMove, {}),
    Offer(PanelPopProp::Type::Hint, "hint"),
    Offer(PanelPopProp::Type::Shuffle, "shuffle"),
};

}  // namespace

}  // namespace lantern
