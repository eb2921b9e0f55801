#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace lantern {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine's log: standard error, or on a desktop a file with standard error keeping the warnings and errors, plus
/// listeners. Any thread may write to it.
class Logger {
public:
    using Listener = std::function<void(LogType type, std::string_view text)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogType type, std::string_view text);

    /// While the log is off, nothing is printed and no listener is called.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    /// From now on the whole log goes to a `LogFile` at `path`, and standard error keeps the warnings and errors.
    /// Throws `std::system_error` when the file cannot be opened; the log then stays as it was.
    static void WriteToFile(const std::string& path, const std::string& olderPath);
    /// Closes the file, if any, and gives standard error the whole log again.
    static void StopWritingToFile();

    /// The listener runs on the thread that logs, under the log's lock, and must not log. Returns its id.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Logs a defect of the game itself (an escaped exception, a missing resource, a bad layout) and keeps it for
    /// `TakeFaults`, also while the log is off.
    static void Fault(std::string_view text, LogType type = LogType::Error);
    /// Reports the exception being handled as a fault.
    static void FaultFromCurrentException();
    /// The faults since the last call. Tests and the driver treat each as a failure.
    static std::vector<std::string> TakeFaults();
};

/// Runs one piece of work so that an exception stops only that piece. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Logger::FaultFromCurrentException();
        return false;
    }
}

}  // namespace lantern
