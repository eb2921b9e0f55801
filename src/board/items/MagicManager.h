#pragma once

#include <array>
#include <vector>

#include "board/scoring/EffectLoans.h"
#include "core/DrovSingleton.h"

namespace lantern {

struct UndoHistoryData;

/// Counts the magic tiles matched in the level in play, and flies their magic to the pair that it clears.
class MagicManager : public DrovSingleton<MagicManager> {
public:
    int MagicCount() const { return _curMagicCount; }
    void SetMagicCount(int count) { _curMagicCount = count; }
    void AddMagicCount(int count) { _curMagicCount += count; }
    void UndoMagicCount(int count) { _curMagicCount -= count; }
    void Undo(const UndoHistoryData& record);
    void ResetMagicCount();

    /// Sends a trail from `start` to each of the two tiles, all in the space of `root`. `onComplete` runs when they
    /// arrive, unless they were cancelled.
    void PlayEfxMagic(Vec2 start, std::array<Vec2, 2> ends, SceneObject& root, Action onComplete);
    /// Calls off the flights under way, for a deal that has ended.
    void CancelTrails();
    /// The quadratic curve from `p0` to `p2` that bends towards `p1`, as `n` + 1 points.
    static std::vector<Vec2> GenerateBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, int n);

    /// Shows the count in the screen's corner for a moment.
    void ShowMagicToast();
    void HideMagicToast();
    /// Sends the toasts back to their pool now.
    void ForceCompleteAllSequence() { _toasts.CompleteAll(); }

private:
    void FlyTrail(std::vector<Vec2> path, SceneObject& root);

    int _curMagicCount = 0;
    EffectLoans _toasts;
    EffectLoans _trails;
    Lifetime _arrivals;
};

}  // namespace lantern
