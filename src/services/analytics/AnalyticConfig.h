#pragma once

// What the analytics services know the game by. The values are settings, and empty until they are set.

#include <string>

#include "core/config/Settings.h"
#include "engine/host/RunInstance.h"

namespace lantern {

struct AnalyticConfig {
    /// The attribution service's app token.
    static const std::string& AdjustId() { return RunInstance<Settings>().attributionAppToken; }
};

struct ThinkingAnalyticsConfig {
    static const std::string& APP_ID() { return RunInstance<Settings>().eventAnalyticsAppId; }
    /// Where event analytics sends its events.
    static const std::string& SERVICE_URL() { return RunInstance<Settings>().eventAnalyticsUrl; }
};

}  // namespace lantern
