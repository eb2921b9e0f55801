#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/status/StatusCodec.h"
#include "core/util/FileUtil.h"

namespace lantern {

class BackupWriter;

/// The status file and its second copy on the disk. Nothing here throws: a failure is logged, never with the file's
/// contents, and the game plays on from memory.
class StatusFile {
public:
    static constexpr const char* kName = "status.json";
    static constexpr const char* kBackupName = "status.backup.json";

    /// Makes the folder if need be, and makes it the owner's alone.
    StatusFile(const std::string& folder, const FileCalls& calls);
    ~StatusFile();

    /// Drops what is damaged from members that were read, and tells whether they were whole.
    using Check = bool (*)(StatusCodec::Members& members);

    /// What the file holds; what the second copy holds if the file is damaged; if both are, what `check` left of the
    /// newer one that is an object; nothing on a first run.
    StatusCodec::Members Read(Check check);
    /// The file was found damaged and has not been set aside and replaced yet. Any recovery sets it; after `Read` it
    /// still holds when no second copy was whole to replace the file with, or when setting the file aside failed.
    bool IsDamaged() const { return _isDamaged; }
    /// Returns when the file has been replaced. The second copy follows on its own thread.
    void Write(std::string image);
    /// Finishes the second copy. Later writes are dropped.
    void Close();

private:
    StatusCodec::Members Recover(std::optional<StatusCodec::Members> left, Check check);
    void ReplaceFile(const std::string& image);

    std::string _path;
    std::string _backupPath;
    const FileCalls& _calls;
    /// The file is damaged and not yet set aside, so it must not be replaced.
    bool _isDamaged = false;
    std::unique_ptr<BackupWriter> _backup;
};

}  // namespace lantern
