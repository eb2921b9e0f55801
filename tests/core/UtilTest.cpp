/*
 * Checks the Util helpers by their results, from delays and small conversions to encryption, gzip
 * and zip. The unpacking tests form a chain: Pack writes an archive with libzip into the test's
 * folder, Util::UnZip unpacks it, and Tree lists what then lies in that folder, so a file written
 * to a wrong place there shows up too. Each Pack call writes to the same path, so a later archive
 * replaces the former one.
 */
#include <filesystem>
#include <set>

#include <sys/stat.h>
#include <zip.h>

#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using UtilTest = CoreTest;

TEST_F(UtilTest, ADelayComesBackOnALaterFrameInRealTime) {
    std::string order;
    // Scaled game time stands still from here on, so a delay that still runs has counted real
    // time.
    Clock::SetTimeScale(0);
    Util::Delay(0.3f, [&] { order += "late "; });
    Util::Delay(0.0004f, [&] { order += "soon "; }, true);
    Util::Delay(0, [&] { order += "cancelled "; }).Cancel();
    // A delay can be cancelled only until it has started: the zero delay above is cancelled before
    // a frame has passed and does not run, while this one is cancelled 0.05 s into its 0.1 s and
    // still does.
    const auto started = Util::Delay(0.1f, [&] { order += "started "; });
    EXPECT_EQ(order, "");
    Wait(0.05);
    started.Cancel();
    Wait(0.2);
    EXPECT_EQ(order, "soon started ");
    Wait(0.1);
    EXPECT_EQ(order, "soon started late ");
}

TEST_F(UtilTest, ADelayEndsWithItsOwnerAndDoesNotHoldUpAQuit) {
    {
        const Lifetime owner;
        Util::Delay(owner, 0.1f, [] { ADD_FAILURE() << "outlived its owner"; });
    }
    Util::Delay(3600, [] { ADD_FAILURE() << "outlived the run"; });
    Wait(0.2);
    Restart();
}

TEST_F(UtilTest, SmallConversions) {
    EXPECT_EQ(Util::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digits of all groups are joined, here 1, 2 and 10 to 1210. The five groups below would
    // give 2147483648, one more than a 32-bit int holds.
    EXPECT_EQ(Util::ExtractFigure("v1.2.10"), 1210);
    EXPECT_THROW(Util::ExtractFigure("none"), std::invalid_argument);
    EXPECT_THROW(Util::ExtractFigure("21.47.48.36.48"), std::invalid_argument);
    EXPECT_EQ(Util::ColorHtmlString("FF0000", 0.5f), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Util::ColorHtmlString("nothex", 0.5f), (Color{0, 0, 0, 0.5f}));
    EXPECT_FALSE(Util::LoadByteFromPath(Folder(), 1024));
    EXPECT_THAT(Logged(), testing::HasSubstr("TestCase,Load Byte From Path Failed:"));
}

TEST_F(UtilTest, AnImageIdIsAlwaysAFileName) {
    EXPECT_EQ(Util::ImgId("https://a.org/b/0123456789abcdef"), "0123456789");
    EXPECT_EQ(Util::ImgId("short.png"), "short.png");
    // Here the last segment is empty or a dot name, so the id is ten hex digits instead. They
    // depend on more than that segment, or the two hosts below would share an id.
    for (const char* url : {"", "https://a.org/", "https://a.org/.", "https://a.org/.."}) {
        EXPECT_THAT(Util::ImgId(url), testing::MatchesRegex("[0-9a-f]{10}")) << url;
    }
    EXPECT_NE(Util::ImgId("https://a.org/"), Util::ImgId("https://b.org/"));
}

TEST_F(UtilTest, RecognisesEmailAddresses) {
    for (const char* good : {" first.last@mail.example.org ", "a-b@bücher.de"})
        EXPECT_TRUE(Util::IsEmail(good)) << good;
    for (const char* bad : {"", "a@host", "a@b.museum", "a b@c.de", "a@b.\xff\xff"})
        EXPECT_FALSE(Util::IsEmail(bad)) << bad;
    EXPECT_FALSE(Util::IsEmail(std::string(200'000, 'a')));
}

TEST_F(UtilTest, ShufflingReachesEveryOrderAndTiesAreDrawn) {
    std::set<std::vector<int>> orders;
    std::set<int> winners;
    // If the draws are even, the chance that 200 of them miss a given order is (5/6)^200, about
    // 10^-16.
    for (int draw = 0; draw < 200; ++draw) {
        orders.insert(Util::RandomSort(std::vector{1, 2, 3}));
        winners.insert(Util::MaxIndex(std::vector{1, 7, 3, 7}));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(winners, (std::set{1, 3}));
    EXPECT_TRUE(Util::RandomSort(std::vector<int>()).empty());
}

TEST_F(UtilTest, EncryptionUsesTheKeyOfTheSettings) {
    EXPECT_THROW(Util::Encrypt("lantern"), std::runtime_error);
    RunInstance<Settings>().EncryptKeyWord = "01234567890123456789012345678901";
    // A round trip would also pass if both directions changed together; the fixed text pins the
    // result itself.
    EXPECT_EQ(Util::Encrypt("lantern"), "/5FTWYdqZZLMKh8VUOJ2zQ==");
    for (const std::string text : {"", "sixteen letters!", "灯笼灯笼灯笼灯笼灯笼灯笼"}) {
        EXPECT_EQ(Util::Decrypt(Util::Encrypt(text)), text);
    }
    EXPECT_ANY_THROW(Util::Decrypt("not base64"));
}

TEST_F(UtilTest, GzipRefusesDamageAndBombs) {
    const std::string plain(100'000, 'x');
    const std::string packed = Util::Compress(plain);
    EXPECT_EQ(Util::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Util::Decompress(packed + Util::Compress("y")), plain + "y");
    EXPECT_THROW(Util::Decompress(packed, plain.size() - 1), std::length_error);
    std::string badChecksum = packed;
    // A gzip member ends in four bytes of CRC-32 and four of length, so the sixth byte from the
    // end lies in the checksum.
    badChecksum[packed.size() - 6] ^= 1;
    for (const std::string& bad : {std::string(), plain, packed.substr(0, packed.size() - 1), badChecksum}) {
        EXPECT_THROW(Util::Decompress(bad), std::runtime_error);
    }
}

class UnZipTest : public CoreTest {
protected:
    struct Entry {
        std::string name;
        std::string data;
        zip_uint32_t type = S_IFREG;
    };

    // The sources refer to the entries' own bytes, and libzip reads them only in zip_close, so the
    // entries must live until then.
    std::string Pack(const std::vector<Entry>& entries) const {
        const std::string path = Folder() + "/pack.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const Entry& entry : entries) {
            zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.name.c_str(), source, 0));
            // Stored without compression, an entry's data can be found and altered in the
            // archive's bytes, as the CRC test does.
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            // The upper 16 bits hold the Unix mode. Its 0777 lets a test see that the archive's
            // permissions are not taken over.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (entry.type | 0777) << 16);
        }
        zip_close(archive);
        return path;
    }

    std::set<std::string> Tree() const {
        std::set<std::string> paths;
        for (const auto& item : fs::recursive_directory_iterator(Folder())) {
            paths.insert(item.path().lexically_relative(Folder()));
        }
        return paths;
    }
};

TEST_F(UnZipTest, WritesOnlyPlainFilesInsideTheTarget) {
    // The empty target ends up as a folder beside the archive, named after it without the
    // extension. The escaping names lead to places inside Folder(), where Tree would show them:
    // a/../../up.txt seen from pack is up.txt next to the archive.
    Util::UnZip(Pack({{"a\\b.txt", "level"},
                      {"empty/", "", S_IFDIR},
                      {"a/../../up.txt", "x"},
                      {"..\\up.txt", "x"},
                      {Folder() + "/absolute.txt", "x"},
                      {"link", "..", S_IFLNK}}),
                "");
    EXPECT_EQ(Tree(), (std::set<std::string>{"pack.zip", "pack", "pack/a", "pack/a/b.txt", "pack/empty"}));
    EXPECT_EQ(FileUtil::Read(Folder() + "/pack/a/b.txt"), "level");
}

TEST_F(UnZipTest, KeepsEveryEntryPrivateAndWritesNoneThroughALink) {
    const std::string outside = Folder() + "/outside";
    FileUtil::Replace(outside, "mine");
    // The entry a.new looks like a temporary name for a, and it must survive when a is unpacked
    // after it.
    const std::string pack = Pack({{"x/a.new", "draft"}, {"x/a", "level"}, {"x/b", "other"}});
    fs::create_directories(Folder() + "/to/x");
    fs::create_symlink(outside, Folder() + "/to/x/b");
    Util::UnZip(pack, Folder() + "/to");
    for (const auto& [name, data] : {std::pair{"a.new", "draft"}, {"a", "level"}, {"b", "other"}}) {
        const std::string path = Folder() + "/to/x/" + name;
        EXPECT_EQ(FileUtil::Read(path), data) << name;
        EXPECT_EQ(fs::symlink_status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
    EXPECT_EQ(FileUtil::Read(outside), "mine");
}

TEST_F(UnZipTest, ReportsWhatItCannotUnpackAndLeavesNoHalfFile) {
    EXPECT_THROW(Util::UnZip("", Folder()), std::invalid_argument);
    EXPECT_THROW(Util::UnZip(Folder() + "/none.zip", Folder()), std::runtime_error);

    const std::string path = Pack({{"first", "12345"}, {"second", "payload"}});
    EXPECT_THROW(Util::UnZip(path, Folder(), 11), std::length_error);
    std::string bytes = FileUtil::Read(path);
    bytes[bytes.find("payload")] = 'P';
    FileUtil::Replace(path, bytes);
    EXPECT_THAT([&] { Util::UnZip(path, Folder()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("CRC")));
    EXPECT_EQ(Tree(), (std::set<std::string>{"pack.zip", "first"}));
}

TEST_F(UnZipTest, EachFileAndFolderTakesABlockOfTheLimit) {
    // Four folders that only the name makes, and the file.
    const std::string deep = Pack({{"a/b/c/d/e", ""}});
    // Even an empty file takes a block, so a, b, c, d and e need 5 * 4096 = 20480 bytes and 16384
    // are too few. The target folder itself is not counted.
    EXPECT_THROW(Util::UnZip(deep, Folder() + "/short", 4 * 4096), std::length_error);
    EXPECT_NO_THROW(Util::UnZip(deep, Folder() + "/enough", 5 * 4096));
    EXPECT_THROW(Util::UnZip(Pack({{"1/", "", S_IFDIR}, {"2/", "", S_IFDIR}, {"3/", "", S_IFDIR}}), Folder(), 2 * 4096),
                 std::length_error);
}

}  // namespace
}  // namespace lantern
