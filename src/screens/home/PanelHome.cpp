/*
 * Runs the home screen between two zooms. OnOpen wires and fills it and plays the arriving clip,
 * whose event leads to OnArrived: input returns, the caller's callback runs, and the pop-ups, the
 * race tutorial and the idle clip follow. Leave stores an action and plays the leaving clip, whose
 * event leads to OnLeft, which runs the action and closes the screen. The _zooming flag spans both
 * zooms and holds back the wired buttons, the back key and PushPanel.
 */
#include "screens/home/PanelHome.h"

#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Application.h"
#include "engine/motion/Animation.h"
#include "events/collection/EventCollectionManger.h"
#include "events/race/HustleManager.h"
#include "screens/QuitQuestion.h"
#include "screens/hud/PanelGame.h"
#include "screens/settings/PanelPopSetting.h"
#include "screens/themes/PanelPopTheme.h"

namespace lantern {

LANTERN_COMPONENT(PanelHome);

namespace {

// The clips are named after what happens to the screen below: it ends as home arrives, and opens as home leaves.
constexpr const char* kArrivingClip = "Ani_Home_EndUI";
constexpr const char* kArrivedEvent = "OnEndUIAniCallback";
constexpr const char* kOpenSoundEvent = "OnPlayOpenSound";
constexpr const char* kLeavingClip = "Ani_Home_OpenUI";
constexpr const char* kLeftEvent = "OnOpenUIAniCallback";
constexpr const char* kIdleClip = "Ani_Home_DefaultUI";

/// The screen that the background's effects are laid out for.
constexpr Vec2 kEffectSize{1080, 2160};

}  // namespace

// Both zooms end only through an event in their clip. If the arriving clip lacked its event,
// _zooming would stay set and the screen would take no input, so the clips and events are required
// by name here.
void PanelHome::CheckLayout() const {
    Panel::CheckLayout();
    Animation->RequireClip(kArrivingClip, {kArrivedEvent, kOpenSoundEvent});
    Animation->RequireClip(kLeavingClip, {kLeftEvent});
    Animation->RequireClip(kIdleClip);
}

void PanelHome::OnOpen() {
    WireEvents();
    InitUI();
    Zoom(GSoundKey::Eff_zoom_out, kArrivingClip);
}

void PanelHome::WireWhileIdle(Button* button, void (PanelHome::*handler)()) {
    // The flag is read at each click, not when the button is wired.
    Wire(button, [this, handler] {
        if (!_zooming) (this->*handler)();
    });
}

void PanelHome::WireEvents() {
    WireWhileIdle(BtnPlay, &PanelHome::OnPlayClick);
    WireWhileIdle(BtnSetting, &PanelHome::OnBtnSettingClick);
    WireWhileIdle(BtnTheme, &PanelHome::OnThemeClick);
    WireWhileIdle(BtnTrophyBg, &PanelHome::OnTrophyClick);
    RegisterAnimation(kArrivedEvent, [this] { OnArrived(); });
    RegisterAnimation(kLeftEvent, [this] { OnLeft(); });
    RegisterAnimation(kOpenSoundEvent, [] { SoundUtil::PlaySound(GSoundKey::Eff_home_open); });
}

void PanelHome::InitUI() {
    // Shows the level to play next: with 11 levels complete, the button says 12.
    TextLevel->LocalizationText(GLanguageKey::home_btn_level, StatusUtil::LevelComplete() + 1);
    const Vec2 cover = UIKit::Root().GetSize() / kEffectSize;
    // The larger ratio makes the effect cover the screen in both directions. A root of 1620 by
    // 2160 gives 1.5 and 1; a scale of 1.5 fills the width and overshoots the height, where 1
    // would leave the sides bare.
    Effect->SetScale(std::max(cover.x, cover.y));
    InitRaceButton();
    InitEventButton();
}

void PanelHome::OnPlayClick() {
    if (!LevelManager::Instance().StartLevel<ClassicLevelData>(/*autoStart=*/false)) return;
    // The game panel counts as already lying below, so nothing is pushed, and the start animation
    // waits until the zoom has revealed the board.
    PushPanel<PanelGame>({}, [] { GameManager::Instance().PlayStartGameAni(); }, /*ignore=*/true);
}

void PanelHome::OnBtnSettingClick() {
    Controller()->PushPanel<PanelPopSetting>({.FromGame = false});
}

void PanelHome::OnThemeClick() {
    Controller()->PushPanel<PanelPopTheme>();
}

void PanelHome::OnBtnEscapeClick() {
    // The back key does not pass through WireWhileIdle, so it needs its own test.
    if (_zooming) return;
    Controller()->PushPanel<PanelPopCommon>(QuitQuestion([](PanelPopCommon&) { Application::Instance().Quit(); }));
}

// Blocks input for the length of the clip. Only OnArrived gives it back; after the leaving clip
// the screen closes instead.
void PanelHome::Zoom(const char* sound, const char* clip) {
    _zooming = true;
    SetPointEnable(false);
    SoundUtil::PlaySound(sound);
    Animation->Play(clip);
}

void PanelHome::OnArrived() {
    _zooming = false;
    SetPointEnable(true);
    // The callback is taken out of the data before it runs, so it cannot run a second time.
    if (const Action onOpened = std::exchange(mData().OnOpenCallback, {})) onOpened();
    if (StatusUtil::HustleOn()) HustleManager::Instance().RefreshHustle(/*playerComplete=*/false);
    InitPopAsync();
    CheckTutorialTrophy();
    Animation->Play(kIdleClip);
}

// Offers the race first and looks for a new event only after that, so the two do not compete for
// the screen. On the TutorialHustle way both are skipped, because the race tutorial is shown then.
Task PanelHome::InitPopAsync() {
    if (!mData().CheckPop || mData().Way == BackHomeWay::TutorialHustle) co_return;
    co_await OfferRace();
    co_await EventCollectionManger::Instance().CheckNewEventAsync(Controller());
}

void PanelHome::Leave(Action onComplete) {
    _onOpenComplete = std::move(onComplete);
    Zoom(GSoundKey::Eff_zoom_in, kLeavingClip);
}

void PanelHome::OnLeft() {
    // Whatever becomes of the next screen, this one is invisible by now and must not stay in its way.
    if (_onOpenComplete) Guarded(std::exchange(_onOpenComplete, {}));
    CloseSelf(/*animation=*/false);
    AdManager::Instance().ShowBanner();
}

}  // namespace lantern
