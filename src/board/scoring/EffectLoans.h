#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace lantern {

/// Takes an object from a pool and puts it in `parent`, still hidden. Null when the pool has none.
SceneObject* BorrowInto(const std::string& pool, SceneObject& parent, Vec2 position = Vec2(0));

/// Pooled effects that are out playing, each with the sequence at whose end it goes back.
class EffectLoans {
public:
    /// `effect` is on loan from `PoolManager`, and `show` must be owned by it: if the pool takes the effect back
    /// early, the sequence ends too and cannot touch it on its next loan.
    void ReturnAfter(SceneObject& effect, const Sequence& show);
    /// Shows an object of that pool for a while. Nothing happens when the pool has none.
    void ShowFor(double seconds, const std::string& pool, SceneObject& parent, Vec2 position = Vec2(0));
    /// Runs what is left of every sequence, which returns its effect.
    void CompleteAll();
    /// Returns every effect without running anything more.
    void CancelAll();

private:
    struct Loan {
        Ref<SceneObject> effect;
        Sequence show;
    };

    std::vector<Loan> _loans;
};

}  // namespace lantern
