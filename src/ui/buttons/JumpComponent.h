#pragma once

#include "engine/motion/Tween.h"

namespace lantern {

/// Bobs its object up and down while it is shown, on top of whatever else moves it.
class JumpComponent : public Component {
public:
    /// A second call restarts the first one's bobbing.
    void Jump(float length, float time);
    void Stop() { _tween.Kill(); }

protected:
    void OnEnable() override { _tween.Restart(); }
    void OnDisable() override { _tween.Pause(); }

private:
    Tween _tween;
};

}  // namespace lantern
