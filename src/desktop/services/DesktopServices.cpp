/*
 * Constructing the one instance plugs the desktop implementations into the seams that the game
 * calls through. Utility, attribution and push are kept as the references `Plug` returns; the six
 * in the body are plugged in without being kept.
 */
#include "desktop/services/DesktopServices.h"

#include "desktop/services/DesktopRemoteConfig.h"
#include "services/Seam.h"

namespace lantern {

DesktopServices::DesktopServices()
    : utility(Seam<UtilityPlugin>::Plug<DesktopUtility>()),
      attribution(Seam<AttributionClient>::Plug<DesktopAttribution>()),
      push(Seam<PushClient>::Plug<DesktopPush>()) {
    Seam<EngineAnalyticsClient>::Plug<DesktopEngineAnalytics>();
    Seam<AppAnalyticsClient>::Plug<DesktopAppAnalytics>();
    Seam<EventAnalyticsClient>::Plug<DesktopEventAnalytics>();
    Seam<SocialClient>::Plug<DesktopSocial>();
    Seam<CrashLogClient>::Plug<DesktopCrashLog>();
    Seam<RemoteConfigClient>::Plug<DesktopRemoteConfig>();
}

}  // namespace lantern
