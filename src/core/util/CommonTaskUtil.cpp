/*
 * One coroutine does the waiting, and playing a clip is that wait with the clip's length.
 */
#include "core/util/CommonTaskUtil.h"

#include <stdexcept>

#include "engine/motion/Animation.h"

namespace lantern {

// Not a coroutine itself, so the throw reaches the caller directly and not through the task.
Task CommonTaskUtil::PlayAni(Animation& animation, std::string_view clipName) {
    if (!animation.HasClip(clipName)) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", clipName));
    return Delay(animation, animation.Play(clipName));
}

Task CommonTaskUtil::Delay(Owner /*owner*/, double seconds, Action action) {
    co_await lantern::Delay(seconds);
    if (action) action();
}

}  // namespace lantern
