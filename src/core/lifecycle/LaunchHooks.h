#pragma once

#include <string_view>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// What `LaunchManager` has to tell the floors above it. The app connects these before start-up.
struct LaunchHooks {
    static LaunchHooks& Instance() { return RunInstance<LaunchHooks>(); }

    /// A new launch day has begun: the league forgets its opponents.
    Signal<> NewLaunchDay;
    /// This is the first launch: the social analytics report the install.
    Signal<> FirstInstall;
    /// An activity milestone is reached: the social and the general analytics report the event of this name.
    Signal<std::string_view> MilestoneReached;
    /// The back key went down: the top panel handles it.
    Signal<> BackPressed;
    /// The player is back: the app icon's badge is cleared.
    Signal<> FocusGained;
    /// A developer build loses focus or quits: the analytics checklist is stored.
    Signal<> DeveloperLeaving;
};

}  // namespace lantern
