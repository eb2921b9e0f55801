#include "desktop/services/DeviceIdentity.h"

#include <system_error>

#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/host/Clock.h"
#include "engine/host/RegularFile.h"

namespace lantern {
namespace {

constexpr std::size_t kIdLength = 32;

bool IsId(std::string_view text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// An id; what is refused as no file of one, or a link that leads nowhere, is replaced by a new id, like one that is
/// not an id.
std::string ReadKept(const std::string& path) {
    if (!FileUtil::Exists(path)) return "";
    try {
        return FileUtil::Read(path, kIdLength);
    } catch (const std::system_error& error) {
        if (!RegularFile::IsRefusal(error) && error.code() != std::errc::no_such_file_or_directory) throw;
        return "";
    }
}

std::string DrawId(const std::string& path) {
    // From a copy, so that a first run draws the same numbers as any other.
    RandomSource chance = Random::Cosmetic();
    return Util::CalculateMD5Hash(fmt::format("{} {} {}", chance.Next(), Clock::UtcNow().ticks, path));
}

}  // namespace

DeviceIdentity::DeviceIdentity() {
    const std::string path = DataFolder::PathOf(DataFolder::kDeviceId);
    _deviceId = DrawId(path);
    try {
        const std::string kept = ReadKept(path);
        if (IsId(kept)) {
            _deviceId = kept;
        } else {
            FileUtil::Replace(path, _deviceId);
        }
    } catch (const std::system_error& error) {
        Logger::Warning("[DeviceIdentity] The id lasts this run only: {}", error.what());
    }
}

std::string DeviceIdentity::IdFor(std::string_view purpose) const {
    return Util::CalculateMD5Hash(fmt::format("{} {}", purpose, _deviceId));
}

}  // namespace lantern
