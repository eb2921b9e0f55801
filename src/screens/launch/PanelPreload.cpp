/*
 * Takes the player from the logo to a level or the home screen, one step starting the next. A
 * delayed update check leads to the tracking step, directly or through the prompt's callback, and
 * that step announces itself on the bus. The event starts the leaving clip and a timer, and the
 * timer enters the game. OnOpen therefore has to listen before the check can run, and `_entering`
 * lets a single event through.
 */
#include "screens/launch/PanelPreload.h"

#include <utility>

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Application.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Timer.h"
#include "engine/resources/Resources.h"
#include "events/league/TrophyManager.h"
#include "events/race/HustleManager.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/PlatformUtil.h"
#include "services/remote/FirebaseService.h"
#include "ui/dialog/PanelPopCommon.h"

namespace lantern {

LANTERN_COMPONENT(PanelPreload);

namespace {

constexpr double kUpdateCheckDelay = 0.5;
constexpr double kEnterDelay = 1;
constexpr const char* kLeavingClip = "Ani_Preload_Leave";

PanelPopCommonData UpdatePrompt(const FirebaseService::FirebaseUpdateInfo& update) {
    PanelPopCommonData prompt;
    prompt.TitleTextData = TextData::Of(GLanguageKey::common_upgrade);
    // This text arrives with the update info and not through a language key, unlike the title and
    // the button.
    prompt.ContentTextData = TextData::FromOutside(update.UpdateText);
    prompt.ContentSprite = Resources::LoadSprite("atlas_common/img_arrows");
    prompt.HaveClose = update.CanClose;
    prompt.BtnTopConfig = BtnConfig{.BtnTextData = TextData::Of(GLanguageKey::common_upgrade)};
    // The callback only opens the store page and does not itself close the prompt.
    prompt.BtnTopCallback = [](PanelPopCommon&) { Application::Instance().OpenURL(GameConfig::URL_Store()); };
    return prompt;
}

/// No platform that the game runs on makes the player answer first.
void CheckTracking() {
    PlatformUtil::GetIDFAStatus();
    Bus::Send(GEvent_IDFA_End{});
}

void AskForNotificationsOnce() {
    // Both conditions must hold: LaunchTime() is exactly 1 and the permission is still missing.
    if (StatusUtil::LaunchTime() == 1 && !PlatformUtil::HaveNotificatoinPermission()) {
        PlatformUtil::RequestNotificationPermission();
    }
}

}  // namespace

void PanelPreload::CheckLayout() const {
    Panel::CheckLayout();
    // The clip is looked up by name when the launch leaves, so its presence is checked along with
    // the layout.
    Animation->RequireClip(kLeavingClip);
}

void PanelPreload::OnOpen() {
    _entering = false;
    Listen<GEvent_IDFA_End>(&PanelPreload::OnTrackingKnown);
    After(this, kUpdateCheckDelay, [this] { CheckUpdate(); });
}

/// An update that may not be put off holds the launch for good.
void PanelPreload::CheckUpdate() {
    if (const auto update = FirebaseService::Instance().UpdateCheck()) {
        Controller()->PushPanel<PanelPopCommon>(UpdatePrompt(*update), {this, [] { CheckTracking(); }});
    } else {
        CheckTracking();
    }
}

void PanelPreload::OnTrackingKnown() {
    // exchange returns the old value: the first event sees false and goes on, a second sees true
    // and stops. Without it, two timers would each enter the game.
    if (std::exchange(_entering, true)) return;
    AskForNotificationsOnce();
    Animation->Play(kLeavingClip);
    // The wait is a timer and does not follow the clip's end, so a change to the clip's length
    // needs a look at kEnterDelay too.
    After(this, kEnterDelay, [this] { EnterGame(); });
    AnalyticService::Instance().InitAdjust();
}

void PanelPreload::EnterGame() {
    LaunchManager::Instance().IsInited = true;
    if (HustleManager::Instance().GetHustleState() == HustleState::NotOpen && !StatusUtil::IsTutorialHustle()) {
        // Set before home opens, so that a later pass through here takes the level branch.
        StatusUtil::SetIsTutorialHustle(true);
        EnterHome(BackHomeWay::TutorialHustle);
    } else {
        EnterLevel();
    }
    // Reached on every route, even while EnterHomeAfterNotice is still waiting, because EnterLevel
    // does not await it.
    AdManager::Instance().ShowBanner();
    SoundUtil::PlayMusic(GSoundKey::Eff_game_bg);
    TrophyManager::Instance().CheckTrophyRace();
}

void PanelPreload::EnterLevel() {
    LevelManager& levels = LevelManager::Instance();
    const bool started = StatusUtil::IsCompleteTutorial() ? levels.StartLevel<ClassicLevelData>(/*autoStart=*/true)
                                                          : levels.StartLevel<TutorialLevelData>(/*autoStart=*/true);
    if (started) {
        CloseSelf(/*animation=*/false);
    } else {
        EnterHomeAfterNotice();
    }
}

/// Closing the no-level notice must not leave the player in front of an empty screen.
Task PanelPreload::EnterHomeAfterNotice() {
    // Being the top panel again means that whatever covered this one has closed. Only then may
    // home open.
    co_await WaitUntil([this] { return Controller()->GetTopPanel() == this; });
    EnterHome(BackHomeWay::Preload);
}

void PanelPreload::EnterHome(BackHomeWay way) {
    // The panel closes from the callback and not right away. It may be gone by then, hence the Ref
    // and the test.
    GameManager::Instance().PushPanelHome(way, /*checkPop=*/true, [self = Ref(this)] {
        if (self) self->CloseSelf(/*animation=*/false);
    });
}

}  // namespace lantern
