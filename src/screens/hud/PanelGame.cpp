/*
 * Opens the play screen, puts levels into it and takes the player out of it. OnOpen wires the
 * buttons and bus messages before the first fill, and InitLevel stores a level and passes it to
 * GameManager. When the message that the game is ready arrives, the match count and banner are
 * refreshed and a race tip or event check follows. Quitting runs from the back key through a
 * dialog to QuitToHome.
 */
#include "screens/hud/PanelGame.h"

#include <utility>

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "core/config/TestManager.h"
#include "core/pools/PoolManager.h"
#include "engine/motion/Timer.h"
#include "events/collection/EventCollectionManger.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopRaceTip.h"
#include "screens/QuitQuestion.h"
#include "screens/developer/PanelPopCheat.h"
#include "screens/home/PanelHome.h"
#include "screens/settings/PanelPopSetting.h"
#include "screens/themes/PanelPopTheme.h"

// The screen's life, its ways out and its developer buttons. The files beside this one hold the rest, by job.

namespace lantern {

LANTERN_COMPONENT(PanelGame);

namespace {
constexpr double kCompleteButtonRest = 1;
}

void PanelGame::OnOpen() {
    WireEvents();
    InitUI();
}

void PanelGame::WireEvents() {
    Wire(BtnSetting, &PanelGame::OnBtnSettingClick);
    Wire(BtnShuffle, &PanelGame::OnShuffleClick);
    Wire(BtnHint, &PanelGame::OnHintClick);
    Wire(BtnUndo, &PanelGame::OnUndoClick);
    Wire(BtnComplete, &PanelGame::OnBtnCompleteClick);
    Wire(BtnCheat, [this] { Controller()->PushPanel<PanelPopCheat>(UILevel::PopUI, /*animation=*/false); });

    Listen<GEvent_Theme_Change_Current>(&PanelGame::OnThemeChange);
    Listen<GEvent_Game_Init_Complete>(&PanelGame::OnGameInitComplete);
    Listen<GEvent_Item_Info_Update>(&PanelGame::OnItemInfoUpdate);
    Listen<GEvent_Refresh_Match>(&PanelGame::OnRefreshMatch);
    Listen<GEvent_Refresh_Combo_Score>(&PanelGame::OnRefreshComboScore);
}

void PanelGame::InitUI() {
    _canClick = true;
    ShowTaskBar(false);
    PickBackground();
    OnItemInfoUpdate();
    // The opening score appears at once, without the counting animation.
    OnRefreshComboScore({.UseAni = false});
    EventCollectionManger::Instance().RefreshEventTimer();
}

// The developer buttons are decided at each focus and not once at opening, so a flag changed in
// the meantime takes effect on return.
void PanelGame::OnGetFocus() {
    const bool developer = !TestManager::Instance().product;
    BtnComplete->Object().SetActive(developer);
    BtnCheat->Object().SetActive(developer);
}

void PanelGame::OnClose() {
    GameHud::OnClose();
    PoolManager::Instance().ReturnAllObjectToPool();
}

void PanelGame::InitLevel(std::shared_ptr<LevelData> levelData, bool autoStart) {
    // The panel keeps its own share of the level, because the argument is moved into InitGame
    // below. Nothing may read levelData after that move.
    mData().LevelData = levelData;
    PickBackground();
    GameManager::Instance().InitGame(std::move(levelData), autoStart);
}

void PanelGame::OnGameInitComplete() {
    OnRefreshMatch();
    AdManager::Instance().ShowBanner();
    // At most one of the two starts: when the race tip has been pushed, the event check is left
    // out for this level.
    if (!CheckRaceTip()) EventCollectionManger::Instance().CheckEvenStateAsync(Controller());
}

bool PanelGame::CheckRaceTip() {
    if (!HustleManager::Instance().IsRaceTipDue()) return false;
    // Goes to the top controller, which need not be the one this panel belongs to.
    UIController::TopController().PushPanel<PanelPopRaceTip>(UILevel::PopUI, /*animation=*/false);
    return true;
}

void PanelGame::OnRefreshMatch() {
    TxtMatch->LocalizationText(GLanguageKey::game_matches, GameManager::Instance().GetMatchCount());
}

void PanelGame::OnBtnSettingClick() {
    // Ends a drag in progress, so that no tile is still being held under the pop-up.
    GameManager::Instance().CancelDrag();
    Controller()->PushPanel<PanelPopSetting>({.FromGame = true});
}

// The back key does nothing while the tutorial mask is showing, or while a home panel exists, as
// it does during home's zoom over this screen.
void PanelGame::OnBtnEscapeClick() {
    const bool inLesson = ImgForceTutorialMask->Object().ActiveInHierarchy();
    const bool underHomeZoom = UIKit::GetPanel<PanelHome>() != nullptr;
    if (!inLesson && !underHomeZoom) ShowQuitPop();
}

void PanelGame::ShowQuitPop() {
    GameManager::Instance().CancelSelectAndDrag();
    // The dialog's answer comes later, and the panel may be gone by then; the reference is tested
    // before it is used.
    Controller()->PushPanel<PanelPopCommon>(QuitQuestion([self = Ref(this)](PanelPopCommon& dialog) {
        dialog.CloseSelf(/*animation=*/false);
        if (self) self->QuitToHome();
    }));
}

void PanelGame::QuitToHome() {
    // The game ends while the panel is still open, since closing it returns the pooled objects
    // through OnClose. Home is created last, on the pop-up layer.
    GameManager::Instance().ExitGame();
    CloseSelf(/*animation=*/false);
    UIController::CreateControllerAndShowPanel<PanelHome>(UIController::ControllerName::Main, UILevel::PopUI,
                                                          /*animation=*/false);
}

void PanelGame::OnBtnCompleteClick() {
    // Reads the flag and clears it in one step. The first click gets true and completes the level;
    // clicks in the next second get false and return, until the timer sets the flag again.
    if (!std::exchange(_canClick, false)) return;
    After(this, kCompleteButtonRest, [this] { _canClick = true; });
    GameManager::Instance().CompleteGame();
}

void PanelGame::OnBtnRestartClick() {
    GameManager::Instance().RestartGame();
}

void PanelGame::OnBtnThemeClick() {
    Controller()->PushPanel<PanelPopTheme>();
}

void PanelGame::OnAutoMatchClick() {
    GameManager::Instance().AutoMatch();
    OnRefreshMatch();
}

}  // namespace lantern
