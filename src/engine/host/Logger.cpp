/*
 * Passes each line under one mutex to an spdlog logger and then to the listeners, and keeps faults
 * in a list of their own. All of this shares the one LogState, which State makes on first use.
 * While a file is in use, its sink stands beside the one for standard error, whose level then
 * holds back the lesser lines. Fault goes through Write first, so a fault also reaches the sinks
 * and listeners when the log is on.
 */
#include "engine/host/Logger.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/host/LogFile.h"

namespace lantern {

namespace {

// Nobody takes the faults in a player's run, so they must not pile up.
constexpr std::size_t kMaxKeptFaults = 200;

/// Hands the log's lines to its file, under the log's lock.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    FileSink(const std::string& path, const std::string& olderPath) : _file(path, olderPath) {}

protected:
    // The base class has a null mutex, which locks nothing, so only the mutex that Write holds
    // keeps two threads out of _file.
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        _file.Append({line.data(), line.size()});
    }
    void flush_() override {}

private:
    LogFile _file;
};

struct LogState {
    // Atomic because it is read and set without the mutex.
    std::atomic<bool> enabled = true;
    std::mutex mutex;
    spdlog::sink_ptr standardError = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger output{"lantern", standardError};
    // Ordered by id, so that listeners are called in the order in which they were added.
    std::map<int, Logger::Listener> listeners;
    int lastListenerId = 0;
    std::vector<std::string> faults;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum LevelOf(LogType type) {
    // Error, Assert and Exception share the level err.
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

void Logger::WriteToFile(const std::string& path, const std::string& olderPath) {
    // Opening may throw, so it comes before the sinks are touched.
    auto file = std::make_shared<FileSink>(path, olderPath);
    const std::scoped_lock lock(State().mutex);
    // Replacing the whole list also lets go of the sink of an earlier file.
    State().output.sinks() = {State().standardError, std::move(file)};
    State().standardError->set_level(spdlog::level::warn);
}

void Logger::StopWritingToFile() {
    const std::scoped_lock lock(State().mutex);
    State().output.sinks() = {State().standardError};
    State().standardError->set_level(spdlog::level::trace);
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
    // Write locks the same mutex, which a thread cannot take twice, so the lock below must come
    // after this call.
    Write(type, text);
    const std::scoped_lock lock(State().mutex);
    // Past the limit the oldest faults stay and new ones are only logged.
    if (State().faults.size() < kMaxKeptFaults) State().faults.emplace_back(text);
}

void Logger::FaultFromCurrentException() {
    try {
        // Throws the exception being handled once more to learn its type. With none being handled
        // this ends the program, so call it only from within a catch block.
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
