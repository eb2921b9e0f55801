/*
 * Guides a new player through a deal with a pooled banner and, on level index 0, a pooled hand.
 * Half a second after the board is ready, the state check points the hand at a tile of a hinted
 * pair; once a match is counted, it changes the banner's text and hides the hand. Completing the
 * level fades the banner out, reports the result, leaves the game and starts the next level a
 * second later.
 */
#include "board/play/TutorialGameController.h"

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "board/tiles/TutorialToast.h"
#include "core/config/GameConfig.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

constexpr double kGuidanceDelay = 0.5;
constexpr double kHandGlideSeconds = 0.25;
constexpr float kTextChangeSeconds = 0.2f;
constexpr float kToastFadeOutSeconds = 0.5f;
constexpr double kNextLevelDelay = 1;

}  // namespace

void TutorialGameController::InitGameUI() {
    GameController::InitGameUI();
    _panelGame->RTHeaderBg->SetActive(false);
    _panelGame->RTBoardBottom->SetActive(false);
    SceneObject& root = *_panelGame->RTTutorialRoot;
    // A failed borrow leaves the banner null, which its later users test for.
    if (SceneObject* banner = BorrowInto(ObjectPoolName::CELL_TUTORIAL_TOAST_POOL, root)) {
        _objTutorialToast = banner->GetComponent<TutorialToast>();
        _objTutorialToast->Show();
        _objTutorialToast->SetData(GLanguageKey::tutorial_step_two);
    }
    if (_levelData->Index == 0) _objTutorialHand = BorrowInto(ObjectPoolName::CELL_TUTORIAL_HAND_POOL, root);
    _matchCount = 0;
    _isChange = false;
}

void TutorialGameController::OnDealEnded() {
    if (_objTutorialToast) PoolManager::Instance().ReturnObjectToPool(&_objTutorialToast->Object());
    _objTutorialToast = nullptr;
    PoolManager::Instance().ReturnObjectToPool(std::exchange(_objTutorialHand, nullptr));
}

// The base class finishes its own setup first; the delayed check is started without being awaited.
void TutorialGameController::GameInitComplete() {
    GameController::GameInitComplete();
    DelayCheckTutorialState();
}

Task TutorialGameController::DelayCheckTutorialState() {
    co_await Delay(kGuidanceDelay);
    CheckTutorialState();
}

void TutorialGameController::CheckTutorialState() {
    if (_levelData->Index != 0) return;
    // Comes before the test for the hand, so the banner's text doesn't depend on having one.
    if (_matchCount > 0) ChangeToastText();
    if (!_objTutorialHand) return;
    if (_dicTileDatas.empty() || _matchCount > 0) return _objTutorialHand->SetActive(false);
    if (const auto pair = GetHintData(/*ignoreEnable=*/false)) PointAt(NextOf(*pair));
}

// With one tile of the pair selected, this is the other one. With none selected it is the one
// further right: for x = -90 and x = 90, the tile at 90. Equal x gives the first.
const CellTile& TutorialGameController::NextOf(const TilePair& pair) const {
    const auto& [first, second] = pair;
    if (_curSelectTile) return _curSelectTile.Get() == first.Get() ? *second : *first;
    return first->GetShowPos().x < second->GetShowPos().x ? *second : *first;
}

void TutorialGameController::PointAt(const CellTile& tile) {
    const Vec2 place = _panelGame->TileContent->LocalToWorld(tile.GetShowPos());
    // Ends any earlier glide, so that two tweens never pull the hand to different places.
    _handMove.Kill();
    _handMove = Tween::MoveWorld(_objTutorialHand, place, kHandGlideSeconds);
    // A hidden hand jumps to its place before it is shown; only a visible one glides.
    if (!_objTutorialHand->ActiveSelf()) _handMove.Complete();
    _objTutorialHand->SetActive(true);
}

void TutorialGameController::ChangeToastText() {
    // The exchange lets the change through once. Without a banner it isn't reached, and the flag
    // stays as it was.
    if (!_objTutorialToast || std::exchange(_isChange, true)) return;
    // The text is swapped when the fade-out has ended, so the player doesn't see it jump.
    _objTutorialToast->DoFade(0, kTextChangeSeconds, [banner = _objTutorialToast] {
        banner->SetData(GLanguageKey::tutorial_step_three);
        banner->DoFade(1, kTextChangeSeconds);
    });
}

void TutorialGameController::PlayComboEfx(Vec2 centre, bool isMagic) {
    ComboManager::Instance().PlayMatchEfx(*_panelGame->RTEfxRoot, centre, EffectScale(), isMagic);
}

void TutorialGameController::CompleteGame() {
    // The banner outlasts the deal, so it sees itself back to its pool.
    if (const Ref<TutorialToast> banner = std::exchange(_objTutorialToast, nullptr)) {
        // The member is already empty here, so OnDealEnded can't return the banner a second time
        // during the fade.
        banner->DoFade(0, kToastFadeOutSeconds,
                       [banner] { PoolManager::Instance().ReturnObjectToPool(&banner->Object()); });
    }
    GameManager::Instance().CompleteGame(static_cast<const TutorialLevelData&>(*_levelData));
    ExitGame();
    // Not awaited, so CompleteGame returns while the delay is still running.
    NextLevel();
}

Task TutorialGameController::NextLevel() {
    co_await Delay(kNextLevelDelay);
    // Starting a level destroys this controller.
    if (StatusUtil::CurrentTutorialLevelIndex() > GameConfig::MaxTutorialLevelIndex) {
        LevelManager::Instance().StartLevel<ClassicLevelData>(/*autoStart=*/true);
    } else {
        LevelManager::Instance().StartLevel<TutorialLevelData>(/*autoStart=*/true);
    }
}

}  // namespace lantern
