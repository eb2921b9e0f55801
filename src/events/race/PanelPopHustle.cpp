/*
 * Shows the race board and decides where the player goes from it. Opening blocks input, takes one
 * snapshot of the ranking and scrolls to the player's row; `AniComplete` then either frees the
 * buttons or, for a decided race, leads through the result to the home screen. `Update` keeps
 * refreshing the race and the time text, but the rows stay as they were. `_mayLeave` lets just one
 * exit through.
 */
#include "events/race/PanelPopHustle.h"

#include <utility>

#include "core/GEvents.h"
#include "core/sound/SoundUtil.h"
#include "engine/motion/Timer.h"
#include "events/Exits.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopRaceComplete.h"
#include "events/race/PanelPopRaceIntroduction.h"
#include "events/ranking/RankingScreen.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopHustle);

namespace {
constexpr const char* kOpenClip = "Hustle_OpenRace";
constexpr const char* kEndClip = "Hustle_EndRace";
}  // namespace

void PanelPopHustle::OnOpen() {
    _mayLeave = false;
    SetPointEnable(false);
    WireUp();
    BtnBack->Object().SetActive(!mData().hideBtnBack);
    // Comes before the next two steps, because it lets the opponents catch up and may thereby
    // decide the race; `_trophyEnd` and the rows then describe the same moment.
    RefreshTime();
    _trophyEnd = HustleManager::Instance().ActivityEnded();
    List->Present(HustleManager::Instance().GetHustleData());
    List->ScrollTo({.index = 0});
    After(this, mData().formHome ? 0 : Animation->Play(kOpenClip), [this] { AniComplete(); });
    SoundUtil::PlaySound(GSoundKey::Eff_Rank_Open);
}

void PanelPopHustle::WireUp() {
    Listen<GEvent_HustleAni_Play>([this] { Animation->Play(kOpenClip); });
    RegisterAnimation("AniPreparation", [this] { List->HideTopRows(); });
    RegisterAnimation("AniStart", [this] { List->FadeInTopRows(); });
    Wire(BtnBack, &PanelPopHustle::OnBtnBackClick);
    Wire(BtnContinue, &PanelPopHustle::OnBtnContinueClick);
    Wire(BtnIntroduction, [this] {
        if (_mayLeave) Controller()->PushPanel<PanelPopRaceIntroduction>();
    });
}

void PanelPopHustle::Update() {
    if (!IsClosing()) RefreshTime();
}

void PanelPopHustle::RefreshTime() {
    HustleManager& race = HustleManager::Instance();
    race.RefreshHustle(/*playerComplete=*/false);
    RankingScreen::ShowTimeLeft(*TextTime, race.TimeLeft(), race.ActivityEnded());
}

void PanelPopHustle::AniComplete() {
    // The place is looked up in the rows on show, not in a fresh ranking, so the index fits the
    // list even if opponents have moved since.
    const ScrollTarget player{.index = PlayerRow(List->Items()).RankIndex, .viewportOffset = 0.5f, .itemPivot = 0.5f};
    List->SmoothScrollTo(player, 1, this, [this] {
        if (_trophyEnd) {
            ShowResult();
        } else {
            _mayLeave = true;
            SetPointEnable(true);
        }
    });
}

Task PanelPopHustle::ShowResult() {
    co_await Delay(2);
    co_await PanelPopRaceComplete::Push(HustleManager::Instance().GetPlayerData().RankIndex);
    // The result gives input back as it ends, so it is blocked again for the short wait before
    // leaving.
    SetPointEnable(false);
    co_await Delay(0.1);
    GoHome();
}

Task PanelPopHustle::OnBtnContinueClick() {
    // Taking the flag here turns away a second tap, and Back as well, while the closing clip
    // plays.
    if (!std::exchange(_mayLeave, false)) co_return;
    SetPointEnable(false);
    co_await Delay(Animation->Play(kEndClip));
    AniEndComplete();
}

void PanelPopHustle::AniEndComplete() {
    // Released first, because the level blocks input while it is dealt.
    SetPointEnable(true);
    Controller()->DeletePanel("PanelHome");
    if (!Exits::StartCurrentLevel()) return GoHome();
    CloseSelf(false);
}

void PanelPopHustle::OnBtnBackClick() {
    if (!std::exchange(_mayLeave, false)) return;
    if (!mData().normalClose) return GoHome();
    CloseSelf(/*animation=*/false);
    if (mData().closeCb) mData().closeCb();
}

void PanelPopHustle::GoHome() {
    Exits::GoHome(*this, BackHomeWay::Hustle, mData().closeCb);
}

void PanelPopHustle::CheckLayout() const {
    UIPanel::CheckLayout();
    // These events drive the handlers registered in `WireUp`, which hide the top rows and then
    // fade them in; the names must match.
    Animation->RequireClip(kOpenClip, {"AniPreparation", "AniStart"});
    Animation->RequireClip(kEndClip);
}

}  // namespace lantern
