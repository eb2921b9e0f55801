/*
 * Keeps the running combo and total score, and passes changes on to the badges and over the bus.
 * AddCombo raises the combo first and then prices the match from it, while breaking a combo leaves
 * the total alone. The grade is worked out on request from the total and the tile count given to
 * Init.
 */
#include "board/scoring/ComboManager.h"

#include "board/play/UndoManager.h"
#include "board/rules/Score.h"
#include "core/GEvents.h"
#include "engine/host/Bus.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"

namespace lantern {
namespace {

/// The combos at which the three badges appear.
constexpr int kBadgeOneCombo = 4;
constexpr int kBadgeTwoCombo = 6;
constexpr int kBadgeThreeCombo = 8;

template <class Player>
Player* PlayerOf(SceneObject* badge) {
    // Null for a missing badge or one without the player; the badge methods test for that before
    // use.
    return badge ? badge->GetComponent<Player>() : nullptr;
}

void ReportToDailyTasks(int combo) {
    // Tested for equality, so a run reports each of these lengths once, as it reaches it.
    if (combo != 12 && combo != 16 && combo != 20) return;
    Bus::Send(GEvent_UpdateDailyTask{.combo20 = combo == 20, .combo12 = combo == 12, .combo16 = combo == 16});
}

}  // namespace

void ComboManager::Init(int tileCount, SceneObject* scoreOne, SceneObject* scoreTwo, SceneObject* scoreThree) {
    _initTileCount = tileCount;
    _scoreOne = PlayerOf<Animator>(scoreOne);
    _scoreTwo = PlayerOf<Animator>(scoreTwo);
    _scoreThree = PlayerOf<Animation>(scoreThree);
    ResetComboScoreThree();
}

void ComboManager::ResetCombo() {
    _combo = 0;
    SetTotalScore(0, /*useAni=*/false);
    SetAniComboTab(0);
    _cheatComboGrade = ComboGrade::None;
}

void ComboManager::AddCombo() {
    // Must come before the score is read: the first match then counts as combo 1 and earns 120.
    ++_combo;
    SetTotalScore(_totalScore + GetComboStepScore(), /*useAni=*/true);
    SetAniComboTab(_combo);
    ReportToDailyTasks(_combo);
}

void ComboManager::BreakeComboNew() {
    _combo = 0;
    SetAniComboTab(0);
    Bus::Send(GEvent_Refresh_Combo_Score{.UseAni = false});
}

void ComboManager::Undo(const UndoHistoryData& record) {
    // Takes back the points stored in the record; the combo stays as it is.
    SetTotalScore(_totalScore - record.ComboStepScore, /*useAni=*/false);
}

int ComboManager::GetComboStepScore() const {
    return StepScore(_combo);
}

void ComboManager::SetTotalScore(int value, bool useAni) {
    _totalScore = value;
    Bus::Send(GEvent_Refresh_Combo_Score{.UseAni = useAni});
}

ComboGrade ComboManager::GetComboGrade() const {
    if (_cheatComboGrade != ComboGrade::None) return _cheatComboGrade;
    // The cast relies on both enums sharing their numbers.
    return static_cast<ComboGrade>(GradeOf(_totalScore, _initTileCount));
}

void ComboManager::SetAniComboTab(int combo) {
    if (_scoreOne) _scoreOne->SetBool("Show", combo >= kBadgeOneCombo);
    if (_scoreTwo) _scoreTwo->SetBool("Show", combo >= kBadgeTwoCombo);
    if (!_scoreThree) return;
    const bool earned = combo >= kBadgeThreeCombo;
    _scoreThree->Object().SetActive(earned);
    // The clip restarts at 8, 10, 12 and so on; at 9 the badge just stays on.
    if (earned && combo % 2 == 0) _scoreThree->Play(ANI_COMBO_THREE);
}

void ComboManager::ResetComboScoreThree() {
    if (!_scoreThree) return;
    // The object is active while the default clip is started, and hidden again afterwards.
    _scoreThree->Object().SetActive(true);
    _scoreThree->Play(ANI_COMBO_THREE_DEFAULT);
    _scoreThree->Object().SetActive(false);
}

}  // namespace lantern
