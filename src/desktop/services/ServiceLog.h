#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"
#include "services/EventDic.h"

namespace lantern {

/// Where the outside services' calls end on a desktop: one file of JSON lines beside the player's data. When it is
/// full, its older half goes. Nothing leaves the machine.
class ServiceLog {
public:
    static constexpr std::size_t kMaxBytes = 512 * 1024;
    static constexpr std::string_view kEventAnalytics = "event_analytics";
    static constexpr std::string_view kSocial = "social";
    static constexpr std::string_view kEvent = "event";

    struct Record {
        std::string_view service;
        std::string_view call;
        std::string_view name;
        EventDic params;
        /// What the service adds to the caller's parameters.
        EventDic context;
    };

    static ServiceLog& Instance() { return RunInstance<ServiceLog>(); }
    static std::string Path();

    /// A file that cannot be written costs the record, never the game.
    void Write(const Record& record);

    Signal<const Record&> Written;
};

}  // namespace lantern
