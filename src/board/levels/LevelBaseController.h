#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mahjong::pb {
class LevelDataConfig;
}

namespace lantern {

/// Where a level is kept.
struct LevelFilePath {
    std::string bundleName;
    std::string fileName;
};

/// A source of levels for one mode. It prefers a downloaded copy, and falls back to the shipped file when that copy is
/// missing or in any way unfit to play.
class LevelBaseController {
public:
    virtual ~LevelBaseController() = default;

    /// The level's checked message, or null when there is no playable file for the index. Pass it to LevelData::Load.
    virtual std::shared_ptr<const mahjong::pb::LevelDataConfig> GetLevelDataConfig(int levelIndex);
    virtual LevelFilePath GetFilePath(int levelIndex) const = 0;
    /// Where a level pack keeps the level, from the pack's own folder.
    std::string PathInPack(int levelIndex) const;

    /// The unpacked downloaded copy. Throws when it is missing, unreadable or not gzip.
    std::string GetOnlineAssetBundleDecompressLevelData(const std::string& fileName,
                                                        const std::string& bundleName) const;
    /// The unpacked shipped file; none when the bundle or the file is missing. Throws when it is not gzip.
    std::optional<std::string> GetAssetBundleDecompressLevelData(const std::string& fileName,
                                                                 const std::string& bundleName);

protected:
    /// The folder of a level pack that holds the bundle.
    virtual std::string DownloadFolder(const std::string& bundleName) const { return bundleName; }

private:
    bool OpenBundle(const std::string& lowerCaseName);

    /// Whether each bundle asked for so far is there.
    std::map<std::string, bool> _assetBundleDic;
};

}  // namespace lantern
