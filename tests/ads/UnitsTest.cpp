/*
 * Checks the handler that loads and shows the single ad units and keeps a load status for each
 * unit id. Messages from the plugin move that status, the status decides whether a load may start,
 * and the plugin's own list of ready ads decides whether a show succeeds. The two can disagree,
 * which is how an expired ad is set up here. Initialisation has to come first, and the first
 * banner result then releases the loads of the other formats.
 */
#include "ads/AdsTest.h"
#include "ads/units/AdConfig.h"
#include "ads/units/JynAdHandler.h"

namespace lantern {
namespace {

using enum LoadAdStatus;
using testing::ElementsAre;

// References keep the identity of each format's own instance; a copy with the same format and name
// would be a different object.
constexpr const AdType& kBanner = AdType::Banner::Default;
constexpr const AdType& kInterstitial = AdType::Interstitial::Default;
constexpr const AdType& kRewarded = AdType::RewardedVideo::Default;

class AdUnits : public AdsTest {
protected:
    /// Up to the first loads, which it returns.
    Calls Initialize() {
        units.InitSDK();
        // Drops what `InitSDK` itself sends, so the result holds only what the initialised message
        // sets off.
        plugin.Take();
        Hear("SdkInitialized");
        return plugin.Take();
    }

    /// With every unit loaded and ready.
    void Start() {
        Initialize();
        // The banner result comes first because it releases the loads of the other two.
        Hear("BannerLoaded", "B");
        Hear("InterstitialLoaded", "I");
        Hear("RvLoaded", "R");
        plugin.ready = {"B", "I", "R"};
        plugin.Take();
    }

    // Returns whether the show was accepted; the reward arrives later through the callback.
    bool ShowVideo() {
        return units.ShowAd(kRewarded, "Hint", [this](bool earned) { rewards.push_back(earned); });
    }

    JynAdHandler& units = JynAdHandler::Instance();
    std::vector<bool> rewards;
};

TEST_F(AdUnits, MessagesMoveTheStateMachine) {
    struct Case {
        LoadAdStatus from;
        const char* message;
        LoadAdStatus to;
        Calls calls = {};
    };
    // The close of a full-screen ad loads the next one from whatever state the row sets, and so
    // does an opened message for an interstitial or app-open ad, but only once it is `Shown`.
    // Failures load nothing by themselves. The formats differ in one place: a failed display makes
    // an interstitial or a video `Failed`, while an app-open ad stays `Showing`.
    const Case cases[] = {
        {Loading, "BannerLoaded", Success},
        {Loading, "BannerLoadFailed", Failed},
        {Success, "BannerClosed", Success},
        {Success, "BannerExpanded", Success},
        {Idle, "MRecLoaded", Success},
        {Loading, "MRecLoadFailed", Failed},
        {Failed, "InterstitialLoaded", Success},
        {Loading, "InterstitialLoadFailed", Failed},
        {Showing, "InterstitialDisplayed", Shown},
        {Showing, "InterstitialDisplayFailed", Failed},
        {Showing, "InterstitialOpened", Showing},
        {Shown, "InterstitialOpened", Loading, {"loadInterstitial(x, null)"}},
        {Shown, "InterstitialClicked", Shown},
        {Success, "InterstitialClosed", Loading, {"loadInterstitial(x, null)"}},
        {Loading, "OpenAdLoaded", Success},
        {Loading, "OpenAdLoadFailed", Failed},
        {Showing, "OpenAdDisplayed", Shown},
        {Showing, "OpenAdDisplayFailed", Showing},
        {Shown, "OpenAdOpened", Loading, {"loadOpenAd(x, null)"}},
        {Showing, "OpenAdClosed", Loading, {"loadOpenAd(x, null)"}},
        {Loading, "RvLoaded", Success},
        {Loading, "RvLoadFailed", Failed},
        {Showing, "RvDisplayed", Shown},
        {Showing, "RvDisplayFailed", Failed},
        {Shown, "RvOpened", Shown},
        {Shown, "RvRewarded", Shown},
        {Failed, "RvClosed", Loading, {"loadRv(x, null, false)"}},
    };
    Start();
    for (const auto& [from, message, to, calls] : cases) {
        SCOPED_TRACE(message);
        // The status is kept per id, even for "x", which is not one of the units loaded at start.
        // The reloads use the id from the message.
        units.SetStatusBydId("x", from);
        Hear(message, "x");
        EXPECT_EQ(units.GetStatusBydId("x"), to);
        EXPECT_EQ(plugin.Take(), calls);
    }
}

TEST_F(AdUnits, ALoadPassesTheGateOnlyFromRest) {
    // A load may start from `Idle`, `Shown` or `Failed`. For a video the last argument becomes
    // true after a failure, which marks the load as a retry.
    const std::pair<LoadAdStatus, Calls> cases[] = {
        {Idle, {"loadRv(R, p, false)"}},
        {Shown, {"loadRv(R, p, false)"}},
        {Failed, {"loadRv(R, p, true)"}},
        {Loading, {}},
        {Success, {}},
        {Showing, {}},
    };
    Initialize();
    for (const auto& [from, calls] : cases) {
        units.SetStatusBydId("R", from);
        units.TriggerAd(kRewarded, "p");
        EXPECT_EQ(plugin.Take(), calls);
        EXPECT_EQ(units.GetStatusBydId("R"), calls.empty() ? from : Loading);
    }

    // The last row left the unit at `Showing`, which would block the load by itself and hide the
    // effect of the switch.
    units.SetIdleStatus("R");
    units.setPlacementDisableStatue("R", true);
    units.TriggerAd(kRewarded);
    plugin.ready = {"I"};
    units.TriggerAd(kInterstitial);
    units.TriggerAd(AdType::MRec::Default);
    units.TriggerAd(AdType(AdFormat::RewardedVideo, "Default"));
    EXPECT_EQ(plugin.Take(), Calls{}) << "switched off, ready already, no unit, and not the format's instance";
}

TEST_F(AdUnits, OtherFormatsWaitForTheFirstBannerResult) {
    const Calls others{"loadInterstitial(I, null)", "loadRv(R, null, false)"};
    // A failed banner releases the other loads just as a loaded one does, so they cannot be stuck
    // behind it.
    for (const char* result : {"BannerLoaded", "BannerLoadFailed"}) {
        EXPECT_EQ(Initialize(), Calls{"loadBanner(B, 0, null)"});
        Hear(result, "B");
        EXPECT_EQ(plugin.Take(), others);
        // Back at `Idle` the interstitial could load again, so a second release would show up in
        // the next check.
        units.SetIdleStatus("I");
        Hear(result, "B");
        EXPECT_EQ(plugin.Take(), Calls{});
    }
    // With the banner switched off there is no result to wait for, and the others load at once.
    plugin.answers["adsdk_enable_banner"] = false;
    EXPECT_EQ(Initialize(), others);
    plugin.answers["adsdk_enable_interstitial"] = false;
    EXPECT_EQ(Initialize(), Calls{"loadRv(R, null, false)"});
}

TEST_F(AdUnits, NothingButReportsGoesOutBeforeInitialisation) {
    for (const char* format : {"banner", "mrec", "interstitial", "rewarded", "open_ads"}) {
        plugin.answers[std::string("adsdk_enable_") + format] = false;
    }
    // The plugin calls these units ready, so the refusals below come from the missing
    // initialisation alone.
    plugin.ready = {"B", "R"};
    units.InitSDK();
    EXPECT_FALSE(ShowVideo() || units.IsAdLoadedOrReady(kRewarded));
    units.TriggerAd(kInterstitial);
    units.HideAd(kBanner);
    units.ReportShowAdLimitedByClient(kRewarded, "why", "Hint");
    EXPECT_EQ(plugin.Take(), Calls{"reportShowAdLimitedByClient(R, Hint, why)"});
}

TEST_F(AdUnits, AChangeOfMediationDestroysTheOldUnitsAndHandlesMessagesOnce) {
    Start();
    plugin.answers["ad_md_style"] = 1;
    // The old units are destroyed before the new banner loads, and the new interstitial and video
    // wait for its result as usual.
    EXPECT_THAT(Initialize(),
                ElementsAre("destroyBanner(B)", "destroyInterstitial(I)", "destroyRv(R)", "loadBanner(B2, 0, null)"));
    EXPECT_EQ(AdConfig::GetAdData(kRewarded)->Id, "R2");
    EXPECT_EQ(AdConfig::GetAdDataById("R"), nullptr);
    EXPECT_EQ(AdConfig::GetAdTypeById("R2")->ToString(), "RewardedVideo_Default");

    // The handler has now been initialised twice; a second subscription to the plugin's messages
    // would count this click twice.
    int heard = 0;
    units.RewardedVideoClickCallBack.Add(Owner::Run(), [&] { ++heard; });
    Hear("RvClicked", "R2");
    EXPECT_EQ(heard, 1);
}

TEST_F(AdUnits, ABannerIsShownAndHiddenOnceEach) {
    Start();
    // Five requests give three calls, because repeating the current state sends nothing.
    for (const bool show : {false, false, true, true, false}) {
        show ? void(units.ShowAd(kBanner)) : units.HideAd(kBanner);
    }
    EXPECT_THAT(plugin.Take(), ElementsAre("hideBanner(B)", "showBanner(B, null)", "hideBanner(B)"));

    plugin.ready.clear();
    Device::Current().networkReachable = false;
    units.ShowAd(kBanner);
    EXPECT_THAT(plugin.Take(), ElementsAre("showBanner(B, null)")) << "offline it is shown, loaded or not";
}

TEST_F(AdUnits, AnExpiredAdLoadsAgainWhenItIsWanted) {
    Start();
    // The status still says loaded while the plugin no longer calls the ads ready, as with an
    // expired ad.
    plugin.ready.clear();
    // The first attempt starts a load for each unit; the second finds it running and must not
    // start another.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(units.ShowAd(kBanner));
        EXPECT_FALSE(units.ShowAd(kInterstitial));
        EXPECT_FALSE(ShowVideo());
    }
    EXPECT_THAT(plugin.Take(),
                ElementsAre("loadBanner(B, 0, null)", "loadInterstitial(I, null)", "loadRv(R, null, false)"));
    EXPECT_FALSE(units.IsAdLoadedOrReady(kRewarded));
}

TEST_F(AdUnits, TheRewardCallbackIsCalledOnce) {
    // A close or a failed display settles the show, with true only if a reward came before it.
    // Later messages change nothing. The close of another format does not settle it, so the last
    // row expects no call. The rows share one handler, so anything left over would show in the
    // next row.
    const std::pair<std::vector<const char*>, std::vector<bool>> cases[] = {
        {{"RvDisplayed", "RvRewarded", "RvClosed"}, {true}},
        {{"RvDisplayed", "RvClosed"}, {false}},
        {{"RvRewarded", "RvRewarded", "RvClosed", "RvRewarded", "RvClosed"}, {true}},
        {{"RvClosed", "RvRewarded"}, {false}},
        {{"RvClosed"}, {false}},  // The late reward above must not carry over.
        {{"RvDisplayFailed"}, {false}},
        {{"RvDisplayFailed", "RvRewarded", "RvClosed"}, {false}},
        {{"RvRewarded", "InterstitialClosed"}, {}},
    };
    Start();
    for (const auto& [messages, expected] : cases) {
        rewards.clear();
        // The video is shown again in each row without a new loaded message in between.
        ASSERT_TRUE(ShowVideo());
        for (const char* message : messages) Hear(message, "R");
        EXPECT_EQ(rewards, expected) << testing::PrintToString(messages);
    }
}

// The callback starts the next show from inside the close of the first. The handler must let go of
// the old callback before calling it, or the new one would be lost. The outer callback records
// nothing, so the single true belongs to the second video.
TEST_F(AdUnits, ACallbackMayShowTheNextVideo) {
    Start();
    units.ShowAd(kRewarded, {}, [this](bool) { ShowVideo(); });
    for (const char* message : {"RvClosed", "RvRewarded", "RvClosed"}) Hear(message, "R");
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(AdUnits, ARefusedShowLeavesTheRunningVideoItsReward) {
    Start();
    ShowVideo();
    plugin.ready.clear();
    // The reward is earned before the refused show, so this catches a refusal that replaces the
    // waiting callback as well as one that clears the earned reward.
    Hear("RvRewarded", "R");
    EXPECT_FALSE(units.ShowAd(kRewarded, {}, [](bool) { FAIL(); }));
    Hear("RvClosed", "R");
    EXPECT_THAT(rewards, ElementsAre(true));
}

}  // namespace
}  // namespace lantern
