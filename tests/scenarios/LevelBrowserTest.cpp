/*
 * Checks how classic levels are grouped into sections of up to a hundred, then walks the section
 * and level panels of a running game. The first test asks the section builder directly and needs
 * no launch. The second drives the screen by commands: it chooses a tab, opens a section, looks at
 * its grid of levels and returns to the board.
 */
#include <gmock/gmock.h>

#include "board/levels/LevelData.h"
#include "core/status/StatusUtil.h"
#include "screens/browser/PanelPopLevel.h"
#include "screens/browser/PanelPopSection.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using LevelBrowser = BoardScenario;

TEST(LevelSections, HoldAHundredLevelsEachWithTheHighestFirst) {
    using Ends = std::vector<std::pair<int, int>>;
    // Both ends are zero-based and inclusive. The topmost section stops at the highest index, so
    // 249 gives 200 to 249, and -1, no level at all, gives no section.
    const std::pair<int, Ends> cases[] = {{-1, {}},
                                          {0, {{0, 0}}},
                                          {99, {{0, 99}}},
                                          {100, {{100, 100}, {0, 99}}},
                                          {249, {{200, 249}, {100, 199}, {0, 99}}}};
    for (const auto& [maxLevelIndex, expected] : cases) {
        Ends ends;
        for (const auto& section : PanelPopSection::BuildSections(typeid(ClassicLevelData), maxLevelIndex, "{0}")) {
            ends.emplace_back(section.MinLevelIndex, section.MaxLevelIndex);
        }
        EXPECT_EQ(ends, expected) << maxLevelIndex;
    }
}

TEST_F(LevelBrowser, ATabLeadsToASectionAndALevelOnlyBackToTheGame) {
    LaunchInLevel(3);
    Do("open PanelPopSection empty");
    Do("wait 1");
    EXPECT_FALSE(CanTap("Btn"));
    Tap("BtnBack");
    AwaitPanel("PanelGame");
    Do("wait 1");

    Do("open PanelPopSection");
    Do("wait 1");
    EXPECT_THAT(Texts("TextTitle"), Contains("1201 – 1234"));
    UIKit::GetPanel<PanelPopSection>()->LayoutSegment->SetSelectingIndex(1);
    Do("wait 0.1");
    // Titles count from one: indices 100 to 141 read "101 – 142", which is why the grid below must
    // hold 42 items.
    EXPECT_THAT(Texts("TextTitle"), ElementsAre("101 – 142", "1 – 100", "Classic", "Hidden", "Level"));

    Tap("Btn");
    Do("wait 1");
    ASSERT_EQ(TopPanel(), "PanelPopLevel");
    EXPECT_THAT(Texts("TextTitle"), Contains("142"));
    // The grid also starts from the highest level, so 101, the last of the 42, is not among the
    // texts yet.
    EXPECT_THAT(Texts("TextTitle"), Not(Contains("101")));
    const LevelListAdapter& grid = *UIKit::GetPanel<PanelPopLevel>()->LevelList;
    EXPECT_EQ(grid.ItemCount(), 42);
    EXPECT_EQ(std::pair(grid.padding.left, grid.padding.right), std::pair(50.0f, 50.0f));

    Do("tap 540 900");
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    AwaitBoard();
    // Level 3 has index 2, so the way through both panels has not changed the current level.
    EXPECT_EQ(StatusUtil::CurrentClassicLevelIndex(), 2);
}

}  // namespace
}  // namespace lantern
