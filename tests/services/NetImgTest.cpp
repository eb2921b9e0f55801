/*
 * Drives the image service against the tests' server and checks where a picture comes from, who
 * receives it and what stays on disk. The fixture's Request puts the width of what arrives into
 * `widths`, so one list shows both the order and the number of callbacks. A test sets the server's
 * answers first, then asks, then lets the engine run until the callbacks are due. The last test
 * needs no server: it fills a memory of its own.
 */
#include <filesystem>

#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/resources/Picture.h"
#include "services/images/NetImgService.h"
#include "support/HostileFiles.h"
#include "support/ServerTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The width tells the pictures apart: all are one row of opaque white, so a 3 in `widths` can only
// be Png(3).
std::string Png(int width) {
    return Picture{width, 1, std::vector<std::uint8_t>(width * 4, 255)}.EncodePng();
}

class NetImgTest : public ServerTest {
protected:
    static Image& Widget() { return SceneObject::Create("Image").AddComponent<Image>(); }

    // The widget has to show the picture, since the memory goes by that when it decides what is
    // still in use. A null texture is noted as 0, which tells a failed request from one that never
    // calls back.
    void Request(Image& widget, const std::string& path) {
        service.RequestImage(widget, server.Root() + path, [this, &widget](const NetTexture& texture) {
            widget.SetSprite(NetImgUtil::TextureToSprite(texture));
            widths.push_back(texture ? texture->width : 0);
        });
    }

    NetImgService& service = SceneObject::Create("NetImgService").AddComponent<NetImgService>();
    std::vector<int> widths;
};

TEST_F(NetImgTest, OneDownloadServesAllFromTheQueueTheMemoryAndTheDisk) {
    server.Answer("/a", Png(3));
    Image& first = Widget();
    Image& second = Widget();
    Request(first, "/a");
    Request(second, "/a");
    Settle();
    // Both widgets still show the picture, so it stays in memory, and the next request is answered
    // before it returns.
    service.DeleteCache();
    Request(first, "/a");
    EXPECT_THAT(widths, ElementsAre(3, 3, 3));

    first.SetSprite(nullptr);
    second.SetSprite(nullptr);
    service.DeleteCache();
    Request(first, "/a");
    // No widget shows the picture any more, so the memory has let it go. The count is still 3
    // because the disk answers only later.
    EXPECT_EQ(widths.size(), 3u);
    Wait(0.1);
    EXPECT_EQ(widths.size(), 4u);
    Only("/a");
}

TEST_F(NetImgTest, ACachedFileThatIsNoRegularFileOrTooLargeIsDroppedAtOnce) {
    const std::string cached = GameConfig::ImageCachePath() + "/" + Util::ImgId(server.Root() + "/a");
    for (const Hostile kind : kHostiles) {
        PutHostile(cached, kind);
        Request(Widget(), "/a");
        Wait(0.1);
        EXPECT_FALSE(FileUtil::Exists(cached)) << NameOf(kind);
    }
    // This also rules out a callback with a null texture, which would have added 0.
    EXPECT_THAT(widths, IsEmpty());
}

TEST_F(NetImgTest, LinksInPlaceOfTheCacheFoldersGiveWayAndWhereTheyLedIsLeftAlone) {
    namespace fs = std::filesystem;
    server.Answer("/a", Png(3));
    const TemporaryFolder outside;
    FileUtil::Replace(outside.Path() + "/kept", "kept outside");
    fs::remove_all(GameConfig::ImageCachePath());
    fs::remove_all(GameConfig::ImageDownloadPath());
    fs::create_directories(GameConfig::BaseDataPath());
    fs::create_directory_symlink(outside.Path(), GameConfig::ImageCachePath());
    // This link leads nowhere. Were its target created, "none" would turn up beside "kept" in the
    // listing below.
    fs::create_directory_symlink(outside.Path() + "/none", GameConfig::ImageDownloadPath());
    // The date lies far ahead, so that "kept" is not spared merely for being new.
    NetImgUtil::DeleteImageCache(DateTime::From(3000, 1, 1));
    Request(Widget(), "/a");
    Settle();
    EXPECT_TRUE(NetImgUtil::HaveLocalTexture(server.Root() + "/a"));
    fs::remove_all(GameConfig::ImageCachePath());
    fs::create_directory_symlink(outside.Path(), GameConfig::ImageCachePath());
    NetImgUtil::DeleteImageCache();

    EXPECT_THAT(widths, ElementsAre(3));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(outside.Path())) left.push_back(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("kept"));
    EXPECT_EQ(FileUtil::Read(outside.Path() + "/kept"), "kept outside");
}

TEST_F(NetImgTest, OnlyAWidgetsNewestRequestCallsBack) {
    server.Answer("/a", Png(1));
    server.AnswerLate("/b", Png(2));
    Image& widget = Widget();
    Image& doomed = Widget();
    Request(widget, "/a");
    Request(widget, "/b");
    Request(doomed, "/b");
    doomed.Object().Destroy();
    // The frame lets the destruction take effect before the server answers. The callback holds a
    // reference to the widget, so it must not run after that.
    Frame();
    server.Release();
    Settle();
    EXPECT_THAT(widths, ElementsAre(2));
}

TEST_F(NetImgTest, TwoRunAtOnceAndTheLastAskedForIsNext) {
    server.AnswerLate("/1", Png(1));
    for (const int width : {2, 3, 4, 5}) server.Answer(fmt::format("/{}", width), Png(width));
    // "/1" is never released and holds one of the two places, so the rest pass through the other
    // one by one. "/2" starts at once while 3, 4 and 5 wait; asking for "/3" again makes it the
    // newest. It then serves both its widgets, followed by 5 and 4.
    for (const char* path : {"/1", "/2", "/3", "/4", "/5", "/3"}) Request(Widget(), path);
    Until([this] { return widths.size() == 5; });
    EXPECT_THAT(widths, ElementsAre(2, 3, 3, 5, 4));
}

TEST_F(NetImgTest, AFailedDownloadLeavesTheCachedPicture) {
    const std::string url = server.Root() + "/a";
    const auto download = [&] {
        EventDic failure;
        NetImgUtil::ImageFromNet(url, [this](const NetTexture& texture) { widths.push_back(texture != nullptr); });
        service.GetTextureInNet(url, [&](const NetTexture&, int, const EventDic& error) { failure = error; });
        Settle();
        EXPECT_EQ(FileUtil::Read(GameConfig::ImageCachePath() + "/a"), Png(3));
        return failure;
    };
    server.Answer("/a", Png(3));
    EXPECT_EQ(download().Count(), 0);
    server.Answer("/a", "Not found", 404);
    EXPECT_EQ(download().Text("response_code"), "404");
    // Even a sound picture of another width leaves the cached one in place, and the callback gets
    // null: the third entry in `widths` is 0.
    server.Answer("/a", Png(8));
    download();
    server.On("/a", [](const auto&, httplib::Response& response) {
        // Announces 2000 bytes, sends 1500 on the first call and gives up on the next, whose
        // offset is no longer 0.
        response.set_content_provider(2000, "image/png", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write(std::string(1500, 'x').data(), 1500);
        });
    });
    EXPECT_EQ(download().Text("error"), "Incomplete picture : 1500/2000");
    EXPECT_THAT(widths, ElementsAre(1, 0, 0, 0));
    EXPECT_TRUE(std::filesystem::is_empty(GameConfig::ImageDownloadPath()));
}

TEST_F(NetImgTest, MemoryGrowsWhileAllIsShownAndThenDropsTheOldestUnused) {
    NetImgMemory memory;
    std::vector<Image*> widgets;
    const auto addUpTo = [&](std::size_t count) {
        while (widgets.size() < count) {
            const NetTexture texture = std::make_shared<Picture>();
            widgets.emplace_back(&Widget())->SetSprite(NetImgUtil::TextureToSprite(texture));
            // The key is the widget's index, so 51 pictures have the keys "0" to "50". The sprite
            // is set first, so the picture is already in use when it is added.
            memory.Add(std::to_string(widgets.size() - 1), texture, *widgets.back());
        }
    };
    addUpTo(51);
    for (const int unused : {1, 2, 3}) widgets[unused]->SetSprite(nullptr);
    addUpTo(60);
    EXPECT_TRUE(memory.Find("1"));
    // Sixty pictures fit although three are unused; the 61st pushes out "1" and "2". "0" is older
    // but shown, and "3" is unused but newer.
    addUpTo(61);
    EXPECT_TRUE(memory.Find("0") && memory.Find("3"));
    EXPECT_FALSE(memory.Find("1") || memory.Find("2"));
}

}  // namespace
}  // namespace lantern
