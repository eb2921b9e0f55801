#pragma once

#include <string>

#include "engine/host/RunInstance.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// What the game may know about the machine it runs on.
struct Device {
    /// In pixels. Screen points have their origin at the bottom left.
    Vec2 screenSize{1080, 1920};
    /// Real pixels per screen pixel. A window shows the same device at any size; only drawing needs to know.
    float outputScale = 1;
    /// The margins, in pixels, that a cut-out or a system bar takes from the screen.
    Insets unsafeMargins;
    /// 0 when unknown.
    float dpi = 440;
    /// A language tag such as "en-US" or "zh-Hans-CN".
    std::string locale = "en-US";
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    /// Where the player's data lives, without a trailing slash.
    std::string dataFolder;
    bool networkReachable = true;

    static Device& Current() { return RunInstance<Device>(); }

    Rect SafeArea() const { return unsafeMargins.Shrink({Vec2(0), screenSize}); }
};

}  // namespace lantern
