/*
 * Checks that the player's saved state survives restarts, damaged files, failed writes and a
 * killed process. StatusUtil gives access to the state of the running game, while StatusStore
 * opens the same folder separately and so shows what is on disk. A state is kept as a main file
 * and a second copy; loading prefers the main file, falls back to the copy, and then to whatever
 * single values can still be read. Files found damaged are kept under numbered names. The damage
 * tests write the files first and restart before reading through StatusUtil, unless nothing has
 * been read yet, because state that is already loaded would hide the change.
 */
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/status/StatusBatch.h"
#include "core/status/StatusStore.h"
#include "core/status/StatusUtil.h"
#include "support/CoreTest.h"
#include "support/Damage.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class StatusTest : public CoreTest {
protected:
    std::string Main() const { return Folder() + "/status.json"; }
    std::string Backup() const { return Folder() + "/status.backup.json"; }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next line runs.
    static void Overwrite(const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; }
    // Opens a new store, so the answer comes from disk and not from what StatusUtil holds; -1
    // stands for a missing key. Opening can also repair: with a damaged main file, this call puts
    // the second copy in its place.
    int StoredCoin() const { return StatusStore(Folder()).Load("Coin", -1); }
};

TEST_F(StatusTest, AFirstRunReadsDefaultsThatReachTheDiskWithTheNextWrite) {
    EXPECT_EQ(StatusUtil::Hint(), 3);
    EXPECT_EQ(StatusUtil::InstallDate(), DateTime::From(1970, 1, 1));
    EXPECT_EQ(StatusUtil::UnLockBgThemeIndexSet(), IntSet{0});
    // Round brackets matter here: six zeros, where braces would make the two numbers 6 and 0.
    EXPECT_EQ(StatusUtil::OpenAdConfigArray(), IntList(6, 0));
    // Reading alone must not create the file. The first write then stores the defaults of the
    // other keys along with the changed one.
    EXPECT_FALSE(fs::exists(Main()));

    StatusUtil::SetCoin(7);
    EXPECT_THAT(FileUtil::Read(Main()), AllOf(HasSubstr("\"Coin\": 7"), HasSubstr("\"Hint\": 3")));
}

TEST_F(StatusTest, ABatchReachesTheDiskWhenTheOutermostEnds) {
    StatusUtil::SetCoin(1);
    {
        const StatusBatch outer;
        {
            const StatusBatch inner;
            StatusUtil::SetCoin(2);
        }
        EXPECT_EQ(StatusUtil::Coin(), 2);
        // The inner batch has ended, but the outer one still holds the write back: the game
        // already sees 2 while the disk has 1.
        EXPECT_EQ(StoredCoin(), 1);
    }
    EXPECT_EQ(StoredCoin(), 2);
}

TEST_F(StatusTest, EveryTypeReadsBackExactlyAfterARestart) {
    const DateTime tick = DateTime::From(2026, 3, 29, 2, 30, 59) + TimeSpan{1234567};
    // One list of samples serves for saving and for reading back, so the two cannot drift apart.
    // No sample equals its type's default, so a key that was lost cannot pass by way of the
    // fallback T{}.
    const auto forEachSample = [&](const auto& visit) {
        visit("bool", true);
        visit("int", std::numeric_limits<int>::min());
        visit("uint", std::numeric_limits<std::uint32_t>::max());
        visit("float", 0.1f);
        visit("infinite", -std::numeric_limits<float>::infinity());
        // The length is given because the text holds a zero byte, at which it would otherwise end.
        // The two Chinese characters take three bytes each in UTF-8, and the space, quote,
        // backslash, line break, zero and exclamation mark make it 12.
        visit("a \"quoted\" key", std::string("灯笼 \"\\\n\0!", 12));
        visit("date", tick);
        visit("list", IntList{3, -1, 3});
        visit("set", IntSet{-5, 0, 9});
        visit("ints", IntMap<int>{{-1, 2}, {10, 0}});
        visit("texts", IntMap<std::string>{{1, ""}, {2, "Ana"}});
        visit("dates", IntMap<DateTime>{{0, tick}, {1, DateTime()}, {2, DateTime::From(9999, 12, 31, 23, 59, 59)}});
        visit("lists", IntMap<IntList>{{1, {5, 8}}, {2, {}}});
    };
    forEachSample([](const char* key, const auto& value) { StatusUtil::Save(key, value); });
    Restart();
    forEachSample(
        []<class T>(const char* key, const T& value) { EXPECT_EQ(StatusUtil::Load(key, T{}), value) << key; });
}

TEST_F(StatusTest, NamedAndGenericAccessShareTheirKeys) {
    StatusUtil::SetHint(9);
    EXPECT_EQ(StatusUtil::Hint(), 9);
    StatusUtil::Save("Hint", 4);
    EXPECT_EQ(StatusUtil::Hint(), 4);
    StatusUtil::Save("Formed", 1);
    // Deleting a key that has a named accessor brings back its default, which stays in the file.
    // "Formed" has none, so it vanishes from the file.
    StatusUtil::Delete("Hint");
    StatusUtil::Delete("Formed");
    EXPECT_THAT(FileUtil::Read(Main()), AllOf(HasSubstr("\"Hint\": 3"), Not(HasSubstr("Formed"))));
    EXPECT_EQ(StatusUtil::Hint(), 3);
}

TEST_F(StatusTest, AFileTheGameWroteReadsBackExactlyAndHoldsEveryKey) {
    StatusUtil::SetLevelComplete(30);
    Restart();
    const std::string written = FileUtil::Read(Main());
    EXPECT_EQ(StatusUtil::ToJson(), written);
    EXPECT_THAT(written, HasSubstr("\"StatusFormat\": 2"));
    // Coins are at 0 already, so whether or not this leads to a write, the bytes must stay the
    // same.
    StatusUtil::SetCoin(0);
    EXPECT_EQ(FileUtil::Read(Main()), written);
}

TEST_F(StatusTest, AFileFromBeforeTheFormatsNeedNotHoldEveryKey) {
    // There is no "StatusFormat" here, so missing keys are no damage and just take their defaults.
    // The next write adds the format and those keys and carries the unknown key along.
    Overwrite(Main(), R"({"LevelComplete": 30, "FromALaterVersion": 1})");
    EXPECT_EQ(StatusUtil::LevelComplete(), 30);
    StatusUtil::SetCoin(5);
    EXPECT_THAT(FileUtil::Read(Main()), AllOf(HasSubstr("\"StatusFormat\": 2"), HasSubstr("\"Hint\": 3"),
                                              HasSubstr("\"FromALaterVersion\": 1")));
    EXPECT_FALSE(fs::exists(Main() + ".damaged-1"));
}

/// Damage that leaves the file valid JSON, as one flipped bit or a hand's edit would.
TEST_F(StatusTest, AFileThatParsesButDidNotComeWholeFromTheGameGivesWayToTheSecondCopy) {
    StatusUtil::SetLevelComplete(30);
    StatusUtil::SetrobotScore({{1, 5}});
    Restart();
    const std::string whole = FileUtil::Read(Main());
    const auto damaged = [&](std::string_view from, std::string_view to) { return Damaged(whole, from, to); };
    // Each of these still parses, so only a strict check of keys and types finds it. 30.0 and 3e1
    // equal 30 but are not how the game writes it, and 4294967326 is 2^32 + 30, which would turn
    // into 30 if it were cut to 32 bits. The missing "Hint" counts as damage only because the file
    // states its format.
    const std::string damages[] = {
        damaged("\"LevelComplete\"", "\"Leve|Complete\""),
        damaged("\"LevelComplete\": 30", "\"LevelComplete\": 30.0"),
        damaged("\"LevelComplete\": 30", "\"LevelComplete\": 3e1"),
        damaged("\"LevelComplete\": 30", "\"LevelComplete\": \"30\""),
        damaged("\"LevelComplete\": 30", "\"LevelComplete\": 4294967326"),
        damaged("\"MusicOn\": true", "\"MusicOn\": 1"),
        damaged("\"InstallDate\": \"1970-01-01T00:00:00\"", "\"InstallDate\": \"1970-21-01T00:00:00\""),
        damaged("\"UnLockBgThemeIndexSet\": [0]", "\"UnLockBgThemeIndexSet\": {}"),
        damaged("\"robotScore\": {\"1\":5}", "\"robotScore\": {\"1\":null}"),
        damaged("\"PlayerName\": \"\"", "\"PlayerName\": null"),
        damaged("\"Hint\": 3,\n", ""),
        damaged("\"StatusFormat\": 2", "\"StatusFormat\": \"2\""),
    };
    int number = 0;
    for (const std::string& damage : damages) {
        Overwrite(Main(), damage);
        // The second copy is put back in every round, so no round depends on what the one before
        // left there.
        Overwrite(Backup(), whole);
        Restart();
        EXPECT_EQ(StatusUtil::LevelComplete(), 30) << damage;
        EXPECT_EQ(FileUtil::Read(Main()), whole);
        EXPECT_EQ(FileUtil::Read(Main() + ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(StatusTest, WithoutAWholeCopyWhatStillReadsOfTheFileIsKept) {
    // The file states no format, so it is read value by value. A value that does not fit its type
    // is dropped whole: 1.5 coins become 0 and not 1, one bad key empties the map of scores, and
    // 30 February gives the default date. "Trophy" is fine and stays 12.
    const std::string damage = R"({"Hint": "9", "Shuffle": 4294967299, "Coin": 1.5, "UserActiveTime": -1,
        "MusicOn": 0, "PlayerName": null, "InstallDate": "2026-02-30T00:00:00", "robotScore": {"1": 2, "x": 3},
        "UnLockBgThemeIndexSet": [1, "2"], "Trophy": 12, "FromALaterVersion": {"a": [1]}})";
    Overwrite(Main(), damage);
    // The second copy is cut short, so there is no whole copy to fall back on.
    Overwrite(Backup(), "{\"Trophy\"");
    EXPECT_EQ(StatusUtil::Hint(), 3);
    EXPECT_EQ(StatusUtil::Shuffle(), 3);
    EXPECT_EQ(StatusUtil::Coin(), 0);
    EXPECT_EQ(StatusUtil::UserActiveTime(), 0u);
    EXPECT_TRUE(StatusUtil::MusicOn());
    EXPECT_EQ(StatusUtil::PlayerName(), "");
    EXPECT_EQ(StatusUtil::InstallDate(), DateTime::From(1970, 1, 1));
    EXPECT_TRUE(StatusUtil::robotScore().empty());
    EXPECT_EQ(StatusUtil::UnLockBgThemeIndexSet(), IntSet{0});
    EXPECT_EQ(StatusUtil::Trophy(), 12);
    EXPECT_EQ(FileUtil::Read(Main() + ".damaged-1"), damage);
    EXPECT_EQ(FileUtil::Read(Backup() + ".damaged-1"), "{\"Trophy\"");

    // A name that is not valid UTF-8 must not spoil the file for the other keys. After the restart
    // the trophies are still there and nothing more was set aside.
    StatusUtil::SetPlayerName("not UTF-8: \xff");
    Restart();
    EXPECT_EQ(StatusUtil::Trophy(), 12);
    EXPECT_THAT(FileUtil::Read(Main()), HasSubstr(R"("FromALaterVersion": {"a":[1]})"));
    EXPECT_FALSE(fs::exists(Main() + ".damaged-2"));
}

TEST_F(StatusTest, StoredNumbersAreKeptWithinTheirRanges) {
    constexpr int kMost = 1'000'000'000;
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The numbers are 64 bits wide because the cases include the largest unsigned 32-bit value,
    // which an int cannot hold.
    struct Case {
        const char* key;
        std::int64_t stored;
        std::int64_t read;
    };
    // A number beyond its range becomes the nearest bound: 2147483647 for "LevelComplete" is read
    // as 1000000000, and -3 hints as 0. The ranges differ by key: coins may go up to the largest
    // int, "curTaskNum" and "CurrentLanguage" down to -1, "TrophyIndex" begins at 1, and a theme
    // index ends one below the number of themes. "DataVersion" keeps even the lowest int.
    const Case cases[] = {
        {"LevelComplete", kLargest, kMost},
        {"CurrentClassicLevelIndex", -1, 0},
        {"HighestClassicLevelIndex", kLeast, 0},
        {"Hint", -3, 0},
        {"Coin", kLargest, kLargest},
        {"Coin", -1, 0},
        {"CurrentTutorialLevelIndex", kLargest, GameConfig::MaxTutorialLevelIndex + 1},
        {"UserActiveTime", std::numeric_limits<std::uint32_t>::max(), kMost},
        {"curTaskNum", kLeast, -1},
        {"curTaskNum", kLargest, kMost},
        {"CurrentLanguage", -2, -1},
        {"TrophyIndex", 0, 1},
        {"CurrentUseTileValueThemeIndex", -1, 0},
        {"CurrentUseTileValueThemeIndex", kLargest, GameConfig::TileFrontThemeCount - 1},
        {"CurrentTileBGThemeIndex", kLargest, GameConfig::TileCardThemeSkinCount - 1},
        {"CurrentGameBgThemeIndex", kLeast, 0},
        {"DataVersion", kLeast, kLeast},
    };
    for (const Case& stored : cases) {
        // Doubled braces give single ones, so the file reads like {"Coin": -1}. It states no
        // format, which is why one key is enough.
        Overwrite(Main(), fmt::format(R"({{"{}": {}}})", stored.key, stored.stored));
        Restart();
        EXPECT_EQ(StatusCodec::SplitObject(StatusUtil::ToJson()).value().at(stored.key), std::to_string(stored.read))
            << stored.key << " " << stored.stored;
    }
    // The same bounds hold for values set while the game runs, by name or from JSON.
    StatusUtil::SetLevelComplete(kLargest);
    StatusUtil::SetFromJson("Hint", "-1");
    EXPECT_EQ(StatusUtil::LevelComplete(), kMost);
    EXPECT_EQ(StatusUtil::Hint(), 0);
}

TEST_F(StatusTest, ADamagedFileIsKeptAndTheSecondCopyTakesItsPlace) {
    {
        StatusStore store(Folder());
        store.Save("AccountToken", std::string("top-secret"));
        store.Save("Coin", 42);
    }
    const std::string whole = FileUtil::Read(Main());
    // From an empty file to one nested 100,000 levels deep, which would exhaust the stack of a
    // parser that calls itself for each level. "[1, 2]" is valid JSON but no object, and the fifth
    // is a complete object with zero bytes after it.
    const std::string damages[] = {"",
                                   whole.substr(0, 28),
                                   std::string(whole.size(), '\0'),
                                   "[1, 2]",
                                   "{}" + std::string(9, '\0'),
                                   "{\"a\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    int number = 0;
    for (const std::string& damage : damages) {
        Overwrite(Main(), damage);
        // This call does the repair that the next two lines check. The second copy is not written
        // again between rounds, so a repair must leave it whole.
        EXPECT_EQ(StoredCoin(), 42);
        EXPECT_EQ(FileUtil::Read(Main()), whole);
        EXPECT_EQ(FileUtil::Read(Main() + ".damaged-" + std::to_string(++number)), damage);
    }
    EXPECT_THAT(Logged(), AllOf(HasSubstr("damaged"), Not(HasSubstr("top-secret"))));
}

TEST_F(StatusTest, WithBothCopiesDamagedTheDefaultsApplyAndBothAreKept) {
    Overwrite(Main(), "{\"Coin\": 4");
    Overwrite(Backup(), "{\"Coin\"");
    // The cut-off file shows a 4, but the number may have been longer, so it is not used.
    EXPECT_EQ(StatusUtil::Coin(), 0);
    StatusUtil::SetCoin(1);
    Restart();
    EXPECT_EQ(StatusUtil::Coin(), 1);
    EXPECT_EQ(FileUtil::Read(Main() + ".damaged-1"), "{\"Coin\": 4");
    EXPECT_EQ(FileUtil::Read(Backup() + ".damaged-1"), "{\"Coin\"");
}

/// Writes four bytes at a time, and runs `fault` in place of call number `failing` of the thread that made it.
class FaultyCalls : public FileCalls {
public:
    FaultyCalls(int failing, int (*fault)()) : _remaining(failing), _fault(fault) {}
    // The count goes below zero when the chosen call is made. With 2 it runs 2, 1, 0, the third
    // call fails, and -1 is left.
    bool HasFailed() const { return _remaining < 0; }

    int Create(const char* path) const override { return IsDue() ? _fault() : FileCalls::Create(path); }
    std::ptrdiff_t Write(int file, std::string_view bytes) const override {
        // Takes four bytes at most, so the caller has to go on writing the rest, and a fault can
        // fall in the middle of the content.
        return IsDue() ? _fault() : FileCalls::Write(file, bytes.substr(0, 4));
    }
    // The file is really closed before the fault runs, so a simulated failure does not leak the
    // descriptor.
    int Close(int file) const override { return FileCalls::Close(file) != 0 || IsDue() ? _fault() : 0; }
    int Rename(const char* from, const char* to) const override {
        return IsDue() ? _fault() : FileCalls::Rename(from, to);
    }
    int Sync(int file) const override {
        // Syncing must happen on another thread, so that a save never holds up the game. It is not
        // among the calls that are counted.
        EXPECT_NE(gettid(), _thread) << "the caller waits for the disk";
        return FileCalls::Sync(file);
    }

private:
    // The thread is compared first, so calls from other threads neither count nor fail, and only
    // one thread ever changes the counter. Once below zero it never matches again, so one object
    // causes one failure.
    bool IsDue() const { return gettid() == _thread && _remaining-- == 0; }

    // Taken at construction, so the object must be made on the thread that will do the saving.
    const pid_t _thread = gettid();
    // Mutable because the overridden calls are const but have to count.
    mutable int _remaining;
    int (*_fault)();
};

// Four writes of up to four bytes mean a file of 13 to 16 bytes. This fits one short key with a
// one-digit value; a longer value or another layout changes the number.
constexpr int kCallsInAWrite = 7;  // create, four writes, close, rename

TEST_F(StatusTest, AFailureAtAnyStepOfAWriteIsLoggedAndLeavesTheOldFile) {
    StatusStore(Folder()).Save("Coin", 1);
    // The steps count from 0, so the last round, step 7, lets the whole write succeed. It shows
    // that the number of calls above is right.
    for (int step = 0; step <= kCallsInAWrite; ++step) {
        // Behaves like a system call on a full disk: sets errno and returns -1.
        const FaultyCalls calls(step, [] { return errno = ENOSPC, -1; });
        StatusStore store(Folder(), calls);
        store.Save("Coin", 2);
        // The game goes on with the new value even when the disk did not take it.
        EXPECT_EQ(store.Load("Coin", 0), 2);
        EXPECT_EQ(calls.HasFailed(), step < kCallsInAWrite);
        // A failed round leaves 1 on disk, so the next round starts from the same state.
        EXPECT_EQ(StoredCoin(), calls.HasFailed() ? 1 : 2) << "step " << step;
        EXPECT_FALSE(fs::exists(Main() + ".new"));
    }
    for (const char* step : {"create", "write", "close", "replace"}) {
        EXPECT_THAT(Logged(), HasSubstr(std::string("cannot ") + step));
    }
}

TEST_F(StatusTest, AProcessKilledAtAnyStepOfAWriteLeavesTheOldOrTheNewState) {
    StatusStore(Folder()).Save("Coin", 1);
    for (int step = 0; step <= kCallsInAWrite; ++step) {
        const pid_t child = fork();
        if (child == 0) {
            // Made after the fork, since it remembers the thread it was made on, and that has to
            // be the child's.
            const FaultyCalls calls(step, [] { return raise(SIGKILL); });
            StatusStore store(Folder(), calls);
            store.Save("Coin", 2);
            // At step 7 no call is due, so the save completes and the child dies here, without
            // destructors or any other tidying. The new value must be on disk by the time Save
            // returns.
            raise(SIGKILL);
        }
        // The parent reads only once the child is gone, so the files no longer change.
        waitpid(child, nullptr, 0);
        EXPECT_EQ(StoredCoin(), step < kCallsInAWrite ? 1 : 2) << "step " << step;
    }
    // A half-written file must never be taken for the state itself, so no kill leaves anything to
    // set aside.
    EXPECT_FALSE(fs::exists(Main() + ".damaged-1"));
}

TEST_F(StatusTest, OnlyTheOwnerCanReadTheFilesAndTheFolderKeepsItsMode) {
    // With the folder open to everyone, only the modes of the files themselves keep others out.
    fs::permissions(Folder(), fs::perms::all);
    StatusUtil::SetAccountToken("top-secret");
    Restart();
    for (const std::string& path : {Main(), Backup()}) {
        // Masks out the owner's bits; whatever is left would be a right of the group or of others.
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    EXPECT_EQ(fs::status(Folder()).permissions(), fs::perms::all);
}

TEST_F(StatusTest, ClearedDataStayCleared) {
    StatusUtil::SetCoin(5);
    StatusUtil::SetCoin(6);
    StatusUtil::StopSaving();
    fs::remove(Main());
    fs::remove(Backup());
    // Saving is off, so neither this change nor the restart may bring the removed files back.
    StatusUtil::SetCoin(7);
    Restart();
    EXPECT_EQ(StatusUtil::Coin(), 0);
    EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(StatusTest, KeysCanBeSetFromAndDumpedAsJson) {
    StatusUtil::SetFromJson("HustleStartTime", R"("2026-03-02T12:00:00")");
    EXPECT_EQ(StatusUtil::HustleStartTime(), DateTime::From(2026, 3, 2, 12, 0, 0));
    // Unlike Save, which accepts any key, SetFromJson refuses a value of the wrong type and a key
    // it does not know.
    EXPECT_THROW(StatusUtil::SetFromJson("Coin", "true"), std::invalid_argument);
    EXPECT_THROW(StatusUtil::SetFromJson("Gold", "1"), std::invalid_argument);
    EXPECT_EQ(StatusCodec::SplitObject(StatusUtil::ToJson()).value().at("DataVersion"), "1000");
}

}  // namespace
}  // namespace lantern
