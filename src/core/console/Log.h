#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "core/DrovMonoSingleton.h"
#include "engine/host/DateTime.h"
#include "engine/host/Logger.h"

namespace lantern {

/// One message as the console lists it.
struct LogInfo {
    std::string logString;
    LogType logType = LogType::Log;
};

/// The developer console: keeps the log's latest messages and, in a developer build, lists them over the game.
class Log : public DrovMonoSingleton<Log> {
public:
    static constexpr size_t MaxMessage = 100;

    /// Whether it captures and draws.
    std::atomic<bool> IsShowLog = true;
    /// Whether the list scrolls to each new message.
    bool FollowNewLine = false;

    /// Oldest first.
    std::deque<LogInfo> Messages() const;
    /// How many have ever been captured.
    size_t CapturedCount() const { return _captured; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Runs on whichever thread logs.
    void Capture(LogType type, std::string_view text);

    Ref<SceneObject> _window;
    int _listener = 0;
    std::atomic<size_t> _captured = 0;
    mutable std::mutex _mutex;
    std::deque<LogInfo> _messages;
    /// This frame's time, because other threads may not ask the clock.
    std::atomic<DateTime> _now;
};

}  // namespace lantern
