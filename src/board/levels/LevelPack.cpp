/*
 * Lists the files that the classic and tutorial sources read from a pack, and tries them in turn
 * until one parses. The paths come from the sources' own PathInPack, so both follow the same
 * naming.
 */
#include "board/levels/LevelPack.h"

#include <filesystem>

#include <fmt/format.h>

#include "board/levels/LevelCodec.h"
#include "board/levels/LevelSources.h"
#include "board/rules/Ladder.h"
#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"

namespace lantern {
namespace {

constexpr std::size_t kClassicFileCount = kEasyLevelFileCount + kNormalLevelFileCount + kHardLevelFileCount;

// Puts a file through the same unpacking and checks as a real load, and takes any exception from
// them as a no.
bool IsPlayable(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return false;
    try {
        ParseLevel(Util::Decompress(FileUtil::Read(path, kLargestLevelBytes), kLargestLevelBytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::set<std::string> LevelPathsInPack() {
    std::set<std::string> paths;
    // The ladder comes to every file, the first time round.
    const LevelClassicController classic;
    // Repeated paths leave the set as it is, so the loop runs until every file has turned up. It
    // ends only if kClassicFileCount matches the number of distinct files on the ladder.
    for (int index = 0; paths.size() < kClassicFileCount; ++index) paths.insert(classic.PathInPack(index));
    const LevelTutorialController tutorial;
    // The last index is included: a maximum of 2 gives three files.
    for (int index = 0; index <= GameConfig::MaxTutorialLevelIndex; ++index) paths.insert(tutorial.PathInPack(index));
    return paths;
}

bool PackHoldsALevel(const std::string& folder) {
    for (const std::string& path : LevelPathsInPack()) {
        if (IsPlayable(fmt::format("{}/{}", folder, path))) return true;
    }
    return false;
}

}  // namespace lantern
