#pragma once

// The level source of each mode.

#include "board/levels/LevelBaseController.h"

namespace lantern {

/// The endless ladder; board/rules/Ladder.h has its order.
class LevelClassicController final : public LevelBaseController {
public:
    struct RealIndex {
        int realIndex = 0;
        std::string bundleName;
    };

    /// The bundle and the file number that are played at a level index.
    static RealIndex GetRealIndex(int levelIndex);

    LevelFilePath GetFilePath(int levelIndex) const override;

private:
    std::string DownloadFolder(const std::string& bundleName) const override;
};

class LevelTutorialController final : public LevelBaseController {
public:
    LevelFilePath GetFilePath(int levelIndex) const override;
};

/// The hidden mode has no levels in this version: both operations throw std::logic_error.
class LevelHiddenController final : public LevelBaseController {
public:
    std::shared_ptr<const mahjong::pb::LevelDataConfig> GetLevelDataConfig(int levelIndex) override;
    LevelFilePath GetFilePath(int levelIndex) const override;
};

}  // namespace lantern
