// The game trusts its tables. These tests hold the shipped ones to what their readers count on.

#include <algorithm>
#include <set>

#include "core/config/ResourceNames.h"
#include "core/language/GLanguageKey.h"
#include "core/language/LanguageConfig.h"
#include "core/tables/TemplateService.h"
#include "core/util/StringUtil.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using namespace testing;

class ShippedTablesTest : public CoreTest {
protected:
    // The reference is bound by its default initialiser before this body runs, although it is
    // declared at the end of the class.
    ShippedTablesTest() { tables.Init(); }

    // Demands ids in file order without gaps or repeats, as 1, 2, 3. An empty table passes, so a
    // test that needs rows must check the count too.
    static void ExpectIdsCountFrom(int id, const auto& table) {
        for (const auto& row : table) EXPECT_EQ(row.id, id++);
    }

    // std::stoi throws for a piece that does not begin with a number, an empty one included, and
    // that fails the test. It ignores what follows the digits, so "12x" counts as 12.
    static std::vector<int> Numbers(std::string_view text, std::string_view separator) {
        std::vector<int> numbers;
        for (const auto piece : StringUtil::Split(text, separator)) numbers.push_back(std::stoi(std::string(piece)));
        return numbers;
    }

    TemplateService& tables = TemplateService::Instance();
};

TEST_F(ShippedTablesTest, TheRaceHasItsOpponentsNamesAndFlags) {
    ExpectIdsCountFrom(1, tables.GetHustleTemplate());
    for (const auto& opponent : tables.GetHustleTemplate()) {
        EXPECT_GT(opponent.robotTimer, 0);
        EXPECT_THAT(Numbers(opponent.robotAddControl, ","), AllOf(SizeIs(20), Each(Ge(0))));
    }

    ExpectIdsCountFrom(1, tables.GetPlayernameTemplate());
    std::set<std::string> names;
    // The insert fails for a name that is already in the set, so two opponents can never be given
    // the same name by two rows.
    for (const auto& row : tables.GetPlayernameTemplate()) EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_GE(names.size(), 120u);

    const auto bundles = ResourceNames::Bundles();
    const auto atlas = std::ranges::find(bundles, "atlas_flag", &ResourceNames::Bundle::BundleName);
    // This must stop the test, because the iterator is dereferenced in the loop below.
    ASSERT_NE(atlas, bundles.end());
    ExpectIdsCountFrom(0, tables.GetFlagTemplate());
    // With ids that count from 0, the 33 rows are flags 0 to 32. Row 0 is the one that must be
    // disabled.
    EXPECT_EQ(tables.GetFlagTemplate().Count(), 33);
    for (const auto& flag : tables.GetFlagTemplate()) {
        EXPECT_THAT(atlas->Assets, Contains(flag.name));
        EXPECT_EQ(flag.enable, flag.id == 0 ? 0 : 1) << flag.name;
    }
}

TEST_F(ShippedTablesTest, TasksCombosAndRewardsCanAllBeDrawn) {
    // The inner sets sort the types and drop repeats, so several tasks of one type in a level are
    // fine. The comparison below then fails for a missing type, an eighth type or a third level.
    std::map<int, std::set<int>> typesByLevel;
    for (const auto& task : tables.GetDailytaskTemplate()) {
        EXPECT_TRUE(task.id > 0 && task.taskNum >= 2 && task.weight > 0) << "task " << task.id;
        typesByLevel[task.taskLevel].insert(task.taskType);
    }
    const auto everyType = ElementsAre(1, 2, 3, 4, 5, 6, 7);
    EXPECT_THAT(typesByLevel, ElementsAre(Pair(1, everyType), Pair(2, everyType)));

    ExpectIdsCountFrom(0, tables.GetComboTemplate());
    for (const auto& combo : tables.GetComboTemplate()) {
        // Both indices run from -1 to 3.
        EXPECT_THAT((std::array{combo.comboEfxIndex, combo.soundIndex}), Each(AllOf(Ge(-1), Le(3))));
    }
    for (int section = 1; section <= 6; ++section) {
        // The keys are texts, "1_1" to "1_6"; the loop varies only the part after the underscore.
        EXPECT_GT(tables.GetRankrewardTemplate().At("1_" + std::to_string(section)).reward1count, 0);
    }
    for (const char* kind : {"Complete", "RichMan"}) {
        // Equal neighbours pass; only a step that is lower than the one before it fails.
        EXPECT_TRUE(std::ranges::is_sorted(tables.GetAchievementTemplate().At(kind).level)) << kind;
    }
    // Only the sum is fixed, so a row may move from one table to the other.
    EXPECT_EQ(tables.GetAnalyticTemplate().Count() + tables.GetAdanalyticTemplate().Count(), 76);
}

TEST_F(ShippedTablesTest, TheCollectionEventHasEveryRobot) {
    ExpectIdsCountFrom(0, tables.GetEventTemplate());
    const std::string config = Resources::LoadText("Config/RobotsConfig").value();
    // Trimming first keeps a line break at the end of the file from adding an empty line to the
    // count.
    const auto lines = StringUtil::Split(StringUtil::Trim(config), "\r\n");
    ASSERT_EQ(lines.size(), 99u);
    for (int id = 1; const auto line : lines) {
        const std::vector<int> robot = Numbers(line, "|");
        // At least three numbers a line. It stops the test before the reads below could go past
        // the end of a short line.
        ASSERT_GT(robot.size(), 2u);
        EXPECT_EQ(robot[0], id++);
        EXPECT_GT(robot[1], 0);
    }
}

TEST_F(ShippedTablesTest, EveryLanguageHasALineForEveryKey) {
    for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
        // A table that cannot be loaded counts as empty text, so the failure names its language
        // and the loop goes on; value() would throw and end the test at the first one.
        const std::string file = Resources::LoadText("Template/LanguageTemplate_" + code).value_or("");
        // The count is exact, so a surplus line fails as well as a missing one. It is one above
        // the number of keys, which fits a text whose last line ends in a line break too:
        // "a\r\nb\r\n" holds two lines and an empty rest.
        EXPECT_EQ(StringUtil::Split(file, "\r\n").size(), kLanguageKeyCount + 1) << code;
    }
}

}  // namespace
}  // namespace lantern
