#pragma once

#include "ui/buttons/BreathComponent.h"
#include "ui/buttons/JumpComponent.h"

namespace lantern {

/// Starts the idle motions that draw the eye to a button.
struct AnimationExtension {
    struct BreathData {
        float EndScale;
        float LoopDelay;
        float TotalTime;
        /// The button offers a rewarded video, so it breathes only when one can be shown.
        bool HasRV;
    };
    static constexpr BreathData DefaultData_RV{0.1f, 1.4f, 0.6f, true};
    static constexpr BreathData DefaultData_NoneRV{0.1f, 1.4f, 0.6f, false};

    static BreathComponent& BreathAnimation(SceneObject& object, bool hasRewardedVideo = true) {
        return BreathAnimation(object, hasRewardedVideo ? DefaultData_RV : DefaultData_NoneRV);
    }
    static BreathComponent& BreathAnimation(SceneObject& object, const BreathData& data);
    static JumpComponent& JumpAnimation(SceneObject& object, float length, float time);
};

}  // namespace lantern
