// Level packs from a real server: made as docs/backend.md says, installed at start-up and played, or refused.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "board/levels/LevelCodec.h"
#include "board/play/GameController.h"
#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/resources/Resources.h"
#include "support/BoardScenario.h"
#include "support/LoopbackServer.h"
#include "support/Zip.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr const char* kRelease = "/api/online_release/default";

/// The text of the first block of that kind after the heading.
std::string Block(const std::string& page, const std::string& heading, const std::string& kind) {
    const std::size_t section = page.find(heading);
    // The added length skips the fence itself: three backticks, the kind and the line break, so 3
    // + 4 + 1 = 8 for "json".
    const std::size_t start = page.find("```" + kind + "\n", section) + kind.size() + 4;
    std::string block = page.substr(start, page.find("```", start) - start);
    // The page indents it as part of a list.
    std::string text;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);)
        text += line.substr(std::min(line.size(), std::size_t{3})) + "\n";
    return text;
}

std::string Shipped(const std::string& path) {
    return FileUtil::Read(Resources::Folder() + "/levels/" + path);
}

// Gives the places of the tiles in a compressed level file, to compare with those on the board. As
// a set it does not depend on the order in which either side lists them.
std::set<TilePos> PositionsIn(const std::string& levelFile) {
    const LevelDataConfig level = ParseLevel(Util::Decompress(levelFile));
    std::set<TilePos> positions;
    for (const LTCConfig& tile : level.tiledatas()) positions.insert(GetPValue(tile));
    return positions;
}

/// Two tiles within the limits of a level file, one of them far off any screen.
std::string OffScreenLevel() {
    LevelDataConfig level;
    SetMaxSizeValue(level, {10'000, 10'000, 10'000});
    for (const TilePos pos : {TilePos{0, 0, 0}, TilePos{9998, 9998, 9998}}) {
        LTCConfig& tile = *level.add_tiledatas();
        SetPValue(tile, pos);
        // The tile has already been added, so the size gives the indices 1 and 2. Both get the
        // same value and so form a pair: only their places make the level unplayable.
        tile.set_i(level.tiledatas_size());
        tile.set_v(1000);
    }
    return Util::Compress(level.SerializeAsString());
}

class LevelPackScenario : public BoardScenario {
protected:
    LevelPackScenario() {
        // Has to be set before the launch, which the tests do later; the server's address is known
        // only once it is running.
        options.settings.backendRoot = server.Root();
        server.Answer("/api/user/register", R"({"token": "12_ab"})");
    }
    // Quits here because the body of this destructor runs before the members are destroyed: the
    // game must not outlive the server it talks to.
    ~LevelPackScenario() override { Quit(); }

    /// Answers the release request with the record that the page shows, for that archive.
    void Offer(const std::string& path, std::int64_t size) {
        // Only the address and the size are replaced. All else, the version included, comes from
        // the page, so a mistake in its example fails these tests.
        Json release = Json::parse(Block(Page(), "## Publishing a level pack", "json"));
        release["Default"]["resource"] = server.Root() + path;
        release["Default"]["resourceSize"] = size;
        server.Answer(kRelease, release.dump());
    }
    // Declares the true size of the archive. Tests that need a false one call Offer themselves.
    void Publish(const std::string& archive) {
        server.Answer("/1001.zip", archive);
        Offer("/1001.zip", std::ssize(archive));
    }

    /// Runs the page's recipe on a build whose levels are these files, and gives the archive it makes.
    std::string FollowTheRecipe(const std::map<std::string, std::string>& levels) {
        for (const auto& [path, bytes] : levels) {
            fs::create_directories(fs::path(recipe.Path() + "/build/content/levels/" + path).parent_path());
            FileUtil::Replace(recipe.Path() + "/build/content/levels/" + path, bytes);
        }
        FileUtil::Replace(recipe.Path() + "/recipe.sh", Block(Page(), "## Publishing a level pack", "sh"));
        // With -e the recipe stops at its first failing command. Its output goes to a file, as the
        // page has it print the size that is to be declared, which is compared with the real one
        // below.
        const std::string run = fmt::format("cd '{}' && sh -e recipe.sh > size", recipe.Path());
        EXPECT_EQ(std::system(run.c_str()), 0);
        const std::string archive = FileUtil::Read(recipe.Path() + "/1001.zip");
        EXPECT_EQ(std::stoll(FileUtil::Read(recipe.Path() + "/size")), std::ssize(archive));
        return archive;
    }

    /// Until the pack on offer is installed or refused.
    void LaunchAndSettle() {
        Launch();
        Do("wait 3");
        Do("settle");
    }

    /// What the data folder holds besides the game's own data.
    std::set<std::string> PackFiles() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path() + "/MainGame")) {
            const std::string name = entry.path().lexically_relative(dataFolder.Path() + "/MainGame");
            if (!name.starts_with("GameData")) files.insert(name);
        }
        return files;
    }

    static std::set<TilePos> BoardPositions() {
        std::set<TilePos> positions;
        for (const auto& [pos, tile] : Board().Tiles()) positions.insert(pos);
        return positions;
    }

    static std::string Page() {
        // Reads the page from the source tree, so the tests follow the documentation as it stands
        // now.
        std::ifstream file(LANTERN_SOURCE_DIR "/docs/backend.md");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    LoopbackServer server;
    TemporaryFolder recipe;
};

TEST_F(LevelPackScenario, APackMadeAsTheDocumentationSaysIsPlayedButNotItsLevelThatLiesOffTheScreen) {
    const std::string published = Shipped("hardlevel/level_7.bytes");
    // The easy levels of the pack are made from shipped hard ones, so a board that matches them
    // can only have come from the pack.
    Publish(FollowTheRecipe({{"easylevel/level_0.bytes", published},
                             {"easylevel/level_1.bytes", OffScreenLevel()},
                             {"normallevel/level_0.bytes", Shipped("hardlevel/level_8.bytes")},
                             {"hardlevel/level_0.bytes", Shipped("hardlevel/level_9.bytes")}}));
    LaunchAndSettle();
    EXPECT_EQ(Status("DataVersion"), 1001);
    // Once the pack is installed, the downloaded archive must be gone.
    EXPECT_THAT(PackFiles(), testing::Not(testing::Contains(testing::StartsWith("ZIP/"))));

    LaunchInLevel(1);
    EXPECT_EQ(BoardPositions(), PositionsIn(published));
    LaunchInLevel(2);
    // The pack's own second level has a tile far off the screen, so the shipped level of that
    // number is played in its place.
    EXPECT_EQ(BoardPositions(), PositionsIn(Shipped("easylevel/level_1.bytes")));
}

TEST_F(LevelPackScenario, APackFromWhichNoLevelCanBeReadIsRefused) {
    const std::string level = Shipped("hardlevel/level_7.bytes");
    // Each pack has one thing wrong against protoLevel/ClassicLevel/EasyLevel/Level_0.bytes: the
    // file name in lower case, the folders in lower case, a level that cannot be shown, and no
    // protoLevel folder.
    const std::vector<std::vector<ZipEntry>> packs{
        {{"protoLevel/ClassicLevel/EasyLevel/level_0.bytes", level}},
        {{"protoLevel/classiclevel/easylevel/Level_0.bytes", level}},
        {{"protoLevel/ClassicLevel/EasyLevel/Level_0.bytes", OffScreenLevel()}},
        {{"ClassicLevel/EasyLevel/Level_0.bytes", level}},
    };
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.front().name);
        Publish(MakeZip(pack));
        LaunchAndSettle();
        EXPECT_EQ(Status("DataVersion"), 1000);
        EXPECT_THAT(PackFiles(), IsEmpty());
    }
    // One download for each launch: the packs were fetched and then refused, not passed over, and
    // a refusal does not keep the next launch from trying again.
    EXPECT_EQ(server.Requests("/1001.zip").size(), packs.size());
}

TEST_F(LevelPackScenario, APackLongerThanDeclaredIsStoppedAndOneTooLargeIsNotFetched) {
    // Sends ten bytes whenever asked and never says that it is done. Being chunked, the answer has
    // no length that could give it away, so the game has to count for itself.
    server.On("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/zip", [](std::size_t, httplib::DataSink& sink) { return sink.write("0123456789", 10); });
    });
    server.Answer("/1001.zip", "PK");
    // 600 MiB by the declaration alone, while the body has two bytes: the size in the record must
    // be enough to refuse it, without any request.
    Offer("/1001.zip", 600 << 20);
    LaunchAndSettle();
    EXPECT_TRUE(server.Requests("/1001.zip").empty());

    // Declared as 1 MiB, this one is small enough to be fetched, and has to be cut off when more
    // arrives.
    Offer("/endless", 1 << 20);
    LaunchAndSettle();
    // A single request: a download that was cut off is not tried again in the same launch.
    EXPECT_EQ(server.Requests("/endless").size(), 1u);
    EXPECT_EQ(Status("DataVersion"), 1000);
    EXPECT_THAT(PackFiles(), IsEmpty());
}

TEST_F(LevelPackScenario, TheNextStartClearsWhatAnInterruptedInstallLeft) {
    // What can be left at different points of an install: new levels half in place, the old ones
    // set aside, and the archive itself.
    for (const char* left : {"Level.staging/protoLevel/ClassicLevel/EasyLevel/Level_0.bytes",
                             "Level.staging.old/protoLevel/tutoriallevel/level_0.bytes", "ZIP/1001.zip"}) {
        const std::string path = dataFolder.Path() + "/MainGame/" + left;
        fs::create_directories(fs::path(path).parent_path());
        FileUtil::Replace(path, std::string(1 << 20, 'x'));
    }
    // No release is on offer in this test, so the clearing must not depend on a new pack arriving.
    LaunchAndSettle();
    EXPECT_THAT(PackFiles(), IsEmpty());
}

}  // namespace
}  // namespace lantern
