#pragma once

#include <string_view>

#include "engine/motion/Task.h"

namespace lantern {

class Animation;

/// Waits on the frame loop, in game time. Each starts when it is called, whether or not anyone awaits it.
struct CommonTaskUtil {
    /// Plays the clip and ends after its length, or with the animation's object. Throws at once for an unknown clip.
    static Task PlayAni(Animation& animation, std::string_view clipName);
    /// Runs `action`, if there is one, after `seconds`, unless `owner` has ended by then.
    static Task Delay(Owner owner, double seconds, Action action = {});
};

}  // namespace lantern
