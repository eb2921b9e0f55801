// Everything that reads or writes text: formats, JSON, settings, tables and languages.

#include <set>

#include "core/config/ResourceNames.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateParser.h"
#include "core/tables/TemplateService.h"
#include "core/util/JsonUtils.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

TEST(StringUtilTest, FillsPlaceholders) {
    // Rounding goes by the decimal digits one sees: 1.005 is stored slightly below that and would
    // give 1.00 by its binary value, but must give 1.01. A negative number that rounds to zero
    // loses its sign, and D3 counts digits without the minus, so -42 becomes -042. Width counts
    // characters: "é" is two bytes but still gets two spaces to fill three places.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"Level {0}, {0}!", 7, "Level 7, 7!"},
        {"{{{0}}}", "x", "{x}"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", true, "True"},
        {"{0:0.0}k", 10.0f, "10.0k"},
        {"{0:0.0}", 12.35f, "12.4"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F1}", -0.01, "0.0"},
        {"{0:00}", 5, "05"},
        {"{0:D3}", -42, "-042"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:x2}", 10, "0a"},
        {"[{0,3}]", 1, "[  1]"},
        {"[{0,-3}]", "é", "[é  ]"},
    };
    for (const auto& [format, arg, expected] : cases) EXPECT_EQ(StringUtil::Format(format, arg), expected) << format;
}

TEST(StringUtilTest, RefusesAMissingOrMalformedFormat) {
    for (const char* format :
         {static_cast<const char*>(nullptr), "{1}", "{-1}", "{", "}", "{}", "{0", "{a}", "{0:Q}"}) {
        EXPECT_THAT([&] { StringUtil::Format(format, 1); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Format is invalid.")));
    }
}

using JsonUtilsTest = CoreTest;

TEST_F(JsonUtilsTest, ReadingKeepsTheOrderAndWhatCameBeforeAnError) {
    // The pairs come in the order of the text and not sorted, an empty key is allowed, and numbers
    // and booleans turn into text.
    EXPECT_THAT((JsonUtils::JsonToDic<std::string, std::string>(R"({"z": "a", "": 1.5, "b": true})")),
                ElementsAre(Pair("z", "a"), Pair("", "1.5"), Pair("b", "true")));
    EXPECT_EQ(Logged(), "");
    // Reading stops at the first key that does not fit and keeps what came before, so the 7 after
    // "x" is lost. "01" means 1 and collides with the first key, and -5 has no place in an
    // unsigned type.
    for (const char* json : {R"({"1": 5, "x": 6, "2": 7})", R"({"1": 5, "01": 6})", R"({"1": 5, "-5": 6})"}) {
        EXPECT_THAT((JsonUtils::JsonToDic<std::uint32_t, int>(json)), ElementsAre(Pair(1u, 5))) << json;
    }
    // Here nothing is kept: text that is not one JSON object, or an object with a nested value,
    // gives an empty result even if good pairs came first.
    for (const char* json : {"", "[1]", R"({"1": 5, "2": {}})", R"({"1": "top-secret)"}) {
        EXPECT_TRUE((JsonUtils::JsonToDic<int, int>(json)).empty()) << json;
    }
    EXPECT_TRUE((JsonUtils::JsonToDic<long, int>(R"({"1": 5})")).empty());
    // The log must say what went wrong without repeating the text that was being read.
    EXPECT_THAT(Logged(), AllOf(HasSubstr("@JsonUtlis parse json error !@"), HasSubstr("un handle type = long!"),
                                Not(HasSubstr("top-secret"))));
}

TEST_F(JsonUtilsTest, WritingThrowsOnlyForCollidingKeys) {
    EXPECT_EQ(JsonUtils::DicToJson(std::map<int, int>{{1, 5}, {2, 6}}), R"({"1":5,"2":6})");
    EXPECT_EQ(JsonUtils::DicToJson(std::map<int, std::string>{{1, "\xff"}}), "");
    EXPECT_THAT(Logged(), HasSubstr("@JsonUtlis DicToJson error !@"));
    // Two equal keys cannot go into one object. A multimap is needed to try it, as a map cannot
    // hold them.
    EXPECT_THROW(JsonUtils::DicToJson(std::multimap<int, int>{{1, 5}, {1, 6}}), std::invalid_argument);
}

TEST(SettingsTest, KeepsTheDefaultsOfKeysThatAreLeftOut) {
    const Settings settings = Settings::Parse(R"({"product": false, "language": "French", "siteRoot": "https://a"})");
    EXPECT_FALSE(settings.product);
    EXPECT_TRUE(settings.showAd);
    EXPECT_EQ(settings.language, GLanguage::French);
    EXPECT_EQ(settings.siteRoot, "https://a");
}

TEST(SettingsTest, SaysWhatIsWrongWithoutQuotingValues) {
    // A message names the key or the rule that was broken. The values may be secret, so they must
    // not appear in it, not even when the text breaks off inside one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prodcut": true})", "no setting \"prodcut\""},
        {R"({"showAd": "top-secret"})", "\"showAd\" must be true or false"},
        {R"({"language": "Klingon"})", "\"language\" must be the name of a language"},
        {R"({"MD5_Key": "top-secret)", "not valid JSON"},
        {"[]", "one JSON object"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Settings::Parse(json); },
                    testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(message), Not(HasSubstr("top-secret")))));
    }
    // A file that cannot be read gives the same type of error as a bad one, so one handler does
    // for both.
    EXPECT_THROW(Settings::Load("/no/such/settings.json"), SettingsError);
}

class TemplateTest : public CoreTest {
protected:
    template <class Row>
    static TemplateTable<Row> Parse(const std::string& rows) {
        return TemplateParser::Parse<Row>("Sample", "1|head\r\n2|head\r\n3|head\r\n" + rows);
    }
};

TEST_F(TemplateTest, KeepsGoodRowsInFileOrderAndLogsTheOthers) {
    const auto table = Parse<PlayernameTemplate>(
        " +12 | a//b|extra\r\n|5|no\r\n//6|no\r\n##7|no\r\n\r\n8\r\n9x|bad\r\n012|again\r\n1|abc\r\n");
    ASSERT_EQ(table.Count(), 2);
    // The space in front stays, and // begins a comment only at the start of a line.
    EXPECT_EQ(table.begin()->name, " a//b");
    EXPECT_EQ(table.At("12").id, 12);
    EXPECT_EQ(table.At(1).name, "abc");
    EXPECT_THROW(table.At(8), std::out_of_range);
    EXPECT_THAT(Logged(),
                AllOf(HasSubstr("line 9 "), HasSubstr("line 10 "), HasSubstr("line 11 "), Not(HasSubstr("line 5 "))));
}

TEST_F(TemplateTest, ReadsListsAndBooleansAndDropsTheLastCharacter) {
    // An empty element in a list costs the whole row. The last character of the text is dropped
    // whatever it is; the one here takes three bytes, which must go together or the note would end
    // in broken UTF-8.
    const auto achievements = Parse<AchievementTemplate>("bad|1,,2|\r\nwins|1, 2.5,1e2|note灯");
    EXPECT_EQ(achievements.Find("bad"), nullptr);
    EXPECT_THAT(achievements.At("wins").level, ElementsAre(1, 2.5, 100));
    EXPECT_EQ(achievements.At("wins").note, "note");
    // Spaces around a boolean and its case do not matter.
    EXPECT_TRUE(Parse<AnalyticTemplate>("start|a|b| TRUE |\r\n").At("start").necessary);
    EXPECT_EQ(TemplateParser::Parse<PropTemplate>("Empty", "").Count(), 0);
}

TEST_F(TemplateTest, EveryShippedRowParses) {
    TemplateService::Instance().Init();
    // Bad rows are left out with a log entry and without an error, so an empty log is what shows
    // that none was lost.
    EXPECT_EQ(Logged(), "");
    EXPECT_EQ(TemplateService::Instance().GetHustleTemplate().Count(), 4);
}

TEST(LanguageChoiceTest, CulturesMapToLanguages) {
    using enum GLanguage;
    // For Chinese the script decides before the region: zh-Hans-HK is simplified although
    // zh-Hant-CN is not. Without a script the region decides, and plain zh means traditional. Case
    // is ignored, and a culture without a language of its own gets English.
    const std::pair<const char*, GLanguage> cases[] = {
        {"", English},        {"pt-BR", Portuguese},      {"FR", French},
        {"zh-CN", Chinese},   {"zh-SG", Chinese},         {"zh-Hans-HK", Chinese},
        {"zh-Hans", Chinese}, {"zh", ChineseTraditional}, {"zh-Hant-CN", ChineseTraditional},
        {"id-ID", English},   {"he-IL", English},         {"nb-NO", English},
    };
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(LanguageService::LanguageStrToGLanguage(culture), language) << culture;
    }
}

class LanguageTest : public CoreTest {
protected:
    static LanguageService& Service() { return LanguageService::Instance(); }
};

TEST_F(LanguageTest, TheForcedLanguageBeatsThePlayersWhichBeatsTheDevices) {
    options.device.locale = "pt-BR";
    // The restart comes after the option is set, so that the new run starts with this locale.
    Restart();
    Service().Init();
    EXPECT_EQ(Service().CurrentLanguage, GLanguage::Portuguese);
    // A language taken from the device is not stored as the player's choice, so a later change of
    // the device's language still counts.
    EXPECT_EQ(StatusUtil::CurrentLanguage(), -1);

    StatusUtil::SetCurrentLanguage(2);
    Service().Init();
    EXPECT_EQ(Service().GLanguageToLanguageStr(), "tc");
    EXPECT_EQ(Service().AnalyticGLanguageToLanguageStr(), "zh");

    // The player's choice is still 2 at this point, so Greek can only come from the forced
    // setting.
    TestManager::Instance().useTestConfig = true;
    TestManager::Instance().language = GLanguage::Greek;
    Service().Init();
    EXPECT_EQ(Service().CurrentLanguage, GLanguage::Greek);
}

TEST_F(LanguageTest, EnglishStandsInForWhatIsMissing) {
    // French has only the first of three lines and German has no table. In the file, \\n is a
    // backslash and an n; it becomes a line break when the text is read.
    ShipOnly({{"Template/LanguageTemplate_en.txt", "Score\r\nFlag\r\nTwo\\nlines\r\n"},
              {"Template/LanguageTemplate_fr.txt", "Points\r\n"}});
    Service().Init();
    int refreshes = 0;
    Service().TextRefreshed.Add(Service(), [&] { ++refreshes; });
    const auto textsIn = [](GLanguage language) {
        Service().CurrentLanguage = language;
        Service().RefreshText();
        // Indices out of range, below and above, give empty text, so nothing follows the last
        // comma.
        return Service().GetText(0) + "," + Service().GetText(1) + "," + Service().GetText(2) + "," +
               Service().GetText(-1) + Service().GetText(999);
    };
    EXPECT_EQ(textsIn(GLanguage::French), "Points,Flag,Two\nlines,");
    EXPECT_EQ(textsIn(GLanguage::German), "Score,Flag,Two\nlines,");
    // A number that is no language at all is treated like a language without a table.
    EXPECT_EQ(textsIn(static_cast<GLanguage>(99)), "Score,Flag,Two\nlines,");
    // Listeners are told once per refresh, even when the table could not be loaded.
    EXPECT_EQ(refreshes, 3);
    EXPECT_THAT(Logged(), HasSubstr("Main Language Load Error, language type = [German]"));
    EXPECT_THAT(Logger::TakeFaults(), ElementsAre(HasSubstr("languagetemplate_de")));
}

TEST(ResourceNamesTest, RangesExpand) {
    std::set<std::string> names;
    for (const auto& bundle : ResourceNames::Bundles()) {
        for (const std::string& asset : bundle.Assets) {
            // The bundle is part of the name, so two bundles may hold an asset of the same name,
            // but a range that overlaps another within one bundle fails.
            EXPECT_TRUE(names.insert(bundle.BundleName + "/" + asset).second) << asset;
        }
    }
    EXPECT_EQ(names.size(), 1914u);
    // Samples of what expansion must get right: plain numbers as in 34, padded ones as in 04, a
    // range that starts at 0, and a name with a space.
    for (const char* name : {"atlas_0/img_front_0_34", "atlas_constellation/img_front_special_35", "hardlevel/level_0",
                             "atlas_dailytask/img_bigbox_top_04", "atlas_collection/img_magic tilepanel"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

}  // namespace
}  // namespace lantern
