#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "board/levels/LevelCodec.h"
#include "core/util/FileUtil.h"
#include "engine/resources/Resources.h"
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
    ~FileSizeLimitScenario() override { Logger::RemoveListener(_listener); }

    std::string Logged() {
        const std::scoped_lock lock(_mutex);
        return _logged;
    }
    Json Saved(const std::string& name) const { return Json::parse(FileUtil::Read(dataFolder.Path() + "/" + name)); }
    /// Each line of the services' log is a whole record.
    void ExpectWholeLines() const {
        std::istringstream lines(FileUtil::Read(dataFolder.Path() + "/services.jsonl"));
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(Json::accept(line)) << line;
    }

private:
    std::mutex _mutex;
    std::string _logged;
    int _listener = Logger::AddListener([this](LogType, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _logged.append(text).append("\n");
    });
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
