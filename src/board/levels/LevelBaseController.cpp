/*
 * Loads a level by its index, first from the downloaded files and then from the shipped ones. A
 * subclass turns the index into a bundle and a file name, each source reads and unpacks its file,
 * and ParseLevel checks the result. What reading or parsing throws ends in TryToLoad, so one bad
 * source leads to the next and two bad ones to null.
 */
#include "board/levels/LevelBaseController.h"

#include "board/levels/LevelCodec.h"
#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/host/Logger.h"
#include "engine/resources/Names.h"
#include "engine/resources/Resources.h"

namespace lantern {
namespace {

/// The level in the bytes that `read` gives; null, with a line in the log, when reading or parsing throws.
template <class Read>
std::shared_ptr<const LevelDataConfig> TryToLoad(const LevelFilePath& path, std::string_view origin, Read read) {
    try {
        const std::optional<std::string> bytes = read();
        // A shipped file that is not there arrives as an empty optional and gives null without a
        // log line; a missing download throws and is logged.
        return bytes ? std::make_shared<LevelDataConfig>(ParseLevel(*bytes)) : nullptr;
    } catch (const std::exception& error) {
        Logger::Info("[LevelBaseController] The {} {}/{} is of no use: {}", origin, path.bundleName, path.fileName,
                     error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const LevelDataConfig> LevelBaseController::GetLevelDataConfig(int levelIndex) {
    const LevelFilePath path = GetFilePath(levelIndex);
    // Wrapped in lambdas so that the reading happens inside the try block of TryToLoad. Called
    // directly here, a missing download would throw past the fallback.
    const auto downloaded = [&] { return GetOnlineAssetBundleDecompressLevelData(path.fileName, path.bundleName); };
    const auto shipped = [&] { return GetAssetBundleDecompressLevelData(path.fileName, path.bundleName); };
    if (auto level = TryToLoad(path, "downloaded", downloaded)) return level;
    return TryToLoad(path, "shipped", shipped);
}

std::string LevelBaseController::GetOnlineAssetBundleDecompressLevelData(const std::string& fileName,
                                                                         const std::string& bundleName) const {
    // For bundle EasyLevel and file Level_3 of the classic mode this ends in
    // protoLevel/ClassicLevel/EasyLevel/Level_3.bytes.
    const std::string path =
        fmt::format("{}/protoLevel/{}/{}.bytes", GameConfig::LevelPath(), DownloadFolder(bundleName), fileName);
    // The limit is passed twice, for the packed file and for what it unpacks to, as a small gzip
    // file can hold a very large content.
    return Util::Decompress(FileUtil::Read(path, kLargestLevelBytes), kLargestLevelBytes);
}

std::optional<std::string> LevelBaseController::GetAssetBundleDecompressLevelData(const std::string& fileName,
                                                                                  const std::string& bundleName) {
    const std::string path = fmt::format("levels/{}/{}.bytes", bundleName, fileName);
    if (!OpenBundle(LowerCase(bundleName)) || !Resources::HasFile(path)) return std::nullopt;
    const std::optional<std::string> packed = Resources::LoadFile(path);
    if (!packed) return std::nullopt;
    return Util::Decompress(*packed, kLargestLevelBytes);
}

// Lists the bundle's names at the first request and remembers the answer, a negative one too, for
// as long as this controller lives.
bool LevelBaseController::OpenBundle(const std::string& lowerCaseName) {
    const auto [bundle, isNew] = _assetBundleDic.try_emplace(lowerCaseName);
    if (isNew) bundle->second = !Resources::NamesIn("levels/" + lowerCaseName).empty();
    return bundle->second;
}

// Must stay in step with the path in GetOnlineAssetBundleDecompressLevelData, or a pack would be
// checked in other places than the game reads.
std::string LevelBaseController::PathInPack(int levelIndex) const {
    const LevelFilePath path = GetFilePath(levelIndex);
    return fmt::format("protoLevel/{}/{}.bytes", DownloadFolder(path.bundleName), path.fileName);
}

}  // namespace lantern
