/*
 * Checks how levels are decoded, how a level index is turned into a file, and which copy of that
 * file is used. The codec tests start from a tiny valid level, change one thing and parse its
 * serialized bytes. The ladder tests work on indices alone and touch no files. The source tests
 * write compressed levels to the download or content folder and ask the controllers for them, so a
 * downloaded copy, the shipped file and an empty result can be told apart by their content.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "board/levels/LevelCodec.h"
#include "board/levels/LevelData.h"
#include "board/levels/LevelSources.h"
#include "core/config/GameConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using namespace std::string_literals;

// Appends two tiles of the same value at the next free places. The place follows from the index:
// index 9 gives (3, 3, 0) and index 64 gives (1, 1, 1). Steps of 2 keep neighbours from
// overlapping, and the index has to be read before add_tiledatas raises the size.
void AddPair(LevelDataConfig& level, int value) {
    for (int i = 0; i < 2; ++i) {
        const int index = level.tiledatas_size();
        LTCConfig& tile = *level.add_tiledatas();
        // Rows of eight on layers of 64, so that many pairs still fit a screen.
        SetPValue(tile, {1 + 2 * (index % 8), 1 + 2 * (index / 8 % 8), index / 64});
        tile.set_i(index);
        tile.set_v(value);
    }
}

// The smallest level that parses: tiles at (1, 1, 0) and (3, 1, 0) which share the value 1000.
// Tests that spoil a level rely on these two places and on this value.
LevelDataConfig OnePair() {
    LevelDataConfig level;
    SetMaxSizeValue(level, {4, 2, 1});
    AddPair(level, 1000);
    return level;
}

TEST(LevelCodec, RefusesWhatCannotBeDealt) {
    using Level = LevelDataConfig&;
    // Level is already a reference type, so these functions change the caller's level although
    // they seem to take it by value. withX moves tile 0 and withPosition moves tile 1.
    const auto withX = [](float x) { return [x](Level level) { level.mutable_tiledatas(0)->set_p(0, x); }; };
    const auto withPair = [](int value) { return [value](Level level) { AddPair(level, value); }; };
    const auto withPosition = [](TilePos pos) {
        return [pos](Level level) { SetPValue(*level.mutable_tiledatas(1), pos); };
    };
    // Each fault is applied to a fresh pair, so it is the only thing wrong. For example, an x of 3
    // puts tile 0 exactly onto tile 1. NaN and 1e20 have to be refused before any conversion to
    // int, because C++ leaves such a conversion undefined.
    const std::pair<const char*, std::function<void(Level)>> faults[] = {
        {"short size", [](Level level) { level.mutable_maxsize()->RemoveLast(); }},
        {"endless size", [](Level level) { level.set_maxsize(1, INFINITY); }},
        {"short position", [](Level level) { level.mutable_tiledatas(0)->mutable_p()->RemoveLast(); }},
        {"not a number", withX(NAN)},
        {"beyond any int", withX(1e20f)},
        {"fraction", withX(1.5f)},
        {"negative", withX(-1)},
        {"shared position", withX(3)},
        {"shared index", [](Level level) { level.mutable_tiledatas(1)->set_i(0); }},
        {"no tiles", [](Level level) { level.clear_tiledatas(); }},
        {"no partner", [](Level level) { level.mutable_tiledatas(1)->set_v(1001); }},
        {"no face", withPair(0)},
        {"past the last face", withPair(47)},
        {"below the groups", withPair(999)},
        {"off the screen far up a stack", withPosition({9998, 9998, 9998})},
        {"off the screen far away", withPosition({9998, 1, 0})},
        {"leaning off the screen", withPosition({3, 1, 60})},
        {"too wide to touch", withPosition({51, 1, 0})},
    };
    for (const auto& [name, spoil] : faults) {
        LevelDataConfig level = OnePair();
        spoil(level);
        EXPECT_THROW(ParseLevel(level.SerializeAsString()), MalformedLevel) << name;
    }
    // Bytes left over after a valid level that do not form a complete field must spoil the whole
    // level.
    EXPECT_THROW(ParseLevel(OnePair().SerializeAsString() + "\x1a\x7f"), MalformedLevel);

    // As wide as a level may be, and as high a stack as leans no further than the board's edge.
    for (const TilePos pos : {TilePos{45, 1, 0}, TilePos{3, 1, 7}}) {
        LevelDataConfig level = OnePair();
        SetPValue(*level.mutable_tiledatas(1), pos);
        EXPECT_NO_THROW(ParseLevel(level.SerializeAsString())) << pos.x << " " << pos.z;
    }
}

TEST(LevelCodec, FixedFacesAndGroupsShareTheFacesButMagicNeedsNone) {
    LevelDataConfig level = OnePair();
    // Faces 1 to 45 and the group 1000 need 46 faces, and 47 was refused as a face above, so there
    // is no spare one. The pair of 901 still fits because it takes up none, while the group 1001
    // would need a 47th.
    for (int face = 1; face <= 45; ++face) AddPair(level, face);
    AddPair(level, 901);
    EXPECT_NO_THROW(ParseLevel(level.SerializeAsString()));
    AddPair(level, 1001);
    EXPECT_THROW(ParseLevel(level.SerializeAsString()), MalformedLevel);
}

// Spelled out in bytes, because downloaded packs rely on these field numbers and types.
TEST(LevelCodec, ReadsTheWireFormat) {
    // The s suffix keeps the zero bytes; a conversion from a plain literal would stop at the first
    // one. The pieces below contain no zero byte, so they can do without it.
    const std::string zero = "\0\0\0\0"s, one = "\0\0\x80\x3f"s, two = "\0\0\0\x40"s, four = "\0\0\x80\x40"s;
    const std::string bytes =
        "\x10\x63"  // level index 99
        "\x1a\x14\x0a\x0c" +
        four + one + zero +
        "\x10\x07\x18\x05\x20\x01"  // face down
        "\x1a\x14\x0a\x10" +
        one + two + one + four +
        "\x18\x05"  // a fourth coordinate
        "\x25" +
        four + "\x25" + two + "\x25" + one +  // the size, unpacked
        "\x2a\x02\x10\x01\x78\x01";           // a TPConfig, an unknown field
    ClassicLevelData level;
    // The index passed to Load wins over the level index 99 stored in the bytes.
    level.Load(12, ParseLevel(bytes));

    EXPECT_EQ(level.Index, 12);
    EXPECT_EQ(level.MaxSize, glm::vec3(4, 2, 1));
    ASSERT_EQ(level.TileDatas.size(), 2u);
    const auto fields = [](const TileData& tile) { return std::tuple(tile.Index, tile.Value, tile.Pos, tile.IsBack); };
    EXPECT_EQ(fields(*level.TileDatas[0]), std::tuple(7, 5, TilePos{4, 1, 0}, true));
    // This tile carries no index and no face-down flag, so both take their defaults, and its
    // fourth coordinate is ignored.
    EXPECT_EQ(fields(*level.TileDatas[1]), std::tuple(0, 5, TilePos{1, 2, 1}, false));
}

TEST(LevelLadder, MapsAnIndexToABundleAndAFile) {
    // After nine easy levels, blocks of four hold three normal levels and one hard one: 9 to 11
    // are normal, 12 is hard and 13 is normal again. The files follow in order for the first pass
    // only: 1004 is hard file (1004 - 12) / 4 = 248, but 1005 starts the second pass through the
    // normal files and gets 571.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "EasyLevel", "Level_0"},        {8, "EasyLevel", "Level_8"},      {9, "NormalLevel", "Level_0"},
        {11, "NormalLevel", "Level_2"},     {12, "HardLevel", "Level_0"},     {13, "NormalLevel", "Level_3"},
        {16, "HardLevel", "Level_1"},       {1004, "HardLevel", "Level_248"}, {1005, "NormalLevel", "Level_571"},
        {1006, "NormalLevel", "Level_395"}, {2032, "HardLevel", "Level_66"},  {9969, "NormalLevel", "Level_1"},
    };
    for (const auto& [index, bundle, file] : cases) {
        const LevelFilePath path = LevelClassicController().GetFilePath(index);
        EXPECT_EQ(std::tie(path.bundleName, path.fileName), std::tie(bundle, file)) << index;
    }
}

TEST(LevelLadder, EveryPassPlaysEveryFileOnce) {
    for (int pass = 0; pass <= 10; ++pass) {
        std::set<int> normal;
        std::set<int> hard;
        for (int i = pass * 747; i < (pass + 1) * 747; ++i) {
            // Turns the i-th normal level back into a ladder index by skipping each fourth place:
            // i = 2 gives 11 and i = 3 gives 13. A pass asks for 747 indices, so 747 different
            // results mean that no file came twice.
            normal.insert(LevelClassicController::GetRealIndex(9 + i / 3 * 4 + i % 3).realIndex);
        }
        for (int i = pass * 505; i < (pass + 1) * 505; ++i) {
            hard.insert(LevelClassicController::GetRealIndex(12 + 4 * i).realIndex);
        }
        EXPECT_EQ(normal.size(), 747u);
        EXPECT_EQ(hard.size(), 505u);
    }
}

// Gives the tests a way to plant files where the controllers look, and a compressed level of two
// tiles which is easily told from a shipped one.
class LevelSources : public CoreTest {
protected:
    // Creates the parent folders first, since a test may write into a folder that does not exist
    // yet.
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        FileUtil::Replace(path, bytes);
    }

    static void Download(const std::string& path, const std::string& bytes) {
        Write(GameConfig::LevelPath() + "/protoLevel/" + path, bytes);
    }

    const std::string onePair = Util::Compress(OnePair().SerializeAsString());
    LevelClassicController classic;
    LevelTutorialController tutorial;
};

TEST_F(LevelSources, FindEveryShippedLevelAndNoOthers) {
    Logger::SetEnabled(false);  // Each missing download is worth a line.
    // The last index, 9 + 4 * 505 - 1 = 2028, is the last hard level of the first pass, so each
    // hard file is asked for once and the normal files are gone through more than twice.
    for (int index = 0; index < 9 + 4 * 505; ++index) ASSERT_TRUE(classic.GetLevelDataConfig(index)) << index;
    EXPECT_TRUE(tutorial.GetLevelDataConfig(0));
    EXPECT_TRUE(tutorial.GetLevelDataConfig(1));
    EXPECT_FALSE(tutorial.GetLevelDataConfig(2));
    EXPECT_FALSE(classic.GetLevelDataConfig(-1));
    // Hidden levels have no lookup here: asking for one is an error in the caller, not a missing
    // file, so it throws instead of returning nothing.
    EXPECT_THROW(LevelHiddenController().GetLevelDataConfig(0), std::logic_error);
    Logger::SetEnabled(true);
}

TEST_F(LevelSources, PreferADownloadedCopy) {
    // Index 9 is the first normal level, hence this path. The classic path keeps its capitals
    // while the tutorial path is all lower case, which matters on file systems that tell them
    // apart.
    Download("ClassicLevel/NormalLevel/Level_0.bytes", onePair);
    Download("tutoriallevel/level_0.bytes", onePair);
    EXPECT_EQ(classic.GetLevelDataConfig(9)->tiledatas_size(), 2);
    EXPECT_EQ(tutorial.GetLevelDataConfig(0)->tiledatas_size(), 2);
}

TEST_F(LevelSources, FallBackToTheShippedFileWhenTheDownloadIsUnfit) {
    // Must be read before the first download is written, because from then on the same index would
    // try the downloaded file first.
    const std::string shipped = classic.GetLevelDataConfig(9)->SerializeAsString();
    LevelDataConfig huge = OnePair();
    // The level stays well formed and differs only in bulk. An empty entry costs two bytes, a tag
    // and a length, so a small file unpacks to about 400 kB, which must be refused.
    for (int i = 0; i < 200'000; ++i) huge.add_tpdatas();
    const std::string unfit[] = {"not gzip", onePair.substr(0, 20), Util::Compress("not a message"), Util::Compress(""),
                                 Util::Compress(huge.SerializeAsString())};
    for (const std::string& bytes : unfit) {
        Download("ClassicLevel/NormalLevel/Level_0.bytes", bytes);
        const auto level = classic.GetLevelDataConfig(9);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->SerializeAsString(), shipped);
    }
}

TEST_F(LevelSources, GiveNothingForADamagedOrMissingShippedFile) {
    const TemporaryFolder content;
    Write(content.Path() + "/levels/easylevel/level_0.bytes", onePair);
    Write(content.Path() + "/levels/easylevel/level_1.bytes", "not gzip");
    Write(content.Path() + "/levels/easylevel/level_2.bytes", Util::Compress(""));
    // The content folder is an option, so the game is restarted to make the controllers read from
    // it.
    options.contentFolder = content.Path();
    Restart();

    EXPECT_TRUE(classic.GetLevelDataConfig(0));
    // Indices 1 and 2 are present but damaged, 3 has no file, and 9 belongs to a bundle whose
    // folder does not exist. There is nothing left to fall back to, and each of them gives an
    // empty result instead of throwing.
    for (const int index : {1, 2, 3, 9}) EXPECT_FALSE(classic.GetLevelDataConfig(index)) << index;
}

}  // namespace
}  // namespace lantern
