// The medal show, which turns the grade into points for a ranking and hands over to it.

#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/motion/Timer.h"
#include "engine/scene/Canvas.h"
#include "events/league/PanelPopTrophyComplete.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustleComplete.h"
#include "events/ranking/RankingScreen.h"
#include "events/rewards/PanelPopComplete.h"

namespace lantern {

LANTERN_COMPONENT(AniMedalActive);

namespace {

constexpr double kPauseBeforeMedal = 0.6;
constexpr double kMedalChimeAt = 0.55;

// Gives the graphics under the effect one common order, so the effect moves between layers as a
// whole.
void DrawAt(const SceneObject& effect, int order) {
    for (Graphic* graphic : effect.GetComponentsInChildren<Graphic>()) graphic->sortingOrder = order;
}

}  // namespace

Task PanelPopComplete::RunRaceStep() {
    HustleManager::Instance().RefreshHustle(/*playerComplete=*/true);
    // PlayOpening has just freed the input. It is blocked again here because this path has no Next
    // and goes on by itself.
    SetPointEnable(false);
    co_await Delay(kPauseBeforeMedal);
    // The coroutine ends here. The clip's events carry on from this point, through AniMedalActive
    // to OnMedalActive and then OnAniComplete.
    ShowHustleAni();
}

void PanelPopComplete::ShowHustleAni() {
    ShowMedal(HustleManager::PointsFor(_grade));
}

void PanelPopComplete::ShowTrophyAni() {
    const auto trophies = GameConfig::TrophyGradeReward.find(_grade);
    // A grade that is not in the table is worth 0 trophies, and the medal is still shown, with
    // "x0".
    ShowMedal(trophies == GameConfig::TrophyGradeReward.end() ? 0 : trophies->second);
}

// Keeps two tallies, one for A and B and one for S and S+. Other grades change neither.
void PanelPopComplete::CountTrophyGrade() const {
    if (_grade == ComboGrade::A || _grade == ComboGrade::B) {
        StatusUtil::SettrophyCompleteAorBCount(StatusUtil::trophyCompleteAorBCount() + 1);
    } else if (_grade == ComboGrade::S || _grade == ComboGrade::SPlus) {
        StatusUtil::SettrophyCompleteSorSplusCount(StatusUtil::trophyCompleteSorSplusCount() + 1);
    }
}

void PanelPopComplete::ShowMedal(int count) {
    RTBaseBoard->Play();
    GradeImg->SetEnabled(true);
    // Kept in a member because OnAniComplete, which runs much later, passes the same points to the
    // ranking.
    _propDatas = {{GEnum::Prop::Trophy, count}};
    RTPropMiniTrophy->Init(_propDatas.front());
    RTPropMiniTrophy->TextCount->SetText("x" + std::to_string(count));
    RTPropMiniTrophy->TextCount->Object().SetActive(true);
    After(this, kMedalChimeAt, [] { SoundUtil::PlaySound(GSoundKey::Eff_Token); });
}

void PanelPopComplete::PlayMedalPop(Action onComplete) {
    RTPropMiniTrophy->Show();
    RankingScreen::PopMedal(RTPropMiniTrophy->Object(), *TrophyEfx).OwnedBy(this).OnComplete(std::move(onComplete));
}

void PanelPopComplete::OnMedalActive() {
    // The medal's layers stack up from the veil: with the veil at 10, the trophy effect gets 11,
    // the token effect 12, the medal's own effect 13 and the medal itself 14.
    const int veil = Canvas::OrderOf(GradeImg->Object());
    DrawAt(*TrophyEfx, veil + 1);
    DrawAt(*FX_Ranktoken, veil + 2);
    DrawAt(RTPropMiniTrophy->fx->Object(), veil + 3);
    // The veil's order is captured by value, so the medal lands above the effects placed now even
    // if the veil's order changes before the next frame.
    OnNextFrame(this, [this, veil] { UIKit::SetSortingOrder(RTPropMiniTrophy->Object(), veil + 4); });
}

void PanelPopComplete::OnAniComplete() {
    // The event test stands first, so a show played for neither event does not use up the single
    // leave that BeginLeaving grants.
    if (!(openTrophy || _openHustle) || !BeginLeaving()) return;
    UIController& stack = UIController::TopController();
    const RankClimbData win{.PropDataArray = _propDatas, .OnNextClickCallback = mData().OnNextClickCallback};
    // The league takes precedence when both are on, so one result panel is pushed, not two.
    if (openTrophy) {
        stack.PushPanel<PanelPopTrophyComplete>(win);
    } else {
        stack.PushPanel<PanelPopHustleComplete>(win);
    }
    CloseSelf(/*animation=*/false);
}

bool AniMedalActive::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name == "MedalActive") {
        panel->OnMedalActive();
    } else if (name == "AniComplete") {
        panel->OnAniComplete();
    } else {
        // Tells the caller that the event was not handled here.
        return false;
    }
    return true;
}

}  // namespace lantern
