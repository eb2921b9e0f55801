#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/host/Logger.h"

namespace lantern {

/// Keeps every message logged while it lives, a line for each. Workers log too, so it takes them under a lock.
class LogRecorder {
public:
    LogRecorder() = default;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { Logger::RemoveListener(_listener); }

    /// All of it so far.
    std::string Text() {
        const std::scoped_lock lock(_mutex);
        return _logged;
    }
    /// What came since the last take, which then starts anew.
    std::string Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_logged, "");
    }

private:
    std::mutex _mutex;
    std::string _logged;
    int _listener = Logger::AddListener([this](LogType, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _logged.append(text).append("\n");
    });
};

}  // namespace lantern
