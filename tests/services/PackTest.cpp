/*
 * Runs the update of the level pack from the release notice to the installed files. Check
 * publishes a notice with an address, a size and a version, and then lets the game look for
 * updates; Publish also puts the archive behind that address. The outcome is read from the files
 * in the data folder, the stored data version and the toasts. Several tests run many cases on one
 * fixture, so a refused pack must leave the old one and its version in place for the next case to
 * start from.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "core/status/StatusUtil.h"
#include "services/DeveloperToast.h"
#include "services/packs/OnlineResUtil.h"
#include "support/ServerTest.h"
#include "support/Zip.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* kRelease = "/api/online_release/default";

/// The game's own check reads levels, which lie above this floor; here any file will do.
bool HoldsAFile(const std::string& folder) {
    return std::ranges::any_of(fs::recursive_directory_iterator(folder),
                               [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
}

/// So many empty folders that they alone would fill a disk.
std::vector<ZipEntry> Folders(int count) {
    std::vector<ZipEntry> entries;
    // The trailing slash is what makes a zip entry a folder.
    for (int index = 0; index < count; ++index) entries.push_back({fmt::format("protoLevel/{}/", index), ""});
    return entries;
}

class PackTest : public ServerTest {
protected:
    // Sets up what the tests compare with: the session token that the release request must carry,
    // and an old pack of one file that an update either replaces or leaves alone.
    PackTest() {
        TestManager::Instance().product = false;
        DeveloperToast::Instance().Shown.Add(Owner::Run(), [this](const std::string& text) { toasts.push_back(text); });
        server.Answer("/api/user/register", R"({"token": "12_ab"})");
        fs::create_directories(GameConfig::LevelPath() + "/protoLevel");
        FileUtil::Replace(GameConfig::LevelPath() + "/protoLevel/old", "old");
    }

    // The doubled braces are single ones in the result. The default version, 1005, is newer than
    // the 1000 that the game starts with, so an update is due.
    static std::string Release(const std::string& address, std::int64_t size, int version = 1005) {
        return fmt::format(R"({{"default": {{"resource": "{}", "resourceSize": {}, "dataVersion": {}}}}})", address,
                           size, version);
    }
    void Check(const std::string& address, std::int64_t size, int version = 1005) {
        server.Answer(kRelease, Release(address, size, version));
        // Cleared for each check, so that the toasts can be compared as a whole list.
        toasts.clear();
        OnlineResUtil::CheckUpdate(HoldsAFile);
        Settle();
    }
    // `sizeError` changes only the announced size: with +1 the archive arrives one byte short of
    // it, with -1 one byte over.
    void Publish(const std::string& archive, int sizeError = 0, int status = 200) {
        server.Answer("/pack.zip", archive, status);
        Check(server.Root() + "/pack.zip", std::ssize(archive) + sizeError);
    }

    /// All but folders and the status file.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
            const std::string name = entry.path().lexically_relative(Folder());
            // The status of the link itself is taken, so a link to a folder that an archive left
            // behind is listed like a file.
            const bool isFolder = fs::is_directory(entry.symlink_status());
            if (!isFolder && !name.starts_with("status")) files.insert(name);
        }
        return files;
    }
    void ExpectOldPackAfter(const char* failure) {
        SCOPED_TRACE(failure);
        EXPECT_THAT(Files(), ElementsAre("MainGame/Level/protoLevel/old"));
        EXPECT_EQ(StatusUtil::DataVersion(), 1000);
        // Three toasts mean that the check found the newer release and failed only at the pack:
        // the start, the online version, then the failure.
        EXPECT_THAT(toasts, ElementsAre(testing::_, testing::_, "拉取线上关卡文件失败"));
    }

    // The second name has a backslash, as some archivers write it, and must still end up as
    // protoLevel/new.
    const std::string pack = MakeZip({{"protoLevel/first", "the first"}, {"protoLevel\\new", "the new level"}});
    std::vector<std::string> toasts;
};

TEST_F(PackTest, InstallsANewerPackOnce) {
    EXPECT_EQ(OnlineResUtil::OnlineVersion(), -1);
    Publish(pack);
    EXPECT_THAT(Files(), ElementsAre("MainGame/Level/protoLevel/first", "MainGame/Level/protoLevel/new"));
    EXPECT_EQ(std::pair(StatusUtil::DataVersion(), OnlineResUtil::OnlineVersion()), std::pair(1005, 1005));
    EXPECT_THAT(toasts, ElementsAre("开始拉取线上关卡信息,本地版本：1000", "开始拉取线上关卡文件,线上版本：1005",
                                    "拉取线上关卡文件成功,本地版本：1005"));
    // Taken before the second check, which asks for the release again.
    const auto request = Only(kRelease);
    EXPECT_EQ(std::tie(request.method, request.body), std::tuple("GET", ""));
    EXPECT_EQ(request.get_header_value("X-KXW-SESSION-TOKEN"), "12_ab");

    Publish(pack);
    EXPECT_EQ(toasts.back(), "线上版本：1005");
    // The second check met the same version and fetched nothing, so there is still one download.
    // The token goes to the game's own interface but not to the pack's address.
    EXPECT_FALSE(Only("/pack.zip").has_header("X-KXW-SESSION-TOKEN"));
}

TEST_F(PackTest, SaysWhenThereIsNoRelease) {
    Check("", 0, 0);
    EXPECT_EQ(toasts.back(), "拉取失败");
    server.Answer(kRelease, "{}");
    // Called directly, because Check would put a complete release in place of the empty one.
    OnlineResUtil::CheckUpdate(HoldsAFile);
    Settle();
    EXPECT_EQ(toasts.back(), "网络请求失败");
}

TEST_F(PackTest, TheOldPackSurvivesABadDownload) {
    Publish(pack, +1);
    ExpectOldPackAfter("too short");
    Publish(pack, -1);
    ExpectOldPackAfter("too long");
    Publish(pack, 0, 500);
    ExpectOldPackAfter("an error status");

    const TemporaryFolder elsewhere;
    FileUtil::Replace(elsewhere.Path() + "/pack.zip", pack);
    // The file exists and has the announced size, so only the kind of address is left as a reason
    // to refuse it.
    Check("file://" + elsewhere.Path() + "/pack.zip", std::ssize(pack));
    ExpectOldPackAfter("a local file");

    server.On("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/zip", [](std::size_t, httplib::DataSink& sink) { return sink.write("0123456789", 10); });
    });
    Check(server.Root() + "/endless", 1000);
    ExpectOldPackAfter("an endless answer");
    // The answer has no length and never ends. Without a timeout in the log, it was the announced
    // 1000 bytes that stopped it.
    EXPECT_THAT(Logged(), testing::Not(testing::HasSubstr("Timeout")));

    const std::size_t fetched = server.Requests("/pack.zip").size();
    // This is 67108865 bytes, one more than 64 MiB. The unchanged number of requests shows that
    // the announced size alone is enough to refuse it.
    Check(server.Root() + "/pack.zip", (64 << 20) + 1);
    ExpectOldPackAfter("too large to take");
    EXPECT_EQ(server.Requests("/pack.zip").size(), fetched);

    // Only once the release is asked for: the start of a check clears away what earlier ones left.
    server.On(kRelease, [this, release = Release(server.Root() + "/pack.zip", std::ssize(pack))](
                            const auto&, httplib::Response& response) {
        fs::create_directories(Folder() + "/MainGame/ZIP/1005.zip");
        response.set_content(release, "application/json");
    });
    toasts.clear();
    OnlineResUtil::CheckUpdate(HoldsAFile);
    Settle();
    ExpectOldPackAfter("a failed write");
}

TEST_F(PackTest, TheOldPackSurvivesAHostileArchive) {
    std::string badChecksum = pack;
    // Changes one letter of the content but not the checksum stored for it. This needs the text to
    // lie uncompressed in the archive, or it would not be found.
    badChecksum[badChecksum.find("the new level")] = 'T';
    const std::vector<std::pair<const char*, std::string>> archives{
        {"no archive", "<html></html>"},
        {"cut off", pack.substr(0, pack.size() / 2)},
        {"a bad checksum", badChecksum},
        {"climbing", MakeZip({{"../evil", "x"}, {"protoLevel\\..\\..\\Level\\evil", "x"}})},
        {"absolute", MakeZip({{Folder() + "/evil", "x"}})},
        {"a link", MakeZip({{"protoLevel", Folder(), S_IFLNK}})},
        {"a bomb", MakeZip({{"protoLevel/bomb", std::string(65 << 20, '\0')}})},
        {"many folders", MakeZip(Folders(17'000))}};
    for (const auto& [name, archive] : archives) {
        Publish(archive);
        ExpectOldPackAfter(name);
    }
}

TEST_F(PackTest, SkipsTheEntriesThatWouldLeaveTheFolder) {
    // Unlike the archives above, this one has good entries left, so it is installed without the
    // bad ones. Had the link "out" been made, "out/through" would have been written to the data
    // folder itself; instead "out" becomes a plain folder in the pack.
    Publish(MakeZip({{"../../evil", "x"}, {"out", Folder(), S_IFLNK}, {"out/through", "x"}, {"protoLevel/new", "x"}}));
    EXPECT_THAT(Files(), ElementsAre("MainGame/Level/out/through", "MainGame/Level/protoLevel/new"));
}

}  // namespace
}  // namespace lantern
