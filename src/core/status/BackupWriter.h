#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/util/FileUtil.h"

namespace lantern {

/// Keeps one file synced to the disk from a thread of its own, so that no frame waits for the disk. Of the versions
/// posted while it is busy, only the newest is written.
class BackupWriter {
public:
    BackupWriter(std::string path, const FileCalls& calls);
    /// Writes what is still waiting.
    ~BackupWriter();

    void Post(std::string bytes);

private:
    void Run();
    std::optional<std::string> TakeNext();
    void Rest();

    const std::string _path;
    const FileCalls& _calls;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<std::string> _waiting;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace lantern
