// Starts from status files that a damaged disk or a hostile hand has changed.

#include <limits>

#include <gmock/gmock.h>

#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "support/BoardScenario.h"
#include "support/Damage.h"
#include "support/ExtremeNumbers.h"

namespace lantern {
namespace {

class StoredProgress : public BoardScenario {
protected:
    std::string Main() const { return dataFolder.Path() + "/status.json"; }
    std::string Backup() const { return dataFolder.Path() + "/status.backup.json"; }
    Json Saved() const { return Json::parse(FileUtil::Read(Main())); }
    bool ShowsDeveloperText() {
        const Json state = State();
        for (const Json& text : state["texts"]) {
            if (text["text"].get<std::string>().starts_with("给开发看的文案")) return true;
        }
        return false;
    }
};

TEST_F(StoredProgress, DamageThatStillParsesGivesWayToTheSecondCopy) {
    LaunchInLevel(31);
    Quit();
    const std::string whole = FileUtil::Read(Main());
    const auto damaged = [&](std::string_view from, std::string_view to) { return Damaged(whole, from, to); };
    const std::string damages[] = {
        damaged("\"LevelComplete\"", "\"Leve|Complete\""),
        damaged("\"LevelComplete\": 30,", "\"LevelComplete\": 30.0,"),
        damaged("\"LevelComplete\": 30,", "\"LevelComplete\": 3e1,"),
        damaged("\"LevelComplete\": 30,", "\"LevelComplete\": \"30\","),
        damaged("\"LevelComplete\": 30,\n", ""),
        damaged("\"IsCompleteTutorial\": true", "\"IsCompleteTutorial\": 1"),
        damaged("\"UnLockBgThemeIndexSet\": [0]", "\"UnLockBgThemeIndexSet\": [0.5]"),
    };
    int number = 0;
    for (const std::string& damage : damages) {
        FileUtil::Replace(Main(), damage);
        FileUtil::Replace(Backup(), whole);
        Launch();
        AwaitBoard();
        EXPECT_EQ(Status("LevelComplete"), 30);
        Quit();
        EXPECT_EQ(Saved()["LevelComplete"], 30);
        EXPECT_EQ(FileUtil::Read(Main() + ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(StoredProgress, NumbersAtTheirExtremesLeaveAPlayableGame) {
    LaunchInLevel(20);
    Quit();
    const Json saved = Saved();
    for (const std::int64_t extreme :
         {std::int64_t{-1}, std::int64_t{std::numeric_limits<int>::min()},
          std::int64_t{std::numeric_limits<int>::max()}, std::int64_t{std::numeric_limits<std::uint32_t>::max()}}) {
        SCOPED_TRACE(extreme);
        Json stored = WithEveryNumberAt(saved, extreme);
        stored["StatusFormat"] = saved.value("StatusFormat", 0);
        FileUtil::Replace(Main(), stored.dump());
        std::filesystem::remove(Backup());
        Launch();
        AwaitBoard();
        EXPECT_FALSE(ShowsDeveloperText());
        WinLevel();
        for (const char* count : {"LevelComplete", "CurrentClassicLevelIndex", "HighestClassicLevelIndex", "Coin",
                                  "Hint", "Shuffle", "HustleScore", "HustleLevel", "lt_lv_count", "TrophyIndex"}) {
            EXPECT_GE(Status(count), 0) << count;
        }
        EXPECT_GE(Status("curTaskNum"), -1);
        EXPECT_LT(Status("CurrentUseTileValueThemeIndex"), GameConfig::TileFrontThemeCount);
        EXPECT_LT(Status("CurrentGameBgThemeIndex"), GameConfig::BgThemeCount);
        EXPECT_LT(Status("CurrentTileBGThemeIndex"), GameConfig::TileCardThemeSkinCount);
        Quit();
    }
}

}  // namespace
}  // namespace lantern
