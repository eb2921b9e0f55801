#pragma once

#include <string>
#include <vector>

#include "board/scoring/EffectLoans.h"
#include "core/DrovSingleton.h"
#include "core/config/GEnum.h"

namespace lantern {

class Animation;
class Animator;
class ComComboScore;
class ComMatchEfx;
struct UndoHistoryData;

/// Keeps the level's combo, score and grade, shows the combo on the HUD's three badges, and plays the effects of each
/// match. A badge, pool or material that is missing skips only its own step.
class ComboManager : public DrovSingleton<ComboManager> {
public:
    static constexpr const char* EFX_COMBO_NAME = "EFX_COMBO_{0}";
    static constexpr const char* SOUND_NAME = "Eff_streak_{0}";
    static constexpr const char* ANI_COMBO_THREE = "Ani_ComboThree";
    static constexpr const char* ANI_COMBO_THREE_DEFAULT = "Ani_ComboThreeDefault";

    /// The first two badges carry an `Animator` with the flag "Show", the third an `Animation`.
    void Init(int tileCount, SceneObject* scoreOne, SceneObject* scoreTwo, SceneObject* scoreThree);
    /// Forgets the combo, the score and the developer's grade.
    void ResetCombo();

    /// Counts one match.
    void AddCombo();
    /// Ends the combo and keeps the score.
    void BreakeComboNew();
    /// Called when the selection changes, which is forgiven: it does nothing.
    void BreakCombo() {}
    void Undo(const UndoHistoryData& record);

    int Combo() const { return _combo; }
    /// What the match that brought the combo to its present count is worth.
    int GetComboStepScore() const;
    int GetTotalScore() const { return _totalScore; }
    void SetTotalScore(int value, bool useAni);
    ComboGrade GetComboGrade() const;
    /// `None` lets the score decide again.
    void SetCheatComboGrade(ComboGrade grade) { _cheatComboGrade = grade; }
    ComboGrade GetCheatComboGradeValue() const { return _cheatComboGrade; }

    /// Shows the badges that a combo of this length has earned.
    void SetAniComboTab(int combo);
    void ForceHideComoboEfx() { SetAniComboTab(0); }
    void ResetComboScoreThree();

    // The effects of the match counted last. Each waits for the two tiles to meet.
    void PlayComboSound();
    void PlayMatchEfx(SceneObject& parent, Vec2 position, float scale, bool isMagic);
    /// The tier's effect fills `parent`, in the HUD's units. One is out at a time: the next takes its place.
    void PlayComboEfx(SceneObject& parent);
    void PlayComboScoreEfx(SceneObject& parent, Vec2 position, float scale);
    /// One count is out at a time, like the tier's effect.
    void PlayComboAniEfx(SceneObject& parent, Vec2 position, float scale);
    /// Sends every effect back to its pool now.
    void ForceCompleteAllSequence() { _effects.CompleteAll(); }

    /// Empty for a combo without an effect, or without a sound.
    std::string GetComboEfxName(int combo) const;
    std::string GetComboSoundName(int combo) const;
    std::string GetMatchEfxPoolName(bool isMagic) const;
    /// Gives a burst's shards the colour of the tiles in play.
    void RefreshMatchEfxMaterial(SceneObject& effect);
    ComMatchEfx* GetMatchEfx(SceneObject& effect) const;
    /// Twice the screen's width over its height.
    float GetScale() const;

private:
    /// Borrows an effect now, shows it when the tiles meet, and returns it when it has played. Null without one.
    /// With `only`, the effect shown last through it goes back as this one comes on, so that they never stack.
    SceneObject* PlayEffect(const std::string& pool, Ref<SceneObject> parent, Vec2 position, float scale,
                            std::function<void(SceneObject&)> prepare = {}, Sequence* only = nullptr);
    /// Lifts a pair's points above those of a pair that met beside it, so that neither covers the other; under the
    /// top of their room, where there is no room above, they stand below them instead.
    void StandClear(ComComboScore& points, float scale);
    /// Moves `points` by `step` past each of the others that it meets, until it meets none. Returns those it passed.
    std::vector<Ref<ComComboScore>> StepPast(ComComboScore& points, Vec2 room, float step) const;

    int _totalScore = 0;
    int _initTileCount = 0;
    int _combo = 0;
    ComboGrade _cheatComboGrade = ComboGrade::None;
    Ref<Animator> _scoreOne;
    Ref<Animator> _scoreTwo;
    Ref<Animation> _scoreThree;
    EffectLoans _effects;
    Sequence _tierShow;
    Sequence _countShow;
    std::vector<Ref<ComComboScore>> _points;
};

}  // namespace lantern
