/*
 * Runs the game through launches, wins and hints to see when ads show and what happens when they
 * fail. Each case sets up the saved state before it launches, then steers with driver commands and
 * reads the outcome from the reported state, waiting for whatever takes time.
 */
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using Ads = BoardScenario;

TEST_F(Ads, TheBannerStaysOffTheLaunchScreen) {
    GivenLevel(3);
    Launch();
    Do("wait 0.5");
    ASSERT_EQ(TopPanel(), "PanelPreload");
    EXPECT_EQ(State()["banner"], false);
    Await("the banner", [this] { return State()["banner"] == true; });
}

TEST_F(Ads, AWinFromTheSecondDayOnBringsAnInterstitialThatClosesAtOnce) {
    LaunchInLevel(12);
    Do("clock 86400");
    Deal({{.pos = {1, 1, 0}}, {.pos = {5, 1, 0}}}, 11);
    ClearBoard();
    Await("the interstitial", [this] { return State()["ad"] == "interstitial"; });
    Do("wait 20");
    Do("tap BtnAdClose");
    EXPECT_EQ(State()["ad"], "");
    EXPECT_FALSE(CanTap("BtnNext")) << "the celebration has waited for the player";
    Await("its end", [this] { return CanTap("BtnNext"); });
}

TEST_F(Ads, TheDriverCanMakeEachKindOfTrouble) {
    Given("Hint", 0);
    LaunchInLevel(3);
    // With no hints left, the hint button offers a rewarded ad instead. Each call is one tap, and
    // the order counts: a failed offer sets off the reload that the next one finds.
    const auto offerShows = [this] {
        Tap("BtnHint");
        Do("wait 0.2");
        return State()["ad"] == "rewarded";
    };
    Do("ad expire rewarded");
    Do("ad fail-load rewarded");
    EXPECT_FALSE(offerShows()) << "it has expired";
    EXPECT_FALSE(offerShows()) << "its reload has failed";
    Do("ad fail-display rewarded");
    EXPECT_FALSE(offerShows()) << "its display fails";
    EXPECT_FALSE(offerShows()) << "it loads again";
    EXPECT_TRUE(offerShows());
}

}  // namespace
}  // namespace lantern
