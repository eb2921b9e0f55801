#pragma once

#include <string>

namespace lantern {

/// Makes the player's data folder and claims it for this process. Two copies of the game on one folder would overwrite
/// each other's progress. The system lifts the claim however the process ends.
class DataFolderLock {
public:
    /// Throws when another copy holds the folder. A folder that cannot be made is no error: the game plays unsaved.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace lantern
