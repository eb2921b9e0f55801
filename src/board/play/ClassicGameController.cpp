/*
 * Adds to the common game what the classic mode needs: magic tiles among the values, the head of
 * the screen, the reports of a won or lost game, and a lesson on the magic tile that is given
 * once. The lesson shows a mask over the board and lifts the chosen tiles above it by their
 * sorting order. StopForceTutorial undoes both, working from the tiles that GetForceTutorialTile
 * has collected.
 */
#include "board/play/ClassicGameController.h"

#include <algorithm>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/items/MagicManager.h"
#include "board/rules/DrawOrder.h"
#include "board/rules/MagicGroups.h"
#include "board/tiles/CellTile.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

constexpr float TUTORIAL_FADE_ANI_TIME = 0.3f;
constexpr double kTopGroupFadeSeconds = 1.5;
constexpr double kLiftDelay = 0.5;
/// As dark as the mask, so that a lifted tile seems to come up through it.
constexpr float kLiftedTileDimming = 183.0f / 255;

}  // namespace

void ClassicGameController::CompleteGame() {
    // The cast is not checked at run time; it relies on this controller being given the level data
    // of its own mode.
    GameManager::Instance().CompleteGame(static_cast<const ClassicLevelData&>(*_levelData));
}

void ClassicGameController::LossGame() {
    GameManager::Instance().LossGame(static_cast<const ClassicLevelData&>(*_levelData));
}

void ClassicGameController::InitSpecialGame() {
    std::vector<int> values;
    for (const auto& record : _levelData->TileDatas) values.push_back(record->Value);
    values = WithMagicTiles(values, _levelData->Index, Draw);
    // Values go back by position, so WithMagicTiles must not return more of them than there are
    // records.
    for (std::size_t i = 0; i < values.size(); ++i) _levelData->TileDatas[i]->Value = values[i];
}

void ClassicGameController::InitGameUI() {
    GameController::InitGameUI();
    GameHud& hud = *_panelGame;
    hud.RTHeaderBg->SetActive(true);
    hud.RTBoardBottom->SetActive(true);
    // The index counts from 0 and the player from 1: index 3 is shown as 4.
    hud.TextLevel->LocalizationText(GLanguageKey::home_btn_level2, _levelData->Index + 1);
    // A fade left over from an earlier game would otherwise go on changing the same group
    // alongside the new one.
    Tween::KillAll(hud.TopGroup);
    Tween::Fade(hud.TopGroup, 1, kTopGroupFadeSeconds).From(0);
    hud.OnRefreshMatch();
    CheckForceTutorial();
    MagicManager::Instance().ResetMagicCount();
}

void ClassicGameController::CheckForceTutorial() {
    // Tested before the first-entry flag, so that other levels do not use the lesson up. The flag
    // is then cleared before the lesson begins, so one that is broken off does not come back.
    if (_levelData->Index != GameConfig::MagicTileStartLevelIndex) return;
    if (!StatusUtil::IsFirstEnterClassicFourthLevel()) return;
    StatusUtil::SetIsFirstEnterClassicFourthLevel(false);
    ShowForceTutorial({static_cast<int>(GEnum::TileValue::Magic)});
    Tween::Fade(_panelGame->ImgForceTutorial, 1, TUTORIAL_FADE_ANI_TIME).From(0);
    _panelGame->TxtForceTutorial->LocalizationText(GLanguageKey::tutorial_magic_level);
}

// The scope is taken by value because a coroutine can outlive the call, and a reference to the
// caller's temporary list would then dangle.
Task ClassicGameController::ShowForceTutorial(std::vector<int> tutorialScope) {
    _isTutorial = true;
    GetForceTutorialTile(tutorialScope);
    // Only a match ends the lesson, so without a pair the player would be shut in.
    if (_forceTutorialTiles.size() < 2) co_return;
    SetForceTutorialShown(true);
    co_await Delay(kLiftDelay);
    // Each tile gets an order of its own above the mask: with the mask at 100, the first tile
    // takes 101 and the second 102.
    int order = Canvas::OrderOf(_panelGame->ImgForceTutorialMask->Object());
    // If the lesson was stopped during the delay, the list is empty by now and nothing is lifted.
    for (const TileRef& tile : _forceTutorialTiles) {
        tile->SetSortingOrder(++order);
        tile->DoFadeMask(0, TUTORIAL_FADE_ANI_TIME, kLiftedTileDimming);
    }
}

void ClassicGameController::GetForceTutorialTile(const std::vector<int>& tutorialScope) {
    ResetForceTutorialTile();
    // The order of CustomSort carries over to the list, and so decides which lifted tile is drawn
    // over which.
    for (const TilePos pos : CustomSort(_dicTileDatas.Positions())) {
        const TileRef& tile = *_dicTileDatas.Find(pos);
        const bool inScope = std::ranges::count(tutorialScope, tile->GetTileValue()) > 0;
        if (inScope && tile->GetClickMaskState()) _forceTutorialTiles.push_back(tile);
    }
}

void ClassicGameController::StopForceTutorial() {
    SetForceTutorialShown(false);
    _isTutorial = false;
    ResetForceTutorialTile();
}

void ClassicGameController::ResetForceTutorialTile() {
    // The member is emptied before the loop starts, so the tiles are reset from a list that
    // nothing else holds. Entries whose tile is gone are skipped.
    for (const TileRef& tile : std::exchange(_forceTutorialTiles, {})) {
        if (tile) tile->SetSortingOrder(std::nullopt);
    }
}

void ClassicGameController::SetForceTutorialShown(bool shown) {
    // Without a panel there is nothing to switch, and StopForceTutorial can still go on to reset
    // its tiles.
    if (!_panelGame) return;
    _panelGame->ImgForceTutorialMask->Object().SetActive(shown);
    _panelGame->ImgForceTutorial->Object().SetActive(shown);
}

}  // namespace lantern
