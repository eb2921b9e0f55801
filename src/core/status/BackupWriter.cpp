/*
 * Writes the newest posted bytes to one file on a thread of its own, so that the caller does not
 * wait for the disk. A post replaces bytes that are still waiting, and the thread rests after each
 * write to let several posts merge into one.
 */
#include "core/status/BackupWriter.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/host/Logger.h"

namespace lantern {
namespace {

/// A level's end assigns a dozen values at once; resting turns them into two syncs.
constexpr std::chrono::seconds kRest{1};

}  // namespace

BackupWriter::BackupWriter(std::string path, const FileCalls& calls) : _path(std::move(path)), _calls(calls) {}

BackupWriter::~BackupWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_one();
    // Joined after the lock is released, because the thread needs the mutex to finish. Bytes still
    // waiting are written first.
    if (_thread.joinable()) _thread.join();
}

void BackupWriter::Post(std::string bytes) {
    const std::lock_guard lock(_mutex);
    if (!_waiting) _wake.notify_one();
    _waiting = std::move(bytes);
    if (!_thread.joinable()) _thread = std::thread(&BackupWriter::Run, this);
}

void BackupWriter::Run() {
    while (const auto bytes = TakeNext()) {
        try {
            FileUtil::Replace(_path, *bytes, FileUtil::Durability::Synced, _calls);
        } catch (const std::system_error& error) {
            Logger::Error("[StatusUtil] {}", error.what());
        }
        Rest();
    }
}

std::optional<std::string> BackupWriter::TakeNext() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _waiting || _isStopping; });
    // Empty only when stopping with nothing left to write, which ends the loop in `Run`.
    return std::exchange(_waiting, std::nullopt);
}

void BackupWriter::Rest() {
    std::unique_lock lock(_mutex);
    _wake.wait_for(lock, kRest, [this] { return _isStopping; });
}

}  // namespace lantern
