// Starts from status files that a damaged disk or a hostile hand has changed.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "support/BoardScenario.h"
#include "support/Damage.h"
#include "support/ExtremeNumbers.h"

namespace lantern {
namespace {

// Both status files lie in the scenario's data folder, so a test can swap them between Quit and
// Launch, when no game is running on them. Saved parses the main file anew on each call and so
// shows what the last Quit left there.
class StoredProgress : public BoardScenario {
protected:
    std::string Main() const { return dataFolder.Path() + "/status.json"; }
    std::string Backup() const { return dataFolder.Path() + "/status.backup.json"; }
    Json Saved() const { return Json::parse(FileUtil::Read(Main())); }
    // The state is kept in a local because the loop walks a reference into it; ranging straight
    // over State()["texts"] could leave that reference to a temporary that is gone.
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
    // Taken once after Quit, this text is both the source of each damage and the good second copy,
    // so no round builds on what an earlier one saved.
    const std::string whole = FileUtil::Read(Main());
    const auto damaged = [&](std::string_view from, std::string_view to) { return Damaged(whole, from, to); };
    // Each entry is still JSON but breaks the expected shape: a misspelt key, a number written as
    // floating point (30.0, and 3e1, which parses as one too), a string for a number, a missing
    // key, a number for a boolean and a fraction in a list of indexes.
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
        // The Quit that ends a round writes the main file again, so both files are laid out afresh
        // before each launch.
        FileUtil::Replace(Main(), damage);
        FileUtil::Replace(Backup(), whole);
        Launch();
        AwaitBoard();
        EXPECT_EQ(Status("LevelComplete"), 30);
        Quit();
        EXPECT_EQ(Saved()["LevelComplete"], 30);
        // The numbering goes on across launches: the first round looks for .damaged-1 and the
        // seventh for .damaged-7, each with the damaged bytes unchanged.
        EXPECT_EQ(FileUtil::Read(Main() + ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(StoredProgress, NumbersAtTheirExtremesAreBroughtIntoTheirRangesAndPlay) {
    using Limits = std::numeric_limits<int>;
    // The ceiling for counts. Coin is not held to it: the largest int reads back as itself there,
    // while LevelComplete falls to 1,000,000,000.
    constexpr std::int64_t kMost = 1'000'000'000;
    LaunchInLevel(20);
    Quit();
    const Json saved = Saved();
    // What a count, the coins, a number where -1 stands for none, the league's tier, the tutorial's place, the unsigned
    // active time and the server's numbering read as; nothing where the type cannot hold the number, which stays as
    // it was saved.
    static constexpr const char* kKeys[] = {
        "LevelComplete",  "Coin",       "CurrentLanguage", "TrophyIndex", "CurrentTutorialLevelIndex",
        "UserActiveTime", "DataVersion"};
    struct Extreme {
        std::int64_t number;
        std::array<std::optional<std::int64_t>, std::size(kKeys)> reads;
    };
    constexpr std::nullopt_t kAsSaved = std::nullopt;
    // One past the last tutorial index is the highest place that CurrentTutorialLevelIndex may
    // take, so the largest int reads as this and not as kMost.
    constexpr int kTutorialsDone = GameConfig::MaxTutorialLevelIndex + 1;
    // The columns follow kKeys. For -1, LevelComplete and Coin rise to 0, CurrentLanguage keeps
    // -1, TrophyIndex rises to 1, and the unsigned UserActiveTime cannot hold it and stays as
    // saved. 4,294,967,295 is the reverse: only UserActiveTime can hold it, and it is then cut to
    // kMost.
    const Extreme extremes[] = {
        {-1, {0, 0, -1, 1, 0, kAsSaved, -1}},
        {Limits::min(), {0, 0, -1, 1, 0, kAsSaved, Limits::min()}},
        {Limits::max(), {kMost, Limits::max(), kMost, kMost, kTutorialsDone, kMost, Limits::max()}},
        {std::numeric_limits<std::uint32_t>::max(),
         {kAsSaved, kAsSaved, kAsSaved, kAsSaved, kAsSaved, kMost, kAsSaved}},
    };
    for (const auto& [extreme, reads] : extremes) {
        SCOPED_TRACE(extreme);
        FileUtil::Replace(Main(), WithEveryNumberAt(saved, extreme).dump());
        // Without a second copy, the values read after the launch can come only from the changed
        // main file.
        std::filesystem::remove(Backup());
        Launch();
        AwaitBoard();
        // A number out of range is mended in place; the file does not count as damaged and is not
        // set aside.
        EXPECT_FALSE(FileUtil::Exists(Main() + ".damaged-1"));
        for (size_t key = 0; key < std::size(kKeys); ++key) {
            EXPECT_EQ(Status(kKeys[key]), reads[key] ? Json(*reads[key]) : saved[kKeys[key]]) << kKeys[key];
        }
        EXPECT_FALSE(ShowsDeveloperText());
        // Winning adds to counts that may already stand at their upper end. Coin can be at the
        // largest int here, so a plain addition would overflow, and a negative count below would
        // show it.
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
