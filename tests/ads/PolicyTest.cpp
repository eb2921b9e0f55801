/*
 * Checks the rules by which the ad manager shows, refuses or reports ads, and how it reacts to
 * remote values, consent answers and the loading curtain. A test sets the stored state, the
 * interval timer or a remote value, then calls the manager or sends a message, and reads the
 * outcome from the plugin's record and the analytics list. Both are emptied when read, so every
 * expectation covers the time since the last read. Most tests first bring the manager to a running
 * state; the ones about starting up drive those steps themselves.
 */
#include "ads/AdManager.h"
#include "ads/AdsTest.h"
#include "ads/ImgPreload.h"
#include "core/GEvents.h"
#include "core/lifecycle/MonoService.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "engine/host/Bus.h"
#include "services/analytics/AnalyticClients.h"
#include "services/native/DrovManager.h"
#include "services/remote/FirebaseService.h"
#include "services/remote/RemoteClients.h"
#include "ui/toasts/ImgToast.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Keeps each event as one line of text, its name followed by " key=value" for each parameter, so
// tests can compare plain strings.
struct RecordedAnalytics : AppAnalyticsClient {
    // Answers at once, so no test has to wait for the dependency check.
    void CheckDependencies(std::function<void(bool)> callback) override { callback(true); }
    void RequestInstanceId(TextCallback) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view name, const EventDic& parameters) override {
        events.emplace_back(name);
        for (const auto& [key, value] : parameters) events.back() += " " + key + "=" + value.ToString();
    }

    std::vector<std::string> events;
};

/// Its fetch never ends: a test sends the result itself.
struct RemoteValues : RemoteConfigClient {
    void SetDefaults(const EventDic&) override {}
    void Fetch(std::function<void(bool)>) override {}
    void Activate(Action) override {}
    std::vector<std::string> Keys() const override { return {}; }
    std::optional<std::string> GetValue(std::string_view key) const override {
        // An unset key gives no value instead of an empty text, which lets a test tell "not
        // configured" from "configured as empty".
        return values.Find(key) ? std::optional(values.Text(key)) : std::nullopt;
    }

    EventDic values;
};

class AdPolicy : public AdsTest {
protected:
    // The member initialisers below run before this body, so both recording clients are already
    // plugged in when the services start here.
    AdPolicy() {
        TemplateService::Instance().Init();
        FirebaseService::Instance().InitSDK();
        InstalledDaysAgo(0);
        Frame();
    }

    static void InstalledDaysAgo(int days) { StatusUtil::SetInstallDate(Clock::Now() - TimeSpan::FromDays(days)); }
    static void Fetched(bool result) { Bus::Send(GEvent_Firebase_RemoteConfig_Fetched{result}); }
    // A missing toast counts as not told, and a toast with some other text does too.
    static bool ToldNoAd() {
        const ImgToast* toast = ToastManager::Instance().Toast();
        return toast && toast->TextContent->GetText() == LanguageService::Instance().GetText(GLanguageKey::toast_no_ad);
    }

    /// With every unit ready.
    void Start() {
        // The order matters: the successful fetch starts the SDK without the five-second wait, and
        // only then does the initialised message mean anything. The final `Take` discards the
        // start-up calls, so that tests see just their own.
        ads.Init();
        Fetched(true);
        Hear("SdkInitialized");
        plugin.ready = {"B", "I", "R"};
        plugin.Take();
    }
    // Both outcomes are recorded, so an empty `rewards` means that the callback was never called,
    // which is different from a recorded false.
    void Offer(RewardedVideoType type = RewardedVideoType::Hint) {
        ads.ShowRewardVideo(type, [this](bool earned) { rewards.push_back(earned); });
    }
    Calls TakeEvents() { return std::exchange(analytics.events, {}); }

    RecordedAnalytics& analytics = Seam<AppAnalyticsClient>::Plug<RecordedAnalytics>();
    EventDic& remote = Seam<RemoteConfigClient>::Plug<RemoteValues>().values;
    AdManager& ads = AdManager::Instance();
    std::vector<bool> rewards;
};

// The rules apply in order. A normal ad is dropped silently on the install day, however many
// levels are complete, and below the level threshold. Only after that does the interval count, and
// a refusal there is reported. App-open ads skip the first two rules but keep the interval.
TEST_F(AdPolicy, PacesInterstitials) {
    using enum InterstitialType;
    const Calls shown{"showInterstitial(I, Normal)"};
    const Calls tooSoon{"reportShowAdLimitedByClient(I, Normal, On Ad Interval)"};
    struct Case {
        const char* name;
        InterstitialType type;
        int daysSinceInstall, levelsComplete, secondsSinceAd;
        Calls calls;
        EventDic remote = {};
    };
    // Both limits are inclusive: by default 11 levels and 60 seconds pass, while 10 and 59 do not.
    // The row below the threshold also has a timer of 0 and still expects no report, which pins
    // the level check before the interval check. The remote rows move the limits to 3 levels and
    // 120 seconds.
    const Case cases[] = {
        {"install day", Normal, 0, 500, 1000, {}},
        {"install day, app-open", OpenAd, 0, 0, 1000, {"showInterstitial(I, OpenAd)"}},
        {"app-open, too soon", OpenAd, 0, 0, 59, {"reportShowAdLimitedByClient(I, OpenAd, On Ad Interval)"}},
        {"below the level threshold", Normal, 1, 10, 0, {}},
        {"at the level threshold", Normal, 1, 11, 1000, shown},
        {"a second short of the interval", Normal, 1, 11, 59, tooSoon},
        {"at the interval", Normal, 1, 11, 60, shown},
        {"no type", None, 1, 11, 1000, {}},
        {"remote threshold", Normal, 1, 3, 1000, shown, {{"first_interstitial", 3}}},
        {"remote interval", Normal, 1, 11, 119, tooSoon, {{"ad_interval", 120}}},
    };
    Start();
    for (const Case& test : cases) {
        InstalledDaysAgo(test.daysSinceInstall);
        StatusUtil::SetLevelComplete(test.levelsComplete);
        MonoService::Instance().AdIntervalTimer = test.secondsSinceAd;
        // Replaces the whole set, so a remote limit from one row cannot leak into the next.
        remote = test.remote;
        ads.ShowInterstitial(test.type);
        EXPECT_EQ(plugin.Take(), test.calls) << test.name;
    }
}

// The timer restarts between 0.2 and 0.4 seconds after a close, not at the close itself. Until
// then the ad still counts as showing and the old interval as passed. Closing a video has the same
// effect as closing an interstitial.
TEST_F(AdPolicy, TheIntervalStartsAnewShortlyAfterAClose) {
    Start();
    for (const char* close : {"InterstitialClosed", "RvClosed"}) {
        MonoService::Instance().AdIntervalTimer = 1000;
        ads.ShowInterstitial(InterstitialType::OpenAd);
        Hear(close, "x");
        Wait(0.2);
        EXPECT_TRUE(ads.AddShow() && ads.OnAdInterval());
        Wait(0.2);
        EXPECT_FALSE(ads.AddShow() || ads.OnAdInterval());
    }
}

TEST_F(AdPolicy, AMissingInterstitialIsReportedAndLoaded) {
    // Before the SDK is up the request is only reported; once it runs, an ad that is not ready is
    // also loaded for the next time.
    ads.ShowInterstitial(InterstitialType::OpenAd);
    EXPECT_THAT(plugin.Take(), ElementsAre("reportShowAdLimitedByClient(I, OpenAd, Jynsdk Init Failed)"));
    Start();
    plugin.ready.clear();
    ads.ShowInterstitial(InterstitialType::OpenAd);
    EXPECT_THAT(plugin.Take(),
                ElementsAre("reportShowAdLimitedByClient(I, OpenAd, Ad not ready)", "loadInterstitial(I, null)"));
    // A refused ad must not count as showing.
    EXPECT_FALSE(ads.AddShow());
}

TEST_F(AdPolicy, ReportsEachRevenueMilestoneOnceInTheFirstThreeDays) {
    const char* p70 = "p70_ltv_in_3days";
    const char* p85 = "p85_ltv_in_3days";
    struct Case {
        int daysSinceInstall;
        double value;
        const char* message;
        Calls events;
    };
    // The milestones are 0.37 and 0.95, both inclusive, and count on days 0 to 2; on day 3 even a
    // value of 9 reports nothing. Closing or expanding an ad triggers the check, as does
    // displaying an interstitial, but displaying a video does not.
    const Case cases[] = {
        {0, 0.369, "RvClosed", {}},
        {0, 0.37, "RvClosed", {p70}},
        {1, 0.949, "BannerExpanded", {p70}},
        {1, 0.95, "MRecExpanded", {p70, p85}},
        {2, 1, "InterstitialDisplayed", {p70, p85}},
        {2, 1, "OpenAdClosed", {p70, p85}},
        {2, 1, "RvDisplayed", {}},
        {3, 9, "RvClosed", {}},
    };
    Start();
    for (const auto& [days, value, message, events] : cases) {
        // The stored flags are what makes a milestone fire once. Clearing them lets each row start
        // fresh, and the second `Hear` below must then add nothing.
        StatusUtil::SetIsLogTotalAdRevenueP70(false);
        StatusUtil::SetIsLogTotalAdRevenueP85(false);
        InstalledDaysAgo(days);
        plugin.answers["getLtAdValue"] = value;
        Hear(message, "x");
        Hear(message, "x");
        EXPECT_EQ(TakeEvents(), events) << message << " on day " << days << " at " << value;
    }
}

TEST_F(AdPolicy, StartsAfterFiveSecondsAndAgainAfterAFetch) {
    StatusUtil::SetLaunchDay(4);
    ads.Init();
    // A failed fetch does not start the SDK, so the timer has to: nothing at 4.9 seconds, the
    // start by 5.1.
    Fetched(false);
    Wait(4.9);
    EXPECT_THAT(plugin.Take(),
                ElementsAre("setDayCountSinceInstall(4)", "enableDebug(false)", "initConsentManager(1, )"));
    Wait(0.2);
    EXPECT_THAT(plugin.Take(),
                ElementsAre("initializeSdkWithMediation(0)", StartsWith("setAdjustTokens("), "setIsLogTaEvent(true)"));
    // A successful fetch initialises again even though the timer already did. The matcher ignores
    // order and tolerates other calls.
    Fetched(true);
    EXPECT_THAT(plugin.Take(),
                testing::IsSupersetOf({"initializeSdkWithMediation(0)", "onRemoteConfigFetchCompleted()"}));
}

TEST_F(AdPolicy, AnEarlyFetchIsTheOnlyStartAndTheUserIdFollows) {
    StatusUtil::SetAccountToken("4711_secret_part");
    Start();
    // Passes the five-second mark to show that the timer does not start the SDK a second time. The
    // user id is the part of the token before the first underscore.
    Wait(6);
    EXPECT_THAT(plugin.Take(), ElementsAre("setUserId(4711)"));
}

TEST_F(AdPolicy, StoresTheAppOpenConfigOnlyAtItsLength) {
    Start();
    // The order of the rows matters. The first has six entries and is stored, its "x" read as 0;
    // the two of the wrong length must then leave that array untouched.
    for (const char* text : {"1,x,3,4,5,6", "1,2,3", ""}) {
        remote.Set("openad_config", text);
        Fetched(true);
        EXPECT_THAT(StatusUtil::OpenAdConfigArray(), ElementsAre(1, 0, 3, 4, 5, 6)) << text;
    }
}

TEST_F(AdPolicy, AnOfferWithoutAVideoToastsAndLoads) {
    Start();
    plugin.ready.clear();
    // An offer without a type is ignored: the checks below find no click event, no report and no
    // load from it.
    Offer(RewardedVideoType::None);
    EXPECT_FALSE(ToldNoAd());
    Offer(RewardedVideoType::GiftBox);
    EXPECT_THAT(TakeEvents(), ElementsAre("Ad_rewarded_video_click Ad_Placement=GiftBox"));
    EXPECT_THAT(plugin.Take(),
                ElementsAre("reportShowAdLimitedByClient(R, GiftBox, Ad not ready)", "loadRv(R, null, false)"));
    EXPECT_TRUE(ToldNoAd());
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdPolicy, WithAdsOffOnlyTheDeveloperBypassGrants) {
    TestManager::Instance().showAd = false;
    StatusUtil::SetIsEnterClassicLevel(true);
    ads.Init();
    Fetched(true);
    ads.ShowBanner();
    ads.ShowInterstitial(InterstitialType::OpenAd);
    ads.ShouldShowConsentDialog(true);
    ads.SkipRV = true;
    Offer();
    // Long enough for the five-second start to come due, which must not happen with ads off.
    Wait(6);
    EXPECT_THAT(rewards, IsEmpty()) << "the bypass is dead in a product build";

    TestManager::Instance().product = false;
    Offer();
    EXPECT_THAT(rewards, ElementsAre(true));
    // Nothing has been read since the test began, so this covers every request above, including
    // the consent dialog and the banner.
    EXPECT_THAT(plugin.Take(), IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdPolicy, TheBannerWaitsForAClassicLevelAndGivesWayToAppOpenAds) {
    Start();
    ads.ShowBanner();
    EXPECT_THAT(plugin.Take(), IsEmpty());
    StatusUtil::SetIsEnterClassicLevel(true);
    ads.ShowBanner();
    Hear("OpenAdDisplayed", "x");
    // While the app-open ad is up, a request for the banner sends nothing; the single hide comes
    // from the display message.
    ads.ShowBanner();
    EXPECT_THAT(plugin.Take(), ElementsAre("showBanner(B, null)", "hideBanner(B)"));
    Hear("OpenAdClosed", "x");
    // `Contains`, because the close also causes other calls, such as the next load.
    EXPECT_THAT(plugin.Take(), Contains("showBanner(B, null)"));
}

TEST_F(AdPolicy, ReportsTheConsentDialogOnTheFirstLaunchOnly) {
    Start();
    for (const bool shown : {false, true}) {
        plugin.answers["showConsentDialog"] = shown;
        // The message lacks its consent field, which reads as false and is passed on to the
        // dialog. What gets stored is the plugin's answer on whether the dialog was shown.
        JynSdkCallbacks::OnJynCallback(R"({"type": "OnConsentCheckResult"})");
        Frame();
        EXPECT_THAT(plugin.Take(), ElementsAre("showConsentDialog(false)"));
        EXPECT_EQ(StatusUtil::GDPRShowed(), shown);
    }
    // Three dismissals give two events, since the one on the second launch is not reported.
    for (const auto& [launch, applies] : {std::pair(1, true), {1, false}, {2, true}}) {
        StatusUtil::SetLaunchTime(launch);
        plugin.answers["isSubjectToGDPR"] = applies;
        JynSdkCallbacks::OnJynCallback(R"({"type": "OnConsentDialogDismiss"})");
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("consent_gdpr_yes", "consent_gdpr_no"));
}

TEST_F(AdPolicy, FollowsTheTrackingAnswer) {
    Start();
    // The end marker goes into the same list as the analytics events, so the rows also check that
    // it follows the result.
    Bus::Register<GEvent_IDFA_End>(Owner::Run(), [this] { analytics.events.emplace_back("end"); });
    // Only a boolean answer ends the request and changes the stored result; "step1" leaves the
    // earlier acceptance in place.
    const std::tuple<const char*, Calls, bool> cases[] = {
        {R"(["show"])", {"ATT_start"}, false},
        {"[true]", {"ATT_authorized", "end"}, true},
        {R"(["step1"])", {}, true},
        {"[false]", {"ATT_denied", "end"}, false},
    };
    for (const auto& [answer, events, accepted] : cases) {
        DrovManager::IdfaTrackStateCallBack().Emit(answer);
        EXPECT_EQ(TakeEvents(), events);
        EXPECT_EQ(StatusUtil::ATTAccept(), accepted);
    }
    // Only the refusal reaches the plugin; the acceptance sends nothing.
    EXPECT_THAT(plugin.Take(), ElementsAre("setHasUserConsent(false)"));
}

TEST_F(AdPolicy, TheCurtainCountsDotsByElapsedTime) {
    const auto& text = Instantiate<ImgPreload>("imgpreload")->TextVersion;
    // A dot is added every 0.5 seconds and the remainder is carried over. The total is 0.625 at
    // the first dot and exactly 1.0 at the second; a counter reset to zero at each dot would be
    // late there. At 2.0 the dots start again. The steps are binary fractions, so the sums are
    // exact.
    const std::pair<double, const char*> frames[] = {
        {0.25, "Loading"},   {0.125, "Loading"},   {0.25, "Loading."},   {0.25, "Loading."}, {0.125, "Loading.."},
        {0.25, "Loading.."}, {0.25, "Loading..."}, {0.25, "Loading..."}, {0.25, "Loading"},
    };
    for (const auto& [seconds, shown] : frames) {
        engine->Update(seconds);
        EXPECT_EQ(text->GetText(), shown);
    }
    Clock::SetTimeScale(5);
    // At time scale 5 this frame lasts 1.25 seconds and takes the total from 2.0 to 3.25, past the
    // steps at 2.5 and 3.0.
    engine->Update(0.25);
    EXPECT_EQ(text->GetText(), "Loading..") << "a long frame takes several steps";
}

TEST_F(AdPolicy, TheBannerReturnsASecondAfterTheCurtainHoweverItGoes) {
    Start();
    StatusUtil::SetIsEnterClassicLevel(true);
    // The curtain goes in two ways: destroyed directly before the close message, or taken down by
    // that message.
    for (const bool byAd : {false, true}) {
        const Ref<SceneObject> curtain = Instantiate("imgpreload");
        Frame();
        ads.ShowBanner();
        // With the curtain up, a request to show the banner hides it instead.
        EXPECT_THAT(plugin.Take(), ElementsAre("hideBanner(B)"));
        if (!byAd) curtain->Destroy();
        Hear("InterstitialClosed", "I");
        Wait(0.9);
        EXPECT_FALSE(curtain);
        // At 0.9 seconds the curtain is gone but the flag still holds the banner back; by 1.1
        // seconds it is shown again.
        EXPECT_TRUE(ads.OpenadShowing);
        Wait(0.2);
        EXPECT_THAT(plugin.Take(), Contains("showBanner(B, null)"));
    }
}

}  // namespace
}  // namespace lantern
