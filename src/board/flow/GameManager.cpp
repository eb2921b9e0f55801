/*
 * Takes a level from its deal to its win or loss, and on to the next. InitGame picks a controller
 * by the type of the level data; the outcome comes back through CompleteGame or LossGame, which
 * open the pop-ups through seams. Pauses and pop-ups outlast the call that starts them, so their
 * callbacks are bound to the present deal. The controller stays in place after ExitGame until the
 * next InitGame replaces it, so IsDealt, not the pointer, tells whether a level is in play.
 */
#include "board/flow/GameManager.h"

#include "ads/AdManager.h"
#include "board/flow/GameHud.h"
#include "board/flow/LevelHooks.h"
#include "board/flow/LevelManager.h"
#include "board/flow/LevelReport.h"
#include "board/items/MagicManager.h"
#include "board/play/ClassicGameController.h"
#include "board/play/HiddenGameController.h"
#include "board/play/TutorialGameController.h"
#include "board/scoring/ComboManager.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/util/Util.h"
#include "engine/host/Clock.h"
#include "services/remote/FirebaseService.h"
#include "services/remote/GFirebaseKey.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

constexpr float kWinPauseSeconds = 0.5f;
constexpr float kLossPauseSeconds = 1.5f;
constexpr float kWinMusicVolume = 0.1f;
constexpr float kWinMusicFadeSeconds = 0.3f;

/// Only at the head of the ladder, so that a replayed level does not ask again.
bool IsRatingDue() {
    const int level = StatusUtil::CurrentClassicLevelIndex();
    if (level != StatusUtil::HighestClassicLevelIndex()) return false;
    const std::string levels = FirebaseService::Instance().GetStringRemoteConfig(GFirebaseKey::rate_pop_level);
    // The commas at both ends make only whole numbers match. With a setting of 5,12 the text
    // searched is ,5,12, so level 12 is found as ,12, while level 1 is not. A space inside the
    // list would prevent a match.
    return fmt::format(",{},", levels).find(fmt::format(",{},", level)) != std::string::npos;
}

}  // namespace

// Defined here, where GameController is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Gives the first open panel that derives from GameHud, or null when there is none.
GameHud* GameManager::FindHud() {
    for (UIPanel* panel : UIKit::GetOpenPanels()) {
        if (auto* hud = dynamic_cast<GameHud*>(panel)) return hud;
    }
    return nullptr;
}

// A game screen must be open already and levelData must not be null, since both are dereferenced.
void GameManager::InitGame(std::shared_ptr<LevelData> levelData, bool autoStart) {
    if (_gameController) {
        // A level can be started over one that is still in play.
        if (_gameController->IsDealt()) ExitGame();
        Util::CleanRAM();
    }
    _panelGame = FindHud();
    // Cleared for each level, so that GameDuration gives 0 until this one is won.
    _gameDuration = 0;
    _gameStartTime = Clock::Now();
    // The controller is chosen before the next line moves levelData away.
    _gameController = MakeController(*levelData);
    _gameController->InitGame(*_panelGame, std::move(levelData), autoStart);
    AdManager::Instance().ShouldShowConsentDialog(/*force=*/false);
    LaunchManager::Instance().TryGetDailyReward({}, /*ignoreLevel=*/true);
}

// Data that is neither tutorial nor hidden counts as classic. Only that branch records that a
// classic level has been entered, which makes IsTutorialLevel false, and announces an attempt;
// both happen before the board is dealt.
std::unique_ptr<GameController> GameManager::MakeController(const LevelData& levelData) {
    if (dynamic_cast<const TutorialLevelData*>(&levelData)) return std::make_unique<TutorialGameController>();
    if (dynamic_cast<const HiddenLevelData*>(&levelData)) return std::make_unique<HiddenGameController>();
    StatusUtil::SetIsEnterClassicLevel(true);
    LevelReport::Start();
    LevelHooks::Instance().AttemptStarted.Emit();
    return std::make_unique<ClassicGameController>();
}

// Keeps the controller and the start time, so the duration of a later win is counted from InitGame
// and includes the tries before it.
void GameManager::RestartGame() {
    if (!Board().IsDealt()) return;
    LevelHooks::Instance().AttemptStarted.Emit();
    LevelReport::Restart();
    Board().RestartGame();
}

void GameManager::ExitGame() {
    if (!_gameController) return;
    _gameController->ExitGame();
    // A pause that was going to release the input ends with the deal, so the input is given back
    // here.
    _gameController->ReleaseInput();
}

// A screen that closes late must not end a level that has since started on another one.
void GameManager::ExitGameOn(const GameHud& hud) {
    if (_panelGame.Get() == &hud) ExitGame();
}

bool GameManager::IsTutorialLevel() const {
    return !StatusUtil::IsEnterClassicLevel();
}

void GameManager::PushPanelHome(BackHomeWay backHomeWay, bool checkPop, Action onComplete) {
    if (auto* screens = Seam<LevelScreens>::Get()) screens->PushHome(backHomeWay, checkPop, std::move(onComplete));
}

void GameManager::CompleteGame() {
    if (Board().IsDealt()) Board().CompleteGame();
}

// T settles the mode at compile time: only a classic win is reported with its duration, and only
// classic and hidden wins go on to the celebration. The order of the hooks matters, as listeners
// of LevelWinning run before LevelManager records the win and those of LevelWon after it.
template <class T>
void GameManager::CompleteGame(const T& levelData) {
    // The win and all that it earns are saved together or not at all.
    const StatusBatch batch;
    LevelHooks::Instance().LevelWinning.Emit();
    LevelManager::Instance().LevelComplete(levelData);
    LevelHooks::Instance().LevelWon.Emit(MagicManager::Instance().MagicCount());
    _gameDuration = (Clock::Now() - _gameStartTime).TotalSeconds();
    if constexpr (std::is_same_v<T, ClassicLevelData>) LevelReport::Win(_gameDuration);
    // The tutorial moves on by itself.
    if constexpr (!std::is_same_v<T, TutorialLevelData>) {
        CelebrateWin([this] {
            ExitGame();
            LevelManager::Instance().StartLevel<T>(/*autoStart=*/true);
        });
    }
}

// The template's body is visible only in this source file, so a new type of level data needs its
// own line here, or linking fails.
template void GameManager::CompleteGame(const ClassicLevelData&);
template void GameManager::CompleteGame(const HiddenLevelData&);
template void GameManager::CompleteGame(const TutorialLevelData&);

void GameManager::CelebrateWin(Action startNextLevel) {
    // A negative setting turns this interstitial off; 0 and above let it be asked for.
    if (FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::ad_done_interval) >= 0) {
        AdManager::Instance().ShowInterstitial(InterstitialType::Normal, /*openAd=*/false);
    }
    // Bound to the deal before the pause begins. The next step is bound as well, so leaving the
    // level while the rating is open also keeps the completion pop-up from appearing.
    const Action next = WhileDealt(std::move(startNextLevel));
    Util::Delay(Board(), kWinPauseSeconds, [this, next] {
        Board().ReleaseInput();
        ShowAppRatePop(WhileDealt([this, next] { ShowComplete(next); }));
    });
}

// When no rating is due or no screen is plugged in, the callback runs at once, inside this call.
void GameManager::ShowAppRatePop(const Action& callback) {
    RateScreen* screen = Seam<RateScreen>::Get();
    if (!screen || !IsRatingDue()) return callback();
    screen->PushRate(callback);
}

void GameManager::ShowComplete(const Action& startNextLevel) {
    CompleteScreen* screen = Seam<CompleteScreen>::Get();
    if (!screen) return startNextLevel();
    SoundUtil::SetMusicVolume(kWinMusicVolume, kWinMusicFadeSeconds);
    screen->PushComplete(*_panelGame, ComboManager::Instance().GetComboGrade(), startNextLevel);
}

// Input stays blocked for the 1.5 seconds of the pause, then the sound plays and the first pop-up
// opens. Closing that one leads to OpenLossPanel, if the deal still stands.
void GameManager::BeginLoss() {
    LevelReport::Loss();
    Board().BlockInput();
    Util::Delay(Board(), kLossPauseSeconds, [this] {
        Board().ReleaseInput();
        SoundUtil::PlaySound(GSoundKey::Eff_Stage_Fail);
        LevelScreens* screens = Seam<LevelScreens>::Get();
        if (screens) screens->PushNoMoreMove(*_panelGame, WhileDealt([this] { OpenLossPanel(); }));
    });
}

void GameManager::OpenLossPanel() {
    LevelScreens* screens = Seam<LevelScreens>::Get();
    if (!screens) return;
    // An empty answer leaves the board as it is, false restarts the level, and true spends a
    // shuffle through the HUD. The owner is taken now because the answer may come after the level
    // has been left.
    screens->PushLossOffer(*_panelGame, [this, deal = Owner(Board())](std::optional<bool> shuffle) {
        if (!shuffle || !deal.Alive()) return;
        if (!*shuffle) return RestartGame();
        _panelGame->UseShuffle();
    });
}

// The deal is noted when the wrapper is made, not when it is called, so an action made during one
// level cannot run on the next. Needs a started level, as Board throws without one.
Action GameManager::WhileDealt(Action action) const {
    return [deal = Owner(Board()), action = std::move(action)] {
        if (deal.Alive()) action();
    };
}

}  // namespace lantern
