#pragma once

#include <string>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// Plain texts on the services' progress, for a developer build to show. The app connects `Shown` to the toasts.
struct DeveloperToast {
    static DeveloperToast& Instance() { return RunInstance<DeveloperToast>(); }

    /// Does nothing in a product build.
    static void Show(const std::string& text);

    Signal<const std::string&> Shown;
};

}  // namespace lantern
