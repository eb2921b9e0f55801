#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The file that a download goes into, so that a large body never sits in memory. It is made afresh, readable by its
/// owner only, and deleted again unless it is kept, so that a refused or broken download leaves nothing on the disk.
class BodyFile {
public:
    /// Whatever had that name goes, unless it is a folder. `Error` says why the file could not be made.
    explicit BodyFile(std::string path);
    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;
    ~BodyFile();

    /// False, with the reason in `Error`, unless all of the bytes were written.
    bool Write(std::string_view bytes);
    /// Closes the file and leaves it on the disk. False, with the reason in `Error`, when it could not be finished.
    bool Keep();

    const std::string& Error() const { return _error; }

private:
    bool Fail(const char* step);

    std::string _path;
    int _descriptor = -1;
    std::string _error;
};

}  // namespace lantern
