/*
 * Names the bundle and file of a level for each mode. The classic source asks the ladder, the
 * tutorial source uses the index as it is, and the hidden source throws.
 */
#include "board/levels/LevelSources.h"

#include <stdexcept>

#include <fmt/core.h>

#include "board/rules/Ladder.h"

namespace lantern {
namespace {

constexpr const char* kNoHiddenLevels = "Hidden levels are not implemented";

const char* BundleName(LevelTier tier) {
    if (tier == LevelTier::Easy) return "EasyLevel";
    return tier == LevelTier::Normal ? "NormalLevel" : "HardLevel";
}

}  // namespace

LevelClassicController::RealIndex LevelClassicController::GetRealIndex(int levelIndex) {
    const LadderFile file = LadderFileAt(levelIndex);
    return {file.number, BundleName(file.tier)};
}

// A ladder file with number 12 of the Normal tier becomes Level_12 in NormalLevel.
LevelFilePath LevelClassicController::GetFilePath(int levelIndex) const {
    const auto [number, bundleName] = GetRealIndex(levelIndex);
    return {bundleName, fmt::format("Level_{0}", number)};
}

// Downloaded classic bundles lie one folder deeper than shipped ones.
std::string LevelClassicController::DownloadFolder(const std::string& bundleName) const {
    return "ClassicLevel/" + bundleName;
}

// Index 0 is level_0, and both names are in lower case, unlike the classic ones.
LevelFilePath LevelTutorialController::GetFilePath(int levelIndex) const {
    return {"tutoriallevel", fmt::format("level_{0}", levelIndex)};
}

// Throws where the other sources would return null, so a caller cannot take the mode for one with
// a missing file.
std::shared_ptr<const mahjong::pb::LevelDataConfig> LevelHiddenController::GetLevelDataConfig(int /*levelIndex*/) {
    throw std::logic_error(kNoHiddenLevels);
}

LevelFilePath LevelHiddenController::GetFilePath(int /*levelIndex*/) const {
    throw std::logic_error(kNoHiddenLevels);
}

}  // namespace lantern
