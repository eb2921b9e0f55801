/*
 * Leads from a panel to the home screen, the race tutorial or the current level, and logs the
 * click on next. `TryRaceTutorial` goes through `GoHome` and tells by its result whether it has
 * taken over.
 */
#include "events/Exits.h"

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "core/status/StatusUtil.h"
#include "events/race/HustleManager.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {

void Exits::GoHome(UIPanel& from, BackHomeWay way, Action onCovered) {
    // The callback may outlive the panel, so it holds a `Ref` and tests it before use. `onCovered`
    // runs last, once the HUD and the panel have been told to close.
    GameManager::Instance().PushPanelHome(way, /*checkPop=*/true, [from = Ref(from), onCovered = std::move(onCovered)] {
        if (GameHud* hud = GameManager::FindHud()) hud->CloseSelf(/*animation=*/false);
        if (from) from->CloseSelf(/*animation=*/false);
        if (onCovered) onCovered();
    });
}

bool Exits::TryRaceTutorial(UIPanel& from) {
    if (HustleManager::Instance().GetHustleState() != HustleState::NotOpen || StatusUtil::IsTutorialHustle()) {
        return false;
    }
    // Marked before leaving, so a further call returns false.
    StatusUtil::SetIsTutorialHustle(true);
    GoHome(from, BackHomeWay::TutorialHustle);
    return true;
}

bool Exits::StartCurrentLevel() {
    GameManager::Instance().ExitGame();
    return LevelManager::Instance().StartLevel<ClassicLevelData>(/*autoStart=*/true);
}

void Exits::LogNextClicked() {
    AnalyticService::Instance().LogEvent(GAnalyticKey::stage_end_next_cli, GAnalyticKey::ParamLv,
                                         StatusUtil::CurrentClassicLevelIndex(), GAnalyticKey::ParamMode,
                                         GAnalyticKey::ParamClassic);
}

}  // namespace lantern
