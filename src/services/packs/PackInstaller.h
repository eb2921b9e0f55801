#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace lantern {

/// Whether an unpacked pack, given by its folder, holds anything that the game can read. It runs on a worker.
using PackCheck = std::function<bool(const std::string& folder)>;

/// Replaces a folder by the contents of an archive, so that it holds the whole old pack or the whole new one at all
/// times. It touches no game state, so any thread may take a step. A step that fails logs why.
class PackInstaller {
public:
    /// What a pack may take, as an archive and unpacked. All the shipped levels together take about a fiftieth of it.
    static constexpr std::size_t kMaxPackBytes = std::size_t{64} << 20;

    /// Without a check it only cleans up: it unpacks nothing.
    explicit PackInstaller(const std::string& folder, PackCheck check = {})
        : _folder(folder), _staging(folder + ".staging"), _check(std::move(check)) {}

    /// Unpacks beside the folder. It fails for an archive that is damaged, too large, or holds nothing that the check
    /// accepts.
    bool Unpack(const std::string& archive) const;
    /// Puts what was unpacked in the folder's place.
    bool Swap() const;
    /// Deletes what is left beside the folder: the old pack, or the remains of a refused or interrupted one.
    void CleanUp() const;

private:
    std::string _folder;
    std::string _staging;
    PackCheck _check;
};

}  // namespace lantern
