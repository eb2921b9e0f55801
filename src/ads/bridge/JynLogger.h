#pragma once

#include <string_view>

#include "engine/host/Logger.h"
#include "engine/host/RunInstance.h"

namespace lantern {

/// The ad wrapper's debug log. It is silent until `JynAdSdk::EnableDebug` switches it on.
class JynLogger {
public:
    static constexpr const char* SdkTag = "JYN_AD_SDK";

    static bool LogEnabled() { return RunInstance<JynLogger>()._enabled; }
    static void SetLogEnabled(bool enabled) { RunInstance<JynLogger>()._enabled = enabled; }

    static void D(std::string_view message) {
        if (LogEnabled()) Logger::Info("Debug [{}] {}", SdkTag, message);
    }
    static void E(std::string_view message) { D(message); }

private:
    bool _enabled = false;
};

}  // namespace lantern
