// JSON objects of many members: the map that holds them, and the readers of the core.

#include <random>
#include <vector>

#include "core/status/StatusUtil.h"
#include "core/util/Json.h"
#include "core/util/JsonText.h"
#include "core/util/JsonUtils.h"
#include "support/CoreTest.h"
#include "support/ManyMembers.h"

namespace lantern {
namespace {

using testing::HasSubstr;

/// The map against a plain list of its entries, through every change: an erase keeps the others in their order.
TEST(OrderedMapTest, FindsEveryEntryInItsPlaceThroughAnyChange) {
    using Map = OrderedMap<int, int>;
    using Entries = std::vector<std::pair<int, int>>;
    std::mt19937 random(7);
    const auto draw = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    Map map;
    Entries model;
    const auto place = [&](int key) { return std::ranges::find(model, key, &std::pair<int, int>::first); };
    for (int step = 0; step < 20000; ++step) {
        const int key = draw(40);
        switch (draw(step % 2000 < 1000 ? 5 : 8)) {
            case 0:
            case 1: {
                const bool added = place(key) == model.end();
                if (added) model.emplace_back(key, step);
                ASSERT_EQ(map.emplace(key, int{step}).second, added);
                break;
            }
            case 2:
                map[key] = step;
                if (place(key) == model.end()) model.emplace_back(key, 0);
                place(key)->second = step;
                break;
            case 3:
                if (place(key) != model.end()) {
                    EXPECT_EQ(map.at(key), place(key)->second);
                } else {
                    EXPECT_THROW(map.at(key), std::out_of_range);
                }
                break;
            case 4:
            case 5:
                ASSERT_EQ(map.erase(key), place(key) == model.end() ? 0u : 1u);
                if (place(key) != model.end()) model.erase(place(key));
                break;
            case 6:
                if (!model.empty()) {
                    const auto at = draw(static_cast<int>(model.size()));
                    map.erase(map.begin() + at, map.begin() + std::min<int>(at + 3, std::ssize(model)));
                    model.erase(model.begin() + at, model.begin() + std::min<int>(at + 3, std::ssize(model)));
                }
                break;
            default:
                if (draw(50) == 0) {
                    map.clear();
                    model.clear();
                }
        }
        ASSERT_EQ(Entries(map.begin(), map.end()), model) << "step " << step;
        for (int wanted = 0; wanted < 40; ++wanted) {
            const auto found = map.find(wanted);
            ASSERT_EQ(found == map.end() ? -1 : found - map.begin(),
                      place(wanted) == model.end() ? -1 : place(wanted) - model.begin())
                << "step " << step << ", key " << wanted;
        }
    }
}

TEST(OrderedMapTest, AJsonObjectKeepsItsMembersInOrderAndFindsThemByAnyText) {
    OrderedJson object = OrderedJson::parse(ManyMembers(20, R"("b": 1, "a": 2, "m3": 3)"));
    EXPECT_EQ(object.size(), 22u);
    EXPECT_EQ(object.at("m3"), 3);
    EXPECT_EQ(object.find(std::string_view("b")).value(), 1);
    EXPECT_THROW(object.at("missing"), OrderedJson::out_of_range);
    EXPECT_FALSE(object.contains("missing"));

    const OrderedJson copy = object;
    object.erase("m0");
    object["z"] = 4;
    EXPECT_EQ(object.at("a"), 2);
    EXPECT_EQ(copy.at("m0"), 0);
    EXPECT_THAT(object.dump(), testing::EndsWith(R"("mj":0,"b":1,"a":2,"z":4})"));
    EXPECT_EQ(object.begin().key(), "m1");
}

TEST(ReadJsonObjectTest, TakesAnyWidthButRefusesAHostileDepth) {
    std::string wide = "{";
    for (int member = 0; member < kManyMembers; ++member) wide += fmt::format(R"("o{0}": {{}}, "a{0}": [[]],)", member);
    EXPECT_EQ(ReadJsonObject(wide + R"("last": {"a": [1]}})").at("last").dump(), R"({"a":[1]})");
    const auto nested = [](int depth) {
        std::string json;
        for (int level = 1; level < depth; ++level) json += R"({"a":)";
        return json + "[]" + std::string(depth - 1, '}');
    };
    EXPECT_NO_THROW(ReadJsonObject(nested(64)));
    EXPECT_THROW(ReadJsonObject(nested(65)), std::invalid_argument);

    // Brackets in texts are no nesting, and a text ends at its first quote that is not escaped.
    const std::string brackets = std::string(100, '[') + '"' + std::string(100, '{');
    const std::string escaped = std::string(100, '[') + R"(\")" + std::string(100, '{');
    EXPECT_EQ(ReadJsonObject(R"({"s": ")" + escaped + R"("})").at("s"), brackets);
    for (const std::string& before : {R"("s": ")" + std::string(100, ']') + '"', std::string(R"("s": "\\")")})
        EXPECT_THROW(ReadJsonObject("{" + before + R"(, "d": )" + nested(64) + "}"), std::invalid_argument) << before;
}

using ManyMembersTest = CoreTest;

TEST_F(ManyMembersTest, TheStatusFileIsReadAndKeptWhole) {
    FileUtil::Replace(Folder() + "/status.json", ManyMembers(kManyMembers, R"("Coin": 77, "LevelComplete": 30)"));
    Restart();
    EXPECT_EQ(StatusUtil::Coin(), 77);
    StatusUtil::SetHint(9);
    Restart();
    EXPECT_EQ(StatusUtil::LevelComplete(), 30);
    EXPECT_EQ(StatusUtil::Hint(), 9);
    EXPECT_THAT(FileUtil::Read(Folder() + "/status.json"), HasSubstr("\"" + MemberName(kManyMembers - 1) + "\""));
}

TEST_F(ManyMembersTest, SettingsNameTheFirstUnknownKey) {
    EXPECT_THAT([] { Settings::Parse(ManyMembers(kManyMembers)); },
                testing::ThrowsMessage<SettingsError>(HasSubstr("no setting \"m0\"")));
}

TEST_F(ManyMembersTest, ADictionaryKeepsEveryEntryInOrderUpToARepeatedKey) {
    std::string json = "{";
    for (int member = 0; member < kManyMembers; ++member) json.append(fmt::format(R"("{0}": {0},)", member));
    const auto read = JsonUtils::JsonToDic<std::uint32_t, int>(json + R"("07": 7, "8": 8})");
    ASSERT_EQ(read.size(), static_cast<std::size_t>(kManyMembers));
    EXPECT_EQ(read.at(kManyMembers - 1), kManyMembers - 1);
    EXPECT_EQ(std::prev(read.end())->first, static_cast<std::uint32_t>(kManyMembers - 1));
    EXPECT_THAT(Logged(), HasSubstr("\"07\" repeats a key"));
}

}  // namespace
}  // namespace lantern
