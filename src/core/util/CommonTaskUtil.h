#pragma once

#include "engine/motion/Task.h"

namespace lantern {

/// Waits on the frame loop, in game time. Each starts when it is called, whether or not anyone awaits it.
struct CommonTaskUtil {
    /// Runs `action`, if there is one, after `seconds`, unless `owner` has ended by then.
    static Task Delay(Owner owner, double seconds, Action action = {});
};

}  // namespace lantern
