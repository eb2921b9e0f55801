/*
 * Lends pooled effects out and ties each return to the end of a sequence. Every loan passes
 * through ReturnAfter, which the two ways of ending them all early depend on.
 */
#include "board/scoring/EffectLoans.h"

#include <utility>

#include "core/pools/PoolManager.h"

namespace lantern {

SceneObject* BorrowInto(const std::string& pool, SceneObject& parent, Vec2 position) {
    SceneObject* object = PoolManager::Instance().GetObjectFromPool(pool, /*autoActive=*/false);
    if (!object) return nullptr;
    object->SetParent(&parent);
    object->SetScale(1);
    object->SetLocalPosition(position);
    return object;
}

void EffectLoans::ShowFor(double seconds, const std::string& pool, SceneObject& parent, Vec2 position) {
    SceneObject* effect = BorrowInto(pool, parent, position);
    if (!effect) return;
    effect->SetActive(true);
    ReturnAfter(*effect, Sequence(effect).AppendInterval(seconds));
}

void EffectLoans::ReturnAfter(SceneObject& effect, const Sequence& show) {
    // Finished loans are dropped here, whenever a new one comes in.
    std::erase_if(_loans, [](const Loan& loan) { return !loan.show.IsActive(); });
    // Appended last, so the effect goes back after everything else in the sequence.
    show.AppendCallback([&effect] { PoolManager::Instance().ReturnObjectToPool(&effect); });
    _loans.push_back({effect, show});
}

void EffectLoans::CompleteAll() {
    // The list is emptied first, so a loan made by a callback cannot disturb the loop.
    for (const Loan& loan : std::exchange(_loans, {})) loan.show.Complete();
}

void EffectLoans::CancelAll() {
    for (const Loan& loan : std::exchange(_loans, {})) {
        if (loan.show.IsActive()) PoolManager::Instance().ReturnObjectToPool(loan.effect);
    }
}

}  // namespace lantern
