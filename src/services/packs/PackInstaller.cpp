#include "services/packs/PackInstaller.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>

#include "core/util/Util.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// Where a file system that cannot exchange two folders in one step keeps the old pack meanwhile.
fs::path Aside(const fs::path& fresh) {
    return fresh.string() + ".old";
}

void ExchangeByRenaming(const fs::path& fresh, const fs::path& installed) {
    const fs::path old = Aside(fresh);
    fs::remove_all(old);
    fs::rename(installed, old);
    try {
        fs::rename(fresh, installed);
    } catch (const fs::filesystem_error&) {
        fs::rename(old, installed);
        throw;
    }
    std::error_code leftBehind;
    fs::rename(old, fresh, leftBehind);
}

template <class Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Logger::Error("[PackInstaller] {}", error.what());
        return false;
    }
}

}  // namespace

bool PackInstaller::Unpack(const std::string& archive) const {
    return Succeeds([&] {
        fs::remove_all(_staging);
        Util::UnZip(archive, _staging, kMaxPackBytes);
        if (!_check || !_check(_staging)) throw std::runtime_error(archive + " holds nothing that the game can read");
    });
}

bool PackInstaller::Swap() const {
    return Succeeds([this] {
        // A link in the folder's place is exchanged like the folder, and goes with the old pack.
        if (!fs::exists(fs::symlink_status(_folder))) return fs::rename(_staging, _folder);
        const bool exchanged = renameat2(AT_FDCWD, _staging.c_str(), AT_FDCWD, _folder.c_str(), RENAME_EXCHANGE) == 0;
        if (!exchanged) ExchangeByRenaming(_staging, _folder);
    });
}

void PackInstaller::CleanUp() const {
    Succeeds([this] {
        fs::remove_all(_staging);
        fs::remove_all(Aside(_staging));
    });
}

}  // namespace lantern
