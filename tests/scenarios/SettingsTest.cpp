// The settings and what lies behind them: themes, languages, the about page and developer mode.

#include <filesystem>

#include <gmock/gmock.h>

#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "core/config/TestManager.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "engine/audio/Audio.h"
#include "engine/host/Clock.h"
#include "engine/scene/Scene.h"
#include "screens/developer/PanelPopCheat.h"
#include "screens/settings/PanelPopLanguage.h"
#include "screens/settings/PanelPopSetting.h"
#include "screens/themes/PanelPopTheme.h"
#include "screens/themes/ThemeListAdapter.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsScenario : public BoardScenario {
protected:
    void Open(std::string_view button, const std::string& panel) {
        Tap(button);
        AwaitPanel(panel);
        Do("wait 0.6");
    }

    // Goes by way of home, so the level has been left before the about page opens.
    void OpenAbout() {
        Open("BtnSetting", "PanelPopSetting");
        Open("BtnHome", "PanelHome");
        Open("BtnSetting", "PanelPopSetting");
        Open("CellSettingAbout", "PanelPopAbout");
    }

    void TapCentreOf(const SceneObject& object) {
        const Vec2 point = Scene::Instance().WorldToScreen(object.WorldBounds().Center());
        // Touches count y from the top while the scene counts it from the bottom, so y is turned
        // over: on a screen 1920 high, 1900 becomes 20.
        Do("tap {} {}", int(point.x), int(options.engine.device.screenSize.y - point.y));
    }

    // Each digit picks a spot: 0 is PanelPopBase, 1 is BtnIcon and 2 is TextContent. The table has
    // no entry for other characters, so the digits must be among these three.
    void TapHotSpots(std::string_view digits) {
        constexpr const char* kSpots[] = {"PanelPopBase", "BtnIcon", "TextContent"};
        for (const char digit : digits) Tap(kSpots[digit - '0']);
    }

    void LaunchAsDeveloper() {
        options.settings.product = false;
        LaunchInLevel(3);
    }

    /// Opens the developer panel if need be, and uses one of its fields.
    void Enter(std::string_view field, std::string_view text, std::string_view button) {
        // BtnCheat lies on the board below, out of reach while the panel is open.
        if (TopPanel() == "PanelPopCheat") Tap("BtnClose");
        Tap("BtnCheat");
        Tap(field);
        Do("type {}", text);
        Tap(button);
    }
};

TEST_F(SettingsScenario, EachSwitchActsAtOnceAndSurvivesARestart) {
    LaunchInLevel(2);
    Open("BtnSetting", "PanelPopSetting");
    Tap("CellSettingMusic");
    EXPECT_EQ(Audio::Instance().MusicName(), "");
    Tap("CellSettingVibrate");
    Tap("CellSettingHighLight");
    // This read empties the log, so the next one sees just what the tap on CellSettingSound adds.
    // No click there means that the switch acts before its own sound would play.
    EXPECT_THAT(Do("log")["vibrations"], IsEmpty());
    Tap("CellSettingSound");
    EXPECT_THAT(Do("log")["sounds"], IsEmpty());

    Launch();
    AwaitBoard();
    Open("BtnSetting", "PanelPopSetting");
    const auto& panel = *UIKit::GetPanel<PanelPopSetting>();
    EXPECT_FALSE(panel.CellSettingMusic->ON() || panel.CellSettingSound->ON() || panel.CellSettingVibrate->ON());
    EXPECT_TRUE(panel.CellSettingHighLight->ON());
    Do("log");
    // Sound comes first, so its own click is heard and three are logged. Vibration comes last, so
    // the two taps before it cause none and a single one is logged.
    for (const char* row : {"CellSettingSound", "CellSettingMusic", "CellSettingVibrate"}) Tap(row);
    const Json log = Do("log");
    EXPECT_THAT(log["sounds"], testing::Contains("Eff_btn_click").Times(3));
    EXPECT_EQ(log["vibrations"], Json::parse(R"([{"time": 10, "effectType": -1}])"));
    EXPECT_EQ(Audio::Instance().MusicName(), "Eff_game_bg");
}

TEST_F(SettingsScenario, RestartDealsAgainAndHomeEndsTheLevelOnceItIsCovered) {
    LaunchInLevel(2);
    const int tiles = TilesLeft();
    PlayPair();
    Open("BtnSetting", "PanelPopSetting");
    Tap("BtnRestart");
    AwaitBoard();
    EXPECT_EQ(TilesLeft(), tiles);

    Open("BtnSetting", "PanelPopSetting");
    Tap("BtnHome");
    // Checked right after the tap: home is still coming in, and the tiles must stay until it
    // covers them.
    EXPECT_EQ(TilesLeft(), tiles);
    Open("BtnSetting", "PanelPopSetting");
    EXPECT_THAT(State()["panels"], ElementsAre("PanelHome", "PanelPopSetting"));
    EXPECT_FALSE(CanTap("BtnRestart"));
    EXPECT_TRUE(CanTap("CellSettingFeedback"));
}

TEST_F(SettingsScenario, OnlyAConfirmedFaceThemeReskinsTheBoard) {
    LaunchInLevel(2);
    Deal({{{1, 1, 0}, 1}, {{5, 1, 0}, 1}});
    const auto face = [] { return TileAt({1, 1, 0}).ImgValue->GetSprite()->name; };
    const std::string traditional = face();
    const int lent = PoolManager::Instance().LentCount();
    Open("BtnSetting", "PanelPopSetting");

    // Close goes first, because after a confirmed change the board would no longer show whether
    // closing had left it alone. Both ways out must give the pooled objects back, so the lent
    // count returns to its starting value.
    for (const std::string_view button : {"BtnClose", "BtnComfirm"}) {
        Open("CellSettingTheme", "PanelPopTheme");
        const SceneObject& grid = UIKit::GetPanel<PanelPopTheme>()->FrontContent->Object();
        ASSERT_EQ(grid.ChildCount(), 2);
        TapCentreOf(grid.Child(1));
        EXPECT_EQ(face(), traditional);
        Open(button, "PanelPopSetting");
        EXPECT_EQ(face() != traditional, button == "BtnComfirm");
        EXPECT_EQ(PoolManager::Instance().LentCount(), lent);
    }
    Launch();
    AwaitBoard();
    EXPECT_EQ(ThemeManager::Instance().GetCurUsing(GEnum::Prop::TileValueTheme), 1);
}

TEST_F(SettingsScenario, TheHiddenBackgroundPageAndTheThemeGridShowTheBackgrounds) {
    LaunchInLevel(2);
    Do("open PanelPopTheme");
    // Opened by a direct call, since this page is hidden from the player and has nothing to tap.
    UIKit::GetPanel<PanelPopTheme>()->OnBarClick(PanelPopTheme::kBGPage);
    Do("wait 1");
    EXPECT_TRUE(Shows("Jade"));
    EXPECT_FALSE(Shows("Traditional"));

    const std::string layout = dataFolder.Path() + "/grid.xml";
    FileUtil::Replace(layout, R"(<ThemeListAdapter name="Grid" size="1080 1400" cellSize="360 432" spacing="20 20"/>)");
    Do("show {}", layout);
    auto& grid = *Scene::Instance().Root().GetComponentInChildren<ThemeListAdapter>();
    int tapped = -1;
    grid.OnCellClick = [&](ThemeListItem item) { tapped = item.ThemeIndex; };
    // The first item is the background in use and shows as selected; the second, of kind None,
    // shows as locked. A tap on the third must report its theme index 4, not its position 2.
    grid.SetData({{0, GEnum::Prop::BgTheme}, {99, GEnum::Prop::None}, {4, GEnum::Prop::BgTheme}});
    Do("wait 0.1");
    EXPECT_EQ(grid.HolderIfVisible(0)->cell->CheckType(), CellTheme::Type::Selecting);
    EXPECT_EQ(grid.HolderIfVisible(1)->cell->CheckType(), CellTheme::Type::Lock);
    TapCentreOf(*grid.HolderIfVisible(2)->Root);
    EXPECT_EQ(tapped, 4);
}

TEST_F(SettingsScenario, ASavedLanguageRewritesEveryOpenText) {
    LaunchInLevel(2);
    Open("BtnSetting", "PanelPopSetting");
    // Closing comes first. The check at the head of the loop then proves, in the second round,
    // that leaving without saving changed nothing.
    for (const std::string_view button : {"BtnClose", "BtnSave"}) {
        EXPECT_TRUE(Shows("Settings"));
        Do("open PanelPopLanguage");
        Do("wait 1");
        Tap("CellJapanese");
        Open(button, "PanelPopSetting");
    }
    for (const char* english : {"Settings", "Music", "Themes", "Restart"}) EXPECT_FALSE(Shows(english)) << english;
    Open("BtnContinue", "PanelGame");
    const std::string level = TextOf("TextLevel");
    EXPECT_THAT(level, HasSubstr("レベル"));

    Launch();
    AwaitBoard();
    EXPECT_EQ(TextOf("TextLevel"), level);
}

TEST_F(SettingsScenario, TheLanguageListOpensAtTheCurrentLanguageUnlessItAllFits) {
    options.engine.device.locale = "de-DE";
    LaunchInLevel(2);
    Do("open PanelPopLanguage");
    Do("wait 1");
    EXPECT_TRUE(CanTap("CellGerman"));
    EXPECT_FALSE(CanTap("CellEnglish"));
    Open("BtnClose", "PanelGame");

    Do("open PanelPopLanguage");
    ScrollView& list = *UIKit::GetPanel<PanelPopLanguage>()->ScrollCell;
    // At this height the whole list fits. There is nothing to scroll then, so the offset must be 0
    // although German is still the current language.
    list.Object().SetHeight(5000);
    Do("wait 1");
    EXPECT_EQ(list.Offset(), Vec2(0));
}

TEST_F(SettingsScenario, OnlyPagesThatAreSetOpenAndNothingUnlocksByDefault) {
    options.settings.siteRoot = "https://example.org";
    LaunchInLevel(2);
    OpenAbout();
    EXPECT_EQ(TextOf("TextContent"), "Lantern Tiles v1.0.0");
    EXPECT_FALSE(CanTap("BtnGDPR"));
    for (const char* link : {"BtnTerm", "BtnVersionUpdate", "BtnPrivacy"}) Tap(link);
    // Three taps give two addresses, as BtnVersionUpdate opens nothing here.
    EXPECT_THAT(Do("log")["urls"],
                ElementsAre("https://example.org/useragreement.html", "https://example.org/privacy.html"));
    // No unlock code is set in this test, so tapping the spots must not leave product mode.
    TapHotSpots("000000000");
    EXPECT_TRUE(TestManager::Instance().product);
}

TEST_F(SettingsScenario, APlayerWhoWasAskedForConsentCanBeAskedAgain) {
    // With this set, the start asks for consent and the about page shows BtnGDPR, which the test
    // above expects to be out of reach.
    options.settings.consentApplies = true;
    GivenLevel(2);
    Launch();
    Tap("BtnConsentDecline");
    AwaitBoard();
    OpenAbout();
    Tap("BtnGDPR");
    Await("the consent dialog", [this] { return CanTap("BtnConsentAccept"); });
}

TEST_F(SettingsScenario, ADeveloperUnlocksJumpsToALevelAndReturnsToProductMode) {
    options.settings.developerUnlock = "01221021";
    LaunchInLevel(2);
    OpenAbout();
    // The wrong fifth tap is dropped with the others, so it does not begin a new attempt.
    TapHotSpots("012201221021");
    // The taps 0122 match the code and the fifth, a 0, does not. Had that 0 counted as a new first
    // tap, it and the seven after it would spell 01221021 and unlock the game here.
    EXPECT_TRUE(TestManager::Instance().product);
    TapHotSpots("01221021");
    EXPECT_TRUE(Shows("作弊器已开启"));

    Open("BtnClose", "PanelPopSetting");
    Open("BtnClose", "PanelHome");
    Tap("BtnPlay");
    AwaitBoard();
    Enter("InputFieldLevel", "44", "BtnClassicLevel");
    AwaitBoard();
    EXPECT_EQ(TextOf("TextLevel"), "Level 44");

    Tap("BtnCheat");
    Open("BtnCloseInterstitial", "PanelPopThemeCheat");
    // Levels 44 to 81 are 38 levels, so level 44 stands first of 38 in round 2.
    EXPECT_THAT(TextOf("TextContent"), HasSubstr("第 2 轮\n本次循环位置：第 1/38 个\n本次循环关卡：44-81\n"));
    Do("back");
    Open("BtnToProduct", "PanelGame");
    EXPECT_FALSE(CanTap("BtnCheat"));
}

TEST_F(SettingsScenario, TheBackKeyClosesAPopUpWithTheClickOfItsButton) {
    LaunchInLevel(2);
    for (const char* popUp : {"PanelPopSetting", "PanelPopTheme", "PanelPopAbout", "PanelPopFeedback", "PanelPopRate",
                              "PanelPopThemeCheat", "PanelPopFlag", "PanelPopDailyTask"}) {
        Do("open {}", popUp);
        Do("wait 1");
        // Empties the log, so the read after the back key holds that one click and no sound from
        // the opening.
        Do("log");
        Do("back");
        AwaitPanel("PanelGame");
        EXPECT_THAT(Do("log")["sounds"], ElementsAre("Eff_btn_click")) << popUp;
    }
}

TEST_F(SettingsScenario, TheDeveloperPanelRefusesBadNumbersBeforeAnythingChanges) {
    LaunchAsDeveloper();
    const auto stored = [this] {
        Json status = Do("status")["status"];
        // Left out of the comparison because it changes as time passes, even when no button does
        // anything.
        status.erase("UserActiveTime");
        return status;
    };
    const Json before = stored();
    // Levels of zero or less are out of range, 1.5 and many are not whole numbers, and 99999999999
    // does not fit into 32 bits. 2147483647 does fit, but it is the largest such value, so adding
    // it to a count above zero would overflow.
    constexpr const char* kRefused[][3] = {
        {"InputFieldLevel", "0", "BtnClassicLevel"},
        {"InputFieldLevel", "-4", "BtnClassicLevel"},
        {"InputFieldLevel", "2147483647", "BtnClassicLevel"},
        {"InputFieldLevel", "1.5", "BtnClassicLevel"},
        {"InputFieldHint", "2147483647", "BtnHint"},
        {"InputFieldCoin", "99999999999", "BtnCoin"},
        {"InputSetHustleTime", "2147483647", "BtnSetHustleTime"},
        {"InputHustleCfg", "1", "BtnHustleCfg"},
        {"InputEventCfg", "many", "BtnEventCfg"},
    };
    for (const auto& [field, text, button] : kRefused) {
        Enter(field, text, button);
        // An empty diff means that no stored value moved. If one did, the failure message shows
        // which.
        EXPECT_EQ(Json::diff(before, stored()), Json::array()) << field << " " << text;
    }
}

TEST_F(SettingsScenario, TheDeveloperPanelsControlsReachTheirManagers) {
    LaunchAsDeveloper();
    const int hints = StatusUtil::Hint();
    Enter("InputFieldHint", "5", "BtnHint");
    EXPECT_EQ(StatusUtil::Hint(), hints + 5);
    const int coins = StatusUtil::Coin();
    Enter("InputFieldCoin", "70", "BtnCoin");
    EXPECT_EQ(StatusUtil::Coin(), coins + 70);
    // Adding coins brings up something of its own, which has to be gone before the next field can
    // be used.
    AwaitPanel("PanelGame");
    Enter("InputTrophy", "3", "BtnTrophy");
    EXPECT_EQ(StatusUtil::HustleScore(), 3);
    Enter("InputEventCfg", "12", "BtnEventCfg");
    EXPECT_EQ(StatusUtil::SelfPlayerScore(), 12);
    const DateTime start = StatusUtil::HustleStartTime();
    Enter("InputSetHustleTime", "20", "BtnSetHustleTime");
    // The start moves back by 20 minutes, as if the race had been running for that much longer.
    EXPECT_EQ(StatusUtil::HustleStartTime(), start.AddMinutes(-20));

    Tap("BtnCheat");
    Tap("BtnResetDailyReward");
    Tap("BtnDailyReward");
    EXPECT_EQ(StatusUtil::ContinuousLaunchDay(), 2);
    const int tiles = TilesLeft();
    // BtnCheat stands between the two others to open the panel again for the second.
    for (const char* button : {"BtnCheatTask", "BtnCheat", "BtnEndEvent"}) Tap(button);
    PlayPair();
    Tap("BtnCheat");
    Tap("BtnNoMoreMove");
    EXPECT_THAT(State()["panels"], ElementsAre("PanelGame", "PanelPopProp"));
    Tap("TextRestart");
    AwaitBoard();
    EXPECT_EQ(TilesLeft(), tiles);
}

TEST_F(SettingsScenario, TheDeveloperPanelForcesTheGradeSetsTheSpeedAndOpensItsViewers) {
    LaunchAsDeveloper();
    Tap("BtnCheat");
    const PanelPopCheat& panel = *UIKit::GetPanel<PanelPopCheat>();
    TapCentreOf(panel.DropdownComboScore->Object());
    Tap("Item3");
    EXPECT_EQ(ComboManager::Instance().GetCheatComboGradeValue(), ComboGrade::A);
    TapCentreOf(panel.TimeScaleSlider->Object());
    EXPECT_GT(Clock::TimeScale(), 2);

    for (const auto& [button, viewer] : {std::pair{"BtnAnalytic", "PanelPopAnalytic"},
                                         {"BtnFirebase", "PanelPopFirebase"},
                                         {"BtnData", "PanelPopCheatOnlineRes"},
                                         {"BtnRate", "PanelPopRate"}}) {
        Open(button, viewer);
        Open("BtnClose", "PanelPopCheat");
    }
    // Set after the loop has opened this viewer once, so the second opening must read the version
    // afresh.
    StatusUtil::SetDataVersion(1005);
    Open("BtnData", "PanelPopCheatOnlineRes");
    EXPECT_TRUE(Shows("本地版本：1005\n线上版本：-1"));
    Tap("BtnClose");
    // With videos skipped, the claim below leads straight to the prize, without a video to watch
    // and close.
    Tap("BtnSkipRV");
    Open("BtnDailyVictory", "PanelPopGift");
    Tap("BtnClaim");
    AwaitPanel("PanelPopGetProp");
}

TEST_F(SettingsScenario, ClearingTheDataLeavesOnlyWhatIsNotTheGames) {
    LaunchAsDeveloper();
    // The first name counts as the game's own and must go. The other two must stay, even the one
    // that begins with status.json, so matching by that beginning alone would clear too much.
    for (const char* name : {"status.json.damaged-1", "status.json.mine", "notes.txt"}) {
        FileUtil::Replace(dataFolder.Path() + "/" + name, "x");
    }
    Tap("BtnCheat");
    Tap("BtnClean");
    EXPECT_TRUE(Shows("Clear Data Success"));
    Await("the quit", [this] { return State()["quit"] == true; });
    // The game is shut down before the folder is listed, so a status.json written on the way out
    // would be found as well.
    Quit();

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("status.json.mine", "notes.txt"));
}

TEST_F(SettingsScenario, AFileThatCannotBeClearedIsReported) {
    LaunchAsDeveloper();
    // A folder with something in it stands where the game expects a file, and a plain removal
    // fails on a folder that is not empty. The failure is shown, and the game quits all the same.
    std::filesystem::create_directories(dataFolder.Path() + "/ad-consent.txt/in-the-way");
    Tap("BtnCheat");
    Tap("BtnClean");
    EXPECT_TRUE(Shows("Clear Data Failed"));
    Await("the quit", [this] { return State()["quit"] == true; });
}

}  // namespace
}  // namespace lantern
