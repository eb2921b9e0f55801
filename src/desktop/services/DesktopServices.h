#pragma once

#include "desktop/services/DesktopAnalytics.h"
#include "desktop/services/DesktopPush.h"
#include "desktop/services/DesktopUtility.h"
#include "engine/host/RunInstance.h"

namespace lantern {

/// Plugs the desktop's counterparts of the utility plugin and of every outside service into their seams, and keeps
/// hold of those that can be given input.
struct DesktopServices {
    /// The first call plugs them in.
    static DesktopServices& Instance() { return RunInstance<DesktopServices>(); }
    DesktopServices();

    DesktopUtility& utility;
    DesktopAttribution& attribution;
    DesktopPush& push;
};

}  // namespace lantern
