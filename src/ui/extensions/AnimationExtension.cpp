/*
 * Finds or adds the motion component on the object, starts it with the given values and returns
 * it, so a repeated call reuses the same component.
 */
#include "ui/extensions/AnimationExtension.h"

#include "engine/host/Device.h"
#include "ui/buttons/RewardedVideoSource.h"

namespace lantern {

BreathComponent& AnimationExtension::BreathAnimation(SceneObject& object, const BreathData& data) {
    auto& breath = object.GetOrAddComponent<BreathComponent>();
    // With HasRV both the network and a ready video are needed; otherwise the component is
    // returned without being started here.
    if (!data.HasRV || (Device::Current().networkReachable && IsRewardedVideoReady(RewardedVideoType::None))) {
        breath.Breath(data.EndScale, data.LoopDelay, data.TotalTime);
    }
    return breath;
}

JumpComponent& AnimationExtension::JumpAnimation(SceneObject& object, float length, float time) {
    auto& jump = object.GetOrAddComponent<JumpComponent>();
    jump.Jump(length, time);
    return jump;
}

}  // namespace lantern
