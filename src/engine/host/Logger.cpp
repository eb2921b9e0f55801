#include "engine/host/Logger.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace lantern {

namespace {

// Nobody takes the faults in a player's run, so they must not pile up.
constexpr std::size_t kMaxKeptFaults = 200;

struct LogState {
    std::atomic<bool> enabled = true;
    std::mutex mutex;
    spdlog::logger output{"lantern", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::map<int, Logger::Listener> listeners;
    int lastListenerId = 0;
    std::vector<std::string> faults;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum LevelOf(LogType type) {
    if (type == LogType::Log) return spdlog::level::info;
    return type == LogType::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Logger::Write(LogType type, std::string_view text) {
    if (!Enabled()) return;
    const std::scoped_lock lock(State().mutex);
    State().output.log(LevelOf(type), text);
    for (const auto& [id, listener] : State().listeners) listener(type, text);
}

void Logger::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Logger::Enabled() {
    return State().enabled;
}

int Logger::AddListener(Listener listener) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.emplace(++State().lastListenerId, std::move(listener));
    return State().lastListenerId;
}

void Logger::RemoveListener(int id) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.erase(id);
}

void Logger::Fault(std::string_view text, LogType type) {
    Write(type, text);
    const std::scoped_lock lock(State().mutex);
    if (State().faults.size() < kMaxKeptFaults) State().faults.emplace_back(text);
}

void Logger::FaultFromCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Fault(error.what(), LogType::Exception);
    } catch (...) {
        Fault("unknown exception", LogType::Exception);
    }
}

std::vector<std::string> Logger::TakeFaults() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().faults, {});
}

}  // namespace lantern
