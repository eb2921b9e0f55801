#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "board/levels/LevelCodec.h"
#include "core/database/SqliteService.h"
#include "core/util/FileUtil.h"
#include "core/util/StringUtil.h"
#include "engine/host/UserEnvironment.h"
#include "engine/resources/Resources.h"
#include "support/LogRecorder.h"
#include "support/LoopbackServer.h"
#include "support/Scenario.h"
#include "support/Zip.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Key;

constexpr unsigned kPrivateFolder = 0700;
constexpr unsigned kPrivateFile = 0600;
constexpr unsigned kSharedFolder = 01777;

unsigned ModeOf(const fs::file_status& status) {
    return static_cast<unsigned>(status.permissions());
}

/// A first start with a backend that hands out a level pack and remote values, so that the game makes all it can.
class DataFolderScenario : public Scenario {
protected:
    DataFolderScenario() {
        const std::string level =
            ReadFile(Resources::Folder() + "/levels/easylevel/level_1.bytes", kLargestLevelBytes).value();
        const std::string pack = MakeZip({{"protoLevel/ClassicLevel/EasyLevel/Level_1.bytes", level}});
        server.Answer("/pack.zip", pack);
        server.Answer("/api/user/register", R"({"token": "12_ab"})");
        server.Answer(
            "/api/online_release/default",
            Json{{"Default",
                  {{"resource", server.Root() + "/pack.zip"}, {"resourceSize", pack.size()}, {"dataVersion", 1001}}}}
                .dump());
        server.Answer("/remote.json", R"({"ad_interval": "30"})");
        options.settings.backendRoot = server.Root();
        options.settings.remoteConfig = server.Root() + "/remote.json";
    }

    void PlayAWhile() {
        Launch();
        // The pack arrives in true time, on workers of its own.
        Await("the pack", [this] {
            Do("settle");
            return Status("DataVersion") == 1001;
        });
        Do("wait 3");
        Quit();
    }

    /// Every entry below `folder`, by its path there, with its permission bits.
    static std::map<std::string, unsigned> Modes(const std::string& folder) {
        std::map<std::string, unsigned> modes;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            modes[entry.path().lexically_relative(folder)] = ModeOf(entry.symlink_status());
        }
        return modes;
    }

    LoopbackServer server;
};

TEST_F(DataFolderScenario, WhatTheGameMakesIsItsOwnersAloneAndAFolderThatWasThereKeepsItsMode) {
    fs::permissions(dataFolder.Path(), fs::perms(kSharedFolder));
    PlayAWhile();

    EXPECT_EQ(ModeOf(fs::status(dataFolder.Path())), kSharedFolder);
    const auto modes = Modes(dataFolder.Path());
    for (const char* made :
         {"status.json", "status.backup.json", "device-id", "remote-config.json", "MainGame/GameData/BaseProject.db",
          "MainGame/Level/protoLevel/ClassicLevel/EasyLevel/Level_1.bytes", "services.jsonl"}) {
        EXPECT_THAT(modes, Contains(Key(made)));
    }
    for (const auto& [name, mode] : modes) {
        const unsigned expected = fs::is_directory(dataFolder.Path() + "/" + name) ? kPrivateFolder : kPrivateFile;
        EXPECT_EQ(mode, expected) << fmt::format("{} has mode {:o}", name, mode);
    }
}

TEST_F(DataFolderScenario, AFolderThatIsNotThereIsMadeWithItsParentsForItsOwnerOnly) {
    fs::permissions(dataFolder.Path(), fs::perms(kSharedFolder));
    options.engine.device.dataFolder = dataFolder.Path() + "/games/lantern";
    PlayAWhile();

    const auto modes = Modes(dataFolder.Path());
    EXPECT_EQ(modes.at("games"), kPrivateFolder);
    EXPECT_EQ(modes.at("games/lantern"), kPrivateFolder);
    EXPECT_EQ(modes.at("games/lantern/MainGame"), kPrivateFolder);
}

/// A link at a name of the game's, and where it leads: a file or a folder outside the data folder, or a name there that
/// is not taken.
enum class Leads { ToFile, ToFolder, Nowhere };

/// Plants links in the data folder and tells whether anything they lead to was changed, or made.
class Links {
public:
    explicit Links(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

    void Plant(const std::string& name, Leads leads) {
        const fs::path target = fs::path(_outside.Path()) / StringUtil::Replace(name, "/", "_");
        if (leads == Leads::ToFile) FileUtil::Replace(target, "kept outside");
        if (leads == Leads::ToFolder) {
            fs::create_directory(target);
            FileUtil::Replace(target / "kept", "kept outside");
        }
        const fs::path link = fs::path(_dataFolder) / name;
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
        _planted = Outside();
    }
    /// The entries outside that were changed, made or deleted since the last link was planted.
    std::vector<std::string> Changed() const {
        const std::map<std::string, std::string> now = Outside();
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : now) {
            if (!_planted.contains(name) || _planted.at(name) != bytes) changed.push_back(name);
        }
        for (const auto& [name, bytes] : _planted) {
            if (!now.contains(name)) changed.push_back(name + " (deleted)");
        }
        return changed;
    }

private:
    /// Every entry outside, with what it holds.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(_outside.Path())) {
            entries[entry.path().lexically_relative(_outside.Path())] =
                entry.is_directory() ? "a folder" : FileUtil::Read(entry.path());
        }
        return entries;
    }

    std::string _dataFolder;
    TemporaryFolder _outside;
    std::map<std::string, std::string> _planted;
};

/// The names of the files that the game writes, and of their drafts.
constexpr const char* kWrittenFiles[] = {"status.json",
                                         "status.json.new",
                                         "status.backup.json",
                                         "status.backup.json.new",
                                         "device-id",
                                         "device-id.new",
                                         "remote-config.json",
                                         "remote-config.json.new",
                                         "ad-consent.txt",
                                         "ad-consent.txt.new",
                                         "services.jsonl",
                                         "services.jsonl.new",
                                         "MainGame/GameData/BaseProject.db",
                                         "MainGame/GameData/BaseProject.db-journal",
                                         "MainGame/ZIP/1001.zip"};
/// The folders that the game makes, deletes and swaps, where they are not on the way to a file above.
constexpr const char* kFoldersWithin[] = {"MainGame/Level", "MainGame/Level.staging", "MainGame/Level.staging.old"};
/// The folders on the way to a file above.
constexpr const char* kFoldersAbove[] = {"MainGame/GameData", "MainGame/ZIP"};

class LinksScenario : public DataFolderScenario {
protected:
    LinksScenario() { options.settings.consentApplies = true; }

    /// Plays through all that writes: the consent, the remote values, the pack, the opponents' scores.
    void PlayAmongLinks() {
        Launch();
        Tap("BtnConsentDecline");
        Await("the pack", [this] {
            Do("settle");
            return Status("DataVersion") == 1001;
        });
        Do("wait 3");
        EXPECT_FALSE(Panels().empty());
        Quit();
        EXPECT_THAT(links.Changed(), testing::IsEmpty());
        // What the game did in place of writing through a link lasts.
        Launch();
        EXPECT_EQ(Status("DataVersion"), 1001);
        EXPECT_EQ(Status("LaunchTime"), 2);
        Quit();
        EXPECT_THAT(links.Changed(), testing::IsEmpty());
    }

    /// As a player who has never played.
    void StartOver() const {
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry);
    }

    Links links{dataFolder.Path()};
};

TEST_F(LinksScenario, ALinkToAFileOutsideIsNeverWrittenThrough) {
    for (const char* name : kWrittenFiles) links.Plant(name, Leads::ToFile);
    for (const char* name : kFoldersWithin) links.Plant(name, Leads::ToFolder);
    PlayAmongLinks();
}

TEST_F(LinksScenario, ALinkToANameNotThereMakesNothingThere) {
    for (const char* name : kWrittenFiles) links.Plant(name, Leads::Nowhere);
    for (const char* name : kFoldersWithin) links.Plant(name, Leads::Nowhere);
    PlayAmongLinks();
}

TEST_F(LinksScenario, ALinkInPlaceOfAFolderOfTheGamesLeadsNothingOutside) {
    for (const Leads leads : {Leads::ToFolder, Leads::Nowhere}) {
        for (const char* name : kFoldersAbove) links.Plant(name, leads);
        PlayAmongLinks();
        StartOver();
        links.Plant("MainGame", leads);
        PlayAmongLinks();
        StartOver();
    }
}

TEST_F(LinksScenario, WhatLiesAtADraftsNameIsSetAsideAndEverySaveGoesThrough) {
    std::vector<std::string> drafts;
    for (const std::string name : kWrittenFiles) {
        if (!name.ends_with(".new")) continue;
        drafts.push_back(dataFolder.Path() + "/" + name);
        fs::create_directory(drafts.back());
        FileUtil::Replace(drafts.back() + "/kept", "kept");
    }
    Given("LevelComplete", 40);
    Given("Coin", 5000);
    PlayAmongLinks();
    Launch();
    EXPECT_EQ(Status("LevelComplete"), 40);
    EXPECT_EQ(Status("Coin"), 5000);
    Quit();
    // What was at a draft's name is kept aside; the services' log is only rewritten when it grows long.
    for (const std::string& draft : drafts) {
        const bool written = !draft.ends_with("services.jsonl.new");
        EXPECT_EQ(FileUtil::Read((written ? draft + ".damaged-1" : draft) + "/kept"), "kept") << draft;
    }
}

/// Sets an environment variable, or unsets it for an empty value, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { _before ? ::setenv(_name, _before->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

/// How a player may lay out the way to the data folder, with the links and folders it takes, where the folder really
/// lies, and how it is named: by `--data-dir`, else through HOME or XDG_DATA_HOME.
struct Layout {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;
    const char* real;
    const char* dataDir;
    const char* home;
    const char* dataHome;
};

const Layout kLayouts[] = {
    {"the folder a link", {{"lantern", "real/data"}}, "real/data", "lantern", "", ""},
    {"a link to a link", {{"lantern", "real/data"}, {"again", "lantern"}}, "real/data", "again", "", ""},
    {"a folder above it a link", {{"games", "real"}}, "real/lantern", "games/lantern", "", ""},
    {"HOME a link", {{"home", "real/player"}}, "real/player/.local/share/lantern-tiles", nullptr, "home", ""},
    {"a folder above HOME a link",
     {{"homes", "real"}},
     "real/player/.local/share/lantern-tiles",
     nullptr,
     "homes/player",
     ""},
    {"XDG_DATA_HOME a link", {{"share", "real/share"}}, "real/share/lantern-tiles", nullptr, "home", "share"},
    // Beside the link lies a folder of the same name as the data folder, which the game must leave alone.
    {"'..' after a link", {{"deep", "real/far/deep"}}, "real/far/d", "deep/../d", "", ""},
};

class LinkedFolderScenario : public Scenario {
protected:
    LinkedFolderScenario() { options.settings.showLog = true; }

    /// Lays it out in a folder of its own, and names the data folder as the player would.
    void LayOut(const Layout& layout) {
        for (const char* folder : {"real/data", "real/far/deep", "real/player", "real/share", "d"}) {
            fs::create_directories(Place(folder));
        }
        for (const auto& [link, target] : layout.links) fs::create_directory_symlink(Place(target), Place(link));
        _laidOut = Entries();
        const ScopedVariable home("HOME", layout.home ? Place(layout.home) : "");
        const ScopedVariable dataHome("XDG_DATA_HOME", *layout.dataHome ? Place(layout.dataHome) : "");
        options.engine.device.dataFolder = layout.dataDir ? Place(layout.dataDir) : UserDataFolder("lantern-tiles");
    }
    std::string Place(const std::string& name) const { return dataFolder.Path() + "/" + name; }
    /// What was made since the layout, anywhere, not following a link.
    std::vector<std::string> Made() const {
        std::vector<std::string> made;
        for (const std::string& entry : Entries()) {
            if (!std::ranges::binary_search(_laidOut, entry)) made.push_back(entry);
        }
        return made;
    }
    /// What was logged since the last call.
    std::string Logged() { return _log.Take(); }

private:
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            entries.push_back(entry.path().lexically_relative(dataFolder.Path()));
        }
        std::ranges::sort(entries);
        return entries;
    }

    std::vector<std::string> _laidOut;
    LogRecorder _log;
};

TEST_F(LinkedFolderScenario, ThePlayersOwnLinksToTheDataFolderAreFollowedAndTheScoresKept) {
    using Players = std::vector<PlayerDbData>;
    using Robots = std::vector<RobotDbData>;
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        LayOut(layout);
        Launch();
        SqliteService::Instance().InsertDataAll(Players{{1, 500}, {2, 400}});
        SqliteService::Instance().InsertOrReplace(RobotDbData{3, 7, 90});
        Quit();
        Launch();
        EXPECT_EQ(SqliteService::Instance().SelectAllData<PlayerDbData>(), (Players{{1, 500}, {2, 400}}));
        EXPECT_EQ(SqliteService::Instance().SelectAllData<RobotDbData>(), (Robots{{3, 7, 90}}));
        EXPECT_EQ(Status("LaunchTime"), 2);
        Quit();

        const std::string logged = Logged();
        EXPECT_THAT(logged,
                    testing::HasSubstr("Final PATH: " + Place(layout.real) + "/MainGame/GameData/BaseProject.db"));
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr("this run only")));
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr("was a link")));
        // The data folder and the folders on the way to it are made, and nothing else outside it.
        const std::string real = std::string(layout.real) + "/";
        for (const std::string& made : Made()) {
            EXPECT_TRUE(made.starts_with(real) || real.starts_with(made + "/")) << made;
        }
        EXPECT_TRUE(FileUtil::Exists(Place(layout.real) + "/status.json"));
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry);
    }
}

/// While it exists, no file can grow past `bytes`. The signal that kills a process which tries keeps its default.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class FileSizeLimitScenario : public Scenario {
protected:
    FileSizeLimitScenario() { options.settings.showLog = true; }

    std::string Logged() { return _log.Text(); }
    Json Saved(const std::string& name) const { return Json::parse(FileUtil::Read(dataFolder.Path() + "/" + name)); }
    /// Each line of the services' log is a whole record.
    void ExpectWholeLines() const {
        std::istringstream lines(FileUtil::Read(dataFolder.Path() + "/services.jsonl"));
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(Json::accept(line)) << line;
    }

private:
    LogRecorder _log;
};

TEST_F(FileSizeLimitScenario, TheGameSavesWhatFitsAndPlaysOnInsteadOfBeingKilled) {
    Launch();
    Quit();
    ASSERT_EQ(Saved("status.json")["LaunchTime"], 1);
    // A file that starts below the limit reaches it in the middle of a write.
    fs::remove(dataFolder.Path() + "/services.jsonl");
    {
        const FileSizeLimit limit(fs::file_size(dataFolder.Path() + "/status.json") / 2);
        Launch();
        Do("wait 5");
        EXPECT_FALSE(Panels().empty());
        Quit();
    }
    EXPECT_THAT(Logged(), testing::HasSubstr("[StatusUtil] cannot write " + dataFolder.Path() +
                                             "/status.json.new: File too large"));
    EXPECT_EQ(Saved("status.json")["LaunchTime"], 1);
    ExpectWholeLines();

    // The launch under the limit could not be counted.
    Launch();
    Quit();
    EXPECT_EQ(Saved("status.json")["LaunchTime"], 2);
    ExpectWholeLines();
}

}  // namespace
}  // namespace lantern
