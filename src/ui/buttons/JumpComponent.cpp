/*
 * Starts the bobbing once; while that tween is active, later lengths and times are ignored.
 */
#include "ui/buttons/JumpComponent.h"

namespace lantern {

LANTERN_COMPONENT(JumpComponent);

void JumpComponent::Jump(float length, float time) {
    if (_tween.IsActive()) return _tween.Restart();
    _tween = Tween::MoveLocal(this, {0, length}, time).Additive().Yoyo().Forever();
}

}  // namespace lantern
