/*
 * Exercises the shared theme manager: which skins can be unlocked and used, which picture belongs
 * to a skin and face, and how backgrounds, plates and faces are picked per level. The fixture runs
 * Init before each test, and results are read back from the manager, from the state that
 * StatusUtil holds, and from the change event and callback. The picks by level depend on that
 * stored state, so the order of calls within a test matters. A new plate is picked only after a
 * flag is cleared, which the fixture's helper does first.
 */
#include "board/themes/ThemeManager.h"
#include "core/GEvents.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using enum GEnum::Prop;
using testing::ElementsAre;

class ThemeManagerTest : public CoreTest {
protected:
    ThemeManagerTest() { Themes().Init(); }
    static ThemeManager& Themes() { return ThemeManager::Instance(); }

    /// As the ladder does it: the choice is cleared when the level changes.
    static int PlatesOfNewLevel(int level) {
        // While the flag is set, asking again gives the plate already picked; clearing it makes
        // the next call pick anew.
        StatusUtil::SetIsSetRandomTileBGThemeIndex(false);
        return Themes().GetRandomTileBackThemeSkinIndex(level);
    }
};

TEST_F(ThemeManagerTest, OnlyAKnownAndUnlockedSkinCanBeUsed) {
    std::vector<GEnum::Prop> announced;
    Bus::Register<GEvent_Theme_Change_Current>(
        Owner::Run(), [&](const GEvent_Theme_Change_Current& change) { announced.push_back(change.Prop); });
    // Background 3 is still locked, so this call must change nothing and announce nothing. The
    // single announcement expected at the end belongs to the second attempt, after the unlock.
    Themes().UseTheme(BgTheme, 3);
    // Backgrounds run from 0 to 4 and face sets from 0 to 1, so -1, 5 and 2 lie just outside, and
    // Coin has no skins. Each is unlocked first, so that a refusal comes from the skin being
    // unknown and not from its being locked.
    for (const auto& [prop, index] : {std::pair{BgTheme, -1}, {BgTheme, 5}, {TileValueTheme, 2}, {Coin, 0}}) {
        Themes().UnlockTheme(prop, index);
        Themes().UseTheme(prop, index);
        EXPECT_FALSE(Themes().ThemeUnlock(prop, index)) << index;
        EXPECT_EQ(Themes().ThemePreloadSprite(prop, index), nullptr) << index;
    }
    EXPECT_TRUE(Themes().ThemeInUse(BgTheme, 0));

    Themes().UnlockTheme(BgTheme, 3);
    Themes().UseTheme(BgTheme, 3);
    EXPECT_TRUE(Themes().ThemeInUse(BgTheme, 3));
    EXPECT_THAT(announced, ElementsAre(BgTheme));
}

TEST_F(ThemeManagerTest, KeepsUnlocksOfBackgroundsAndFacesAndDropsUnknownOnes) {
    Themes().UnlockTheme(TileValueTheme, 1);
    Themes().UnlockTheme(TileBGTheme, 20);
    // Puts the set straight into the stored state, past the checks of UnlockTheme. Init after the
    // restart has to drop -2 and 5 and keep 0 and 4.
    StatusUtil::SetUnLockBgThemeIndexSet({-2, 0, 4, 5});
    Restart();
    Themes().Init();
    EXPECT_THAT(StatusUtil::UnLockBgThemeIndexSet(), ElementsAre(0, 4));
    EXPECT_TRUE(Themes().ThemeUnlock(TileValueTheme, 1));
    // Plate 20 is a known skin, yet its unlock does not outlast the restart as that of the face
    // set does.
    EXPECT_FALSE(Themes().ThemeUnlock(TileBGTheme, 20));
}

TEST_F(ThemeManagerTest, RandomUnlocksGiveEveryLockedSkinOnce) {
    int unlocks = 0;
    // The cap of 100 ends the loop even if None never comes.
    for (GEnum::Prop kind; unlocks < 100 && (kind = Themes().UnlockRandomThemeType()) != None; ++unlocks) {
        Themes().UnlockTheme(kind, Themes().UnlockRandomThemeIndex(kind));
    }
    // One skin of each kind is open from the start, which leaves 5 - 1 backgrounds, 2 - 1 face
    // sets and 38 - 1 plates.
    EXPECT_EQ(unlocks, 4 + 1 + 37);
    EXPECT_EQ(Themes().UnlockRandomThemeIndex(BgTheme), -1);
}

TEST_F(ThemeManagerTest, ThePlayersOwnChoiceNeedsNoUnlockAndReachesTheProfile) {
    int chosen = -1;
    Themes().TileValueChosen.Add(Owner::Run(), [&](int id) { chosen = id; });
    Themes().SetCurUsing(TileValueTheme, 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(StatusUtil::IsSelectTileValueTheme());
    // Without a skin the lookup takes the one in use: face 27 of set 1.
    EXPECT_EQ(Themes().ThemeSprite(TileValueTheme, 27)->name, "img_front_1_27");
}

TEST_F(ThemeManagerTest, FindsThePictureOfEachKind) {
    // Faces up to 34 have a picture in each set, while 35 and 46 share one between the sets. Magic
    // faces count from 901, so 901 gives picture 0. For plates and backgrounds the face plays no
    // part in the name.
    const std::tuple<GEnum::Prop, int, int, const char*> cases[] = {
        {TileValueTheme, 0, 34, "img_front_0_34"},
        {TileValueTheme, 1, 34, "img_front_1_34"},
        {TileValueTheme, 0, 35, "img_front_special_35"},
        {TileValueTheme, 1, 46, "img_front_special_46"},
        {TileFrontMagicTheme, 0, 901, "img_front_magic_0"},
        {TileBGTheme, 37, 5, "img_card_fg_37"},
        {BgTheme, 4, 0, "img_bg_4"},
    };
    for (const auto& [prop, skin, face, name] : cases) EXPECT_EQ(Themes().ThemeSprite(prop, skin, face)->name, name);
    EXPECT_EQ(Themes().GetTileMatchMaterial(-1), Themes().GetTileMatchMaterial(0));
    const ThemeData last = Themes().GetThemeDataList(BgTheme).back();
    EXPECT_EQ(last.Name, "theme_bg_item_4");
    EXPECT_EQ(last.AssetThumbnail->name, "img_bg_4");
}

TEST_F(ThemeManagerTest, ShowsEachBackgroundForTenLevelsAndAllBeforeAnyRepeats) {
    Themes().SetCurUsing(BgTheme, 2);
    EXPECT_EQ(Themes().GetRandomGameBgThemeIndex(5), 2);
    // Up to level 5 the player's own background shows. From level 6 a cycle is five blocks of ten
    // levels, 6 to 55 and then 56 to 105, and a block such as 6 to 15 keeps one background.
    for (int cycleStart : {6, 56}) {
        std::set<int> seen;
        for (int first = cycleStart; first < cycleStart + 50; first += 10) {
            const int background = Themes().GetRandomGameBgThemeIndex(first);
            EXPECT_EQ(Themes().GetRandomGameBgThemeIndex(first + 9), background);
            seen.insert(background);
        }
        EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));
    }
}

TEST_F(ThemeManagerTest, KeepsALevelsPlatesAndUsesAllBeforeAnyRepeats) {
    // Level 5 is still before the cycle: it gets plate 0 and leaves the flag unset.
    EXPECT_EQ(PlatesOfNewLevel(5), 0);
    EXPECT_FALSE(StatusUtil::IsSetRandomTileBGThemeIndex());
    std::set<int> seen;
    for (int level = 6; level < 6 + 38; ++level) {
        const int skin = PlatesOfNewLevel(level);
        EXPECT_EQ(Themes().GetRandomTileBackThemeSkinIndex(level), skin);
        seen.insert(skin);
    }
    EXPECT_EQ(seen.size(), 38u);
    // Levels 6 to 43 used up all 38 plates, so level 44 begins a new set that holds just its own
    // pick.
    const int again = PlatesOfNewLevel(44);
    EXPECT_THAT(StatusUtil::RandomTileBGThemeIndexSet(), ElementsAre(again));
}

TEST_F(ThemeManagerTest, APlayerWithoutARecordJoinsTheCyclesPartWay) {
    // The second cycle starts at 56, so 76 opens its third block and three backgrounds count as
    // seen. For plates, levels 6 to 10 make five.
    Themes().GetRandomGameBgThemeIndex(76);
    EXPECT_EQ(StatusUtil::RandomGameBgThemeIndexSet().size(), 3u);
    PlatesOfNewLevel(10);
    EXPECT_EQ(StatusUtil::RandomTileBGThemeIndexSet().size(), 5u);
}

TEST_F(ThemeManagerTest, GivesEachGroupAFaceThatNothingElseInTheLevelHas) {
    // Values from 1000 stand for groups that need a face; 901 and the fixed faces 1 to 44 stay as
    // they are. Of 46 faces only 45 and 46 are free, so the two groups get these in either order,
    // and both tiles of group 1000 get the same one.
    std::vector<int> values{1000, 1001, 1000, 901};
    for (int fixed = 1; fixed <= 44; ++fixed) values.push_back(fixed);
    const std::vector<int> faces = Themes().GetRandomTileFrontList(values, 1, 0).valueSprite;
    EXPECT_THAT((std::set{faces[0], faces[1]}), ElementsAre(45, 46));
    EXPECT_EQ(faces[2], faces[0]);
    EXPECT_TRUE(std::equal(values.begin() + 3, values.end(), faces.begin() + 3));

    // A third group finds no free face, and the call throws instead of giving a face twice.
    values.push_back(1002);
    EXPECT_THROW(Themes().GetRandomTileFrontList(values, 1, 0), std::out_of_range);
}

}  // namespace
}  // namespace lantern
