// The launch screen, home and the play screen, through real touches.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"
#include "engine/host/TemporaryFolder.h"
#include "screens/developer/PanelPopFirebase.h"
#include "screens/home/PanelHome.h"
#include "screens/hud/PanelGame.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Long enough for a video to pay its reward. The tests cut one short after a single second.
constexpr double kWholeVideo = 6;

class Screens : public BoardScenario {
protected:
    void QuitToHome() {
        Do("back");
        Tap("TextAction");
    }

    void AnnounceUpdate(bool canClose, const std::string& text = "New tiles") {
        // The update is JSON of its own, stored as a string inside the remote JSON, hence the
        // dump() below. Version 99.0 is above the game's own, so the pop-up is due.
        const Json update = {{"upgdate_to_version", "99.0"}, {"can_close", int{canClose}}, {"update_text", text}};
        options.settings.remoteConfig = dataFolder.Path() + "/remote.json";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a launch reads it.
        std::ofstream(options.settings.remoteConfig) << Json{{"update_popup", update.dump()}};
    }

    /// Taps the button that offers a video, once there is one, and leaves it playing.
    void StartVideo(std::string_view button) {
        // A video takes time to load, so up to sixty seconds may pass before the button is tapped.
        Await("a video", [] { return AdManager::Instance().RewardedVideoLoaded(RewardedVideoType::Hint); }, 60);
        Tap(button);
        Await("the video to start", [this] { return CanTap("BtnAdClose"); });
    }

    void CloseVideoAfter(double seconds) {
        Do("wait {}", seconds);
        Tap("BtnAdClose");
        Do("wait 1");
    }

    /// "X Y" of the button as it lies now, to tap there when it no longer answers.
    std::string PointOnButton(std::string_view name) {
        const Json buttons = State()["buttons"];
        for (const Json& button : buttons) {
            if (button["name"] == name) return button["at"][0].dump() + " " + button["at"][1].dump();
        }
        throw std::runtime_error(fmt::format("{} is out of reach", name));
    }
};

TEST_F(Screens, TheLaunchEntersOneLevelHoweverOftenTrackingAnswers) {
    GivenLevel(2);
    Launch();
    Do("wait 1");
    // A second answer about tracking arrives during the launch. The level is entered between 1.4
    // and 1.6 seconds after the start, and the board must still be the same object three seconds
    // later.
    Bus::Send(GEvent_IDFA_End{});
    Do("wait 0.4");
    EXPECT_THAT(Panels(), ElementsAre("PanelPreload"));

    Do("wait 0.2");
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    const GameController* board = &Board();
    Do("wait 3");
    EXPECT_EQ(&Board(), board);
    EXPECT_EQ(TextOf("TextLevel"), "Level 2");
}

TEST_F(Screens, AnUpdateHoldsTheLaunchUntilItIsPutOff) {
    for (const bool canClose : {false, true}) {
        AnnounceUpdate(canClose);
        Launch();
        Do("settle");
        // Neither this button nor the back key lets the launch go on. The round that can be closed
        // runs last and leaves its pop-up open for the tap after the loop.
        Tap("BtnTop");
        Do("back");
        Do("wait 3");
        EXPECT_THAT(Panels(), ElementsAre("PanelPreload", "PanelPopCommon"));
        EXPECT_EQ(TextOf("TextContent"), "New tiles");
        EXPECT_EQ(CanTap("BtnClose"), canClose);
    }
    Tap("BtnClose");
    AwaitBoard();
}

// Remote values may hold a megabyte, and they are kept for the starts that cannot reach their source.
TEST_F(Screens, ALongUpdateTextIsShortenedWithinItsBox) {
    std::string marks = "a";
    // U+0301 is a combining accent of two bytes in UTF-8, so this is one visible letter of 80,001
    // bytes. No dots are expected for it, yet the text shown must still be shorter than 20,000
    // bytes.
    for (int i = 0; i < 40000; ++i) marks += "\u0301";
    for (const auto& [text, dots] : {std::pair{std::string(1000000, 'a'), true}, {marks, false}}) {
        AnnounceUpdate(true, text);
        Launch();
        Do("wait 1");
        const Json texts = State()["texts"];
        const auto body = std::ranges::find(texts, "TextContent", [](const Json& each) { return each["name"]; });
        ASSERT_NE(body, texts.end());
        const std::string shown = (*body)["text"];
        EXPECT_LT(shown.size(), 20000u);
        EXPECT_EQ(shown.ends_with("..."), dots);
        EXPECT_TRUE((*body)["cut"]);
        // The marks on one letter rise above it, as high as thirty of them go.
        if (dots) EXPECT_LE((*body)["rect"][3], 290);
    }
}

// A tester sees the start of a value too long for the list's view, and every key after it.
TEST_F(Screens, ALongRemoteValueIsShortenedWithinTheListsView) {
    std::string words;
    while (words.size() < 1000000) words += "كلمات عربية ";
    // The first value has no space at which a line could break, the second is made of
    // right-to-left words with spaces. Both hold a million bytes or slightly more.
    for (const std::string& value : {std::string(1000000, 'a'), words}) {
        options.settings.remoteConfig = dataFolder.Path() + "/remote.json";
        std::ofstream(options.settings.remoteConfig) << Json{{"tester_note", value}};
        Launch();
        Do("wait 1");
        Do("open PanelPopFirebase");
        const Json texts = State()["texts"];
        const auto body = std::ranges::find(texts, "TextContent", [](const Json& each) { return each["name"]; });
        ASSERT_NE(body, texts.end());
        EXPECT_TRUE((*body)["cut"]);
        const std::string shown = (*body)["text"];
        const std::size_t start = shown.find("tester_note:");
        // Dots followed directly by the next key show that this one value was shortened and that
        // the list goes on after it.
        const std::size_t end = shown.find("...\nupdate_popup:\n");
        ASSERT_NE(start, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(end - start, 20000u);

        const PanelPopFirebase& panel = *UIKit::GetPanel<PanelPopFirebase>();
        const std::string line = shown.substr(start, end + 3 - start);
        const Rect viewport = panel.ScrollContent->Content->Parent()->LocalRect();
        TextStyle style = panel.TextContent->Style();
        // Truncation is off so that the layout measures the whole shortened entry. It must fit the
        // view and come within two font sizes of filling it: for a view of 1000 and a font of 40,
        // between 920 and 1000.
        style.truncate = false;
        const TextLayout layout =
            LayOutText(line, style, {{0, 0}, {panel.TextContent->Object().LocalRect().Width(), 0}});
        EXPECT_LE(layout.size.y, viewport.Height());
        EXPECT_GT(layout.size.y, viewport.Height() - 2 * static_cast<float>(style.fontSize));
    }
}

TEST_F(Screens, TheRaceIsIntroducedOnceAndOnlyItsButtonAnswers) {
    GivenLevel(7);
    Launch();
    AwaitPanel("PanelHome");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
    EXPECT_FALSE(CanTap("BtnPlay"));

    Tap("BtnTrophyBg");
    const auto& home = *UIKit::GetPanel<PanelHome>();
    EXPECT_FALSE(home.ImgTutorialMask->IsActiveAndEnabled());
    EXPECT_TRUE(home.BtnTrophyBg->IsActiveAndEnabled());

    // The second start finds the introduction already done in the saved status and goes to the
    // board instead of stopping at home.
    Launch();
    Do("wait 2");
    EXPECT_THAT(Panels(), Contains("PanelGame"));
}

TEST_F(Screens, WithoutALevelTheNoticeLeadsHomeAndPlayStaysThere) {
    namespace fs = std::filesystem;
    // The shipped content but for the first level, linked file by file.
    const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    const TemporaryFolder content;
    // The iterator gives a folder before its contents, so the folder exists by the time links are
    // made inside it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path link = content.Path() / fs::relative(entry.path(), shipped);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else if (entry.path() != shipped / "levels/easylevel/level_0.bytes") {
            fs::create_symlink(entry.path(), link);
        }
    }
    options.engine.contentFolder = content.Path();
    Given("IsCompleteTutorial", true);
    Launch();
    Tap("BtnTop");
    Tap("BtnPlay");
    Do("wait 2");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome", "PanelPopCommon"));

    Tap("BtnTop");
    // Index 1 is the second level, whose file was linked, so Play has something to deal.
    StatusUtil::SetCurrentClassicLevelIndex(1);
    Tap("BtnPlay");
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
}

TEST_F(Screens, QuittingLeadsHomeAndPlayDealsTheLevelAgain) {
    LaunchInLevel(3);
    const int dealt = TilesLeft();
    PlayPair();
    Do("back");
    // BtnTop declines to quit, so the pair that was played stays played and the board has two
    // tiles fewer.
    Tap("BtnTop");
    AwaitBoard();
    EXPECT_EQ(TilesLeft(), dealt - 2);

    QuitToHome();
    AwaitPanel("PanelHome");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
    // Whatever the level borrowed from the pools must be back by the time home stands alone.
    EXPECT_EQ(PoolManager::Instance().LentCount(), 0);
    EXPECT_EQ(TextOf("TextLevel"), "Level 3");
    EXPECT_FALSE(CanTap("BtnTrophyBg"));

    Tap("BtnPlay");
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    // The level is not resumed but dealt anew, with the full number of tiles and a score of 0.
    EXPECT_EQ(TilesLeft(), dealt);
    EXPECT_EQ(TextOf("TxtScore"), "0");
    PlayPair();

    QuitToHome();
    AwaitPanel("PanelHome");
    // The same button ends differently here: in a level TextAction leads home, at home it quits
    // the game.
    Do("back");
    Tap("TextAction");
    EXPECT_EQ(State()["quit"], true);
}

TEST_F(Screens, NothingDisturbsTheZoomsOfHome) {
    LaunchInLevel(1);
    QuitToHome();
    AwaitPanel("PanelHome");
    // Taken while the button still answers, because the taps below land during a zoom, when it may
    // not be reachable by name.
    const std::string play = PointOnButton("BtnPlay");
    const auto pester = [&] {
        for (int round = 0; round < 6; ++round) {
            // Input is not counted, so anyone may switch it back on in the middle of a zoom.
            UIKit::SetPointEnable(true);
            Do("tap {}", play);
            Do("back");
        }
    };

    // Finger 1 rests on Play while another tap presses it, and then lifts. Two presses of one
    // button must open a single board.
    Do("down 1 {}", play);
    Do("tap {}", play);
    Do("up 1 {}", play);
    const GameController* board = &Board();
    pester();
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    EXPECT_EQ(&Board(), board);

    QuitToHome();
    pester();
    Do("wait 2");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
    EXPECT_TRUE(CanTap("BtnPlay"));
}

TEST_F(Screens, TheScoreCountsUpFromWhereItStood) {
    LaunchInLevel(3);
    PlayPair();
    EXPECT_EQ(TextOf("TxtScore"), "0");
    const int first = State()["score"];
    PlayPair();
    // The label lags behind the score. Right after the first pair it still showed 0, and as soon
    // as the second is played it stands at the full first score, neither part of the way nor back
    // at 0.
    EXPECT_EQ(TextOf("TxtScore"), std::to_string(first));
    Do("wait 1");
    EXPECT_EQ(TextOf("TxtScore"), State()["score"].dump());
    EXPECT_EQ(TextOf("TxtMatch"), fmt::format("Matches: {}", GameManager::Instance().GetMatchCount()));
}

TEST_F(Screens, APowerUpIsSpentOnlyWhenItHelps) {
    LaunchInLevel(3);
    int reported = 0;
    // Adds up the power-ups reported as used. The four taps below, two on each button, must give
    // 2.
    Bus::Register<GEvent_UpdateDailyTask>(Owner::Run(), [&](const auto& progress) { reported += progress.useProp; });

    Tap("BtnHint");
    Tap("BtnHint");
    EXPECT_EQ(TextOf("TxtHintCount"), "2");
    EXPECT_EQ(TextOf("TextContent"), "A hint is already showing.");

    const std::string shuffle = PointOnButton("BtnShuffle");
    Do("tap {}", shuffle);
    Do("tap {}", shuffle);
    AwaitBoard();
    EXPECT_EQ(TextOf("TxtShuffleCount"), "2");
    EXPECT_EQ(reported, 2);

    const int dealt = TilesLeft();
    PlayPair();
    Do("wait 1");
    Tap("BtnUndo");
    EXPECT_EQ(TilesLeft(), dealt);
}

TEST_F(Screens, AHintIsEarnedByAWholeVideoAndShownAtOnce) {
    Given("Hint", 0);
    LaunchInLevel(3);
    StartVideo("BtnHint");
    CloseVideoAfter(1);
    // A hint can still be used, so none is showing: the video closed after one second paid
    // nothing.
    EXPECT_TRUE(GameManager::Instance().CanUseHint());

    StartVideo("BtnHint");
    CloseVideoAfter(kWholeVideo);
    // Now a hint is showing. The one that was earned was spent on the spot, which is why the
    // stored count is 0.
    EXPECT_FALSE(GameManager::Instance().CanUseHint());
    EXPECT_EQ(Status("Hint"), 0);
    EXPECT_EQ(TextOf("TxtHintCount"), "");
}

TEST_F(Screens, ARewardThatOutlivesItsBoardIsKept) {
    // The board ends in two ways under a running video: the game is exited, or its HUD closes
    // itself. The reward then has no board to act on, so it must end up in the stored count.
    const std::pair<const char*, Action> cases[] = {
        {"Hint", [] { GameManager::Instance().ExitGame(); }},
        {"Shuffle", [] { GameManager::Instance().ExitGame(); }},
        {"Shuffle", [] { GameManager::FindHud()->CloseSelf(); }},
    };
    for (const auto& [item, endBoard] : cases) {
        Given(item, 0);
        LaunchInLevel(3);
        StartVideo(std::string("Btn") + item);
        endBoard();
        CloseVideoAfter(kWholeVideo);
        EXPECT_EQ(Status(item), 1) << item;
        EXPECT_EQ(State()["blocked"], false) << item;
    }
}

TEST_F(Screens, ALossWithoutAShuffleEndsInARestartOrAVideo) {
    Given("Shuffle", 0);
    LaunchInLevel(1);
    LoseLevel();
    Tap("TextRestart");
    AwaitBoard();
    EXPECT_EQ(TilesLeft(), 6);

    // Level 1 has 6 tiles. One pair leaves 4 without a move, so the loss comes back, and the
    // shuffle that is earned later keeps all 4.
    PlayPair();
    AwaitPanel("PanelPopProp");
    EXPECT_EQ(TextOf("TextShuffleCount"), "");
    StartVideo("BtnClaim");
    CloseVideoAfter(1);
    EXPECT_EQ(TopPanel(), "PanelPopProp");

    StartVideo("BtnClaim");
    CloseVideoAfter(kWholeVideo);
    AwaitBoard();
    EXPECT_EQ(Status("Shuffle"), 0);
    EXPECT_EQ(TilesLeft(), 4);
    EXPECT_GT(GameManager::Instance().GetMatchCount(), 0);
}

TEST_F(Screens, TheBackKeyLeavesNeitherALossNorTheLessonOnMagic) {
    LaunchInLevel(1);
    LoseLevel();
    for (const char* panel : {"PanelPopNoMoreMove", "PanelPopProp"}) {
        AwaitPanel(panel);
        Do("back");
        EXPECT_THAT(Panels(), ElementsAre("PanelGame", panel));
    }
    EXPECT_EQ(TextOf("TextShuffleCount"), "3");
    EXPECT_FALSE(CanTap("BtnClose"));

    GivenLevel(4);
    // On the first visit to this level the lesson is running, and the back key must not open the
    // quit dialog over it.
    Given("IsFirstEnterClassicFourthLevel", true);
    Launch();
    AwaitBoard();
    Do("back");
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
}

TEST_F(Screens, TheDeveloperButtonWinsOnceAndPlayersNeverSeeIt) {
    LaunchInLevel(1);
    EXPECT_FALSE(CanTap("BtnComplete") || CanTap("BtnCheat"));

    // Given to the game at its start, so the change needs another launch to take effect.
    options.settings.product = false;
    LaunchInLevel(1);
    const std::string win = PointOnButton("BtnComplete");
    Do("tap {}", win);
    Do("tap {}", win);
    Do("wait 1");
    EXPECT_EQ(Status("LevelComplete"), 1);
}

// The shipped levels are tested to have tiles at least 120 wide in an area of this size.
TEST_F(Screens, TheBoardHasTheRoomThatTheLevelsWereMadeFor) {
    for (const ScreenShape& shape : kScreenShapes) {
        // The shape is set before the launch, so each one gets a start of its own.
        UseScreen(shape);
        LaunchInLevel(1);
        const Vec2 room = GameManager::FindHud()->TileContent->Size();
        EXPECT_GE(room.x, 1040) << shape.size.y;
        EXPECT_GE(room.y, 1330) << shape.size.y;
    }
}

}  // namespace
}  // namespace lantern
