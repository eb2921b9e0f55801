#include "app/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/util/FileUtil.h"
#include "engine/host/Logger.h"

namespace lantern {

DataFolderLock::DataFolderLock(const std::string& folder) {
    try {
        FileUtil::MakePrivateFolder(folder);
    } catch (const std::system_error& error) {
        Logger::Warning("[Game] {}; progress will not be saved", error.what());
        return;
    }
    // Locking the folder itself needs no write, so it also works on a full or read-only disk.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        Logger::Warning("[Game] Cannot use {}; progress will not be saved", folder);
    } else if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("the game is already running on " + folder);
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace lantern
