#pragma once

#include <string>

namespace lantern {

/// Replaces a folder by the contents of an archive, so that it holds the whole old pack or the whole new one at all
/// times. It touches no game state, so any thread may take a step. A step that fails logs why.
class PackInstaller {
public:
    explicit PackInstaller(const std::string& folder) : _folder(folder), _staging(folder + ".staging") {}

    /// Unpacks beside the folder. It fails for an archive that is damaged, absurdly large, or holds no file.
    bool Unpack(const std::string& archive) const;
    /// Puts what was unpacked in the folder's place.
    bool Swap() const;
    /// Deletes what is left beside the folder: the old pack, or the remains of a failed one.
    void CleanUp() const;

private:
    std::string _folder;
    std::string _staging;
};

}  // namespace lantern
