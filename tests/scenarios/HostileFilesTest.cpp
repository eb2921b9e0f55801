// Files that are no regular files, or far too large, where the game reads its status and its levels.

#include <gmock/gmock.h>

#include "core/config/GameConfig.h"
#include "core/status/StatusFile.h"
#include "core/util/FileUtil.h"
#include "support/BoardScenario.h"
#include "support/HostileFiles.h"

namespace lantern {
namespace {

// Puts each kind of hostile file at a path that the game is about to read, then launches and
// checks which fallback it took.
class HostileFiles : public BoardScenario {
protected:
    std::string StatusPath(const char* name) const { return dataFolder.Path() + "/" + name; }
};

TEST_F(HostileFiles, TheStatusFileGivesWayToItsSecondCopy) {
    LaunchInLevel(6);
    Quit();
    // Read after the quit, so that it holds the progress of level 6, which is five levels
    // completed.
    const std::string backup = FileUtil::Read(StatusPath(StatusFile::kBackupName));
    for (const Hostile kind : kHostiles) {
        PutHostile(StatusPath(StatusFile::kName), kind);
        Launch();
        AwaitBoard();
        // A fresh start would show 0 here, so 5 proves that the second copy was read.
        EXPECT_EQ(Status("LevelComplete"), 5) << NameOf(kind);
        Quit();
        // The launch and the quit may have rewritten the second copy. Putting the noted bytes back
        // lets every kind meet the same one.
        FileUtil::Replace(StatusPath(StatusFile::kBackupName), backup);
    }
}

TEST_F(HostileFiles, WithBothCopiesRefusedTheGameStartsAfresh) {
    for (const Hostile kind : kHostiles) {
        // Both files are replaced in each round, so nothing that the round before saved can help
        // the game.
        PutHostile(StatusPath(StatusFile::kName), kind);
        PutHostile(StatusPath(StatusFile::kBackupName), kind);
        Launch();
        AwaitBoard();
        EXPECT_EQ(Status("LevelComplete"), 0) << NameOf(kind);
        Quit();
    }
}

TEST_F(HostileFiles, ADownloadedLevelGivesWayToTheShippedOne) {
    LaunchInLevel(3);
    // Counted before anything lies at the downloaded level's path, so this is the shipped level's
    // own number.
    const int shippedTiles = TilesLeft();
    for (const Hostile kind : kHostiles) {
        const std::string downloaded = GameConfig::LevelPath() + "/protoLevel/ClassicLevel/EasyLevel/Level_2.bytes";
        PutHostile(downloaded, kind);
        LaunchInLevel(3);
        EXPECT_EQ(TilesLeft(), shippedTiles) << NameOf(kind);
        // The game passes over the refused file without deleting it.
        EXPECT_TRUE(FileUtil::Exists(downloaded));
    }
}

}  // namespace
}  // namespace lantern
