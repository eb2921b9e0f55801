/*
 * Checks the boundary between the game and the ad plugin in both directions. Outgoing calls go
 * through the static bridge and are compared with the text that `plugin.Take()` hands over, which
 * also empties the record, so each check sees only what was sent since the last one. Incoming
 * messages are given to the callback receiver, as JSON text or through `Hear`, and must end in a
 * typed event or in nothing at all. The remaining tests cover the answers given without a plugin,
 * the single receiver, and the debug log.
 */
#include "ads/AdsTest.h"
#include "ads/JynAdSdk.h"
#include "ads/bridge/JynAdjustTokens.h"
#include "ads/bridge/Messages.h"
#include "ads/units/JynAdHandler.h"
#include "core/util/Json.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::Not;
using Sdk = JynSdkAndroid;
using Bridge = AdsTest;

// Enums cross as plain numbers, and a value the bridge does not know becomes a fixed fallback
// instead of passing through: positions 9 and -1 go out as 0, mediation 2 as 0, consent tool 7 as
// 0, and counted event 6 as -1.
TEST_F(Bridge, ConvertsArgumentsForTheWire) {
    // Some rows guard details that are easy to break. The limit report takes the reason before the
    // placement but sends the placement first. A missing parameter list goes out as null, while a
    // present but empty one goes out as an empty bundle. `LoadRv` sends its third argument only
    // when the caller gives one.
    const std::pair<Action, const char*> cases[] = {
        {[] { Sdk::LoadBanner("a", AdPosition::BottomCenter, {}); }, "loadBanner(a, 0, null)"},
        {[] { Sdk::LoadBanner("a", AdPosition::TopRight, "p"); }, "loadBanner(a, 8, p)"},
        {[] { Sdk::LoadMRec("a", AdPosition{9}, {}); }, "loadMRec(a, 0, null)"},
        {[] { Sdk::LoadMRec("a", AdPosition{-1}, {}); }, "loadMRec(a, 0, null)"},
        {[] { Sdk::LoadRv("a", {}); }, "loadRv(a, null)"},
        {[] { Sdk::LoadRv("a", "p", true); }, "loadRv(a, p, true)"},
        {[] { Sdk::InitializeSdk(Mediation::Admob); }, "initializeSdkWithMediation(1)"},
        {[] { Sdk::SwitchMediation(Mediation{2}); }, "switchMediationPlatform(0)"},
        {[] { Sdk::InitConsentManager(GdprTool::GoogleUmp, "u"); }, "initConsentManager(1, u)"},
        {[] { Sdk::InitConsentManager(GdprTool{7}, "u"); }, "initConsentManager(0, u)"},
        {[] { Sdk::GetFrequencyOfEvent(CountedEvent::Top10); }, "getFrequencyOfEvent(1)"},
        {[] { Sdk::GetFrequencyOfEvent(CountedEvent::Top60); }, "getFrequencyOfEvent(6)"},
        {[] { Sdk::GetFrequencyOfEvent(CountedEvent{6}); }, "getFrequencyOfEvent(-1)"},
        {[] { Sdk::ReportShowAdLimitedByClient("a", "why", "where"); }, "reportShowAdLimitedByClient(a, where, why)"},
        {[] { Sdk::TrackEvent("e", std::nullopt); }, "trackEvent(e, null)"},
        {[] { Sdk::TrackEvent("e", AdEventParameters(std::in_place)); }, "trackEvent(e, android.os.Bundle)"},
    };
    for (const auto& [call, wire] : cases) {
        call();
        // Comparing with a one-element list also proves that the call reached the plugin exactly
        // once.
        EXPECT_EQ(plugin.Take(), Calls{wire});
    }
    // An unknown platform code reads as `Max`, here 2. Only the code 1 makes the two getters below
    // disagree.
    for (const auto& [code, mediation] : {std::pair(0, Mediation::Max), {1, Mediation::Admob}, {2, Mediation::Max}}) {
        plugin.answers["getPlatform"] = code;
        EXPECT_EQ(Sdk::GetMediation(), mediation);
        EXPECT_EQ(JynAdSdk::GetMediation(), Mediation::Max) << "the facade does not ask the plugin";
    }
}

TEST_F(Bridge, BundlesEventParametersByTypeAndRefusesNull) {
    // The C++ type of each value picks the `put` method, so the 2 has to be written as a 64-bit
    // integer; a plain 2 would go out through `putInt`. The order of the list is kept in the
    // bundle.
    AdEventParameters::value_type parameters{{"s", "x"},  {"i", 1},   {"l", std::int64_t{2}},
                                             {"f", 0.5f}, {"d", 1.5}, {"b", true}};
    Sdk::TrackEvent("e", parameters);
    EXPECT_EQ(plugin.Take(), Calls{"trackEvent(e, android.os.Bundle.putString(s, x).putInt(i, 1).putLong(l, 2)"
                                   ".putFloat(f, 0.5).putDouble(d, 1.5).putBoolean(b, true))"});

    // The null comes last, after six good values, yet nothing may be recorded: the bundle has to
    // be complete before the event is sent.
    parameters.emplace_back("n", PluginValue());
    EXPECT_THROW(Sdk::TrackEvent("e", parameters), std::invalid_argument);
    EXPECT_EQ(plugin.Take(), Calls{});
}

// The wire carries unset tokens too, so null (never set) and an empty text (set to empty) stay
// distinct for the plugin.
TEST_F(Bridge, SendsEveryTokenSetOrNot) {
    const auto tokens =
        JynAdjustTokens::Builder().TokenOfTop20("t").TokenOfTop30("").TokenOfTotalAdsRevenueFb("f").Build();
    Sdk::SetAdjustTokens(tokens);
    const std::string wire = plugin.Take().at(0);
    EXPECT_THAT(wire, HasSubstr("$Builder.tokenOfTop10(null).tokenOfTop20(t).tokenOfTop30()"));
    EXPECT_THAT(
        wire,
        HasSubstr(".tokenOfTotalAdsRevenueFB(f).tokenOfTotalAdsRevenueM(null).tokenOfTotalAdsRevenueN(null).build()"));
    // The dictionary is narrower than the wire: it leaves out the empty Top30 token, and also the
    // revenue token, although that one has a value.
    EXPECT_THAT(tokens.GetDic(), testing::ElementsAre(testing::Pair("AdLTV_OneDay_Top20Percent", "t")));
}

TEST_F(Bridge, WithoutAPluginEverythingIsOff) {
    Restart();
    // Without a plugin a switch reads as false even when the caller's default is true, whereas
    // numbers and texts fall back to that default.
    EXPECT_FALSE(Sdk::GetRcBool("adsdk_enable_banner", true));
    EXPECT_EQ(Sdk::GetRcInt("ad_md_style", 4), 4);
    EXPECT_EQ(Sdk::GetRcString("key", "fallback"), "fallback");
    EXPECT_FALSE(Sdk::IsRvReady("R") || Sdk::ShowConsentDialog(true) || JynSdkEditor::IsSubjectToGdpr());
    EXPECT_EQ(JynSdkEditor::GetLtAdValue(), 0);
    JynAdHandler::Instance().InitSDK();
    // Even the message that normally completes initialisation must not turn the handler on here.
    Hear("SdkInitialized");
    EXPECT_FALSE(JynAdHandler::Instance().Initialized());
}

TEST_F(Bridge, MakesOneReceiverAndComplainsOfAnother) {
    EXPECT_EQ(JynSdkCallbacks::Instance(), nullptr);
    // The first call through the bridge creates the receiver, and the second finds it and stays
    // silent. An explicit `InitCallbacks` keeps the first receiver too, but logs a complaint.
    Sdk::SetMute(true);
    Sdk::SetMute(false);
    const JynSdkCallbacks* first = JynSdkCallbacks::Instance();
    // A null here has to end the test, since the later comparison with `first` would also hold for
    // two nulls.
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(Logged(), Not(HasSubstr("JynSdkCallbacks")));

    JynSdkBase::InitCallbacks();
    EXPECT_EQ(JynSdkCallbacks::Instance(), first);
    EXPECT_THAT(Logged(), HasSubstr("JynSdkCallbacks"));
}

TEST_F(Bridge, EveryMessageHasADefinedResult) {
    // All four handlers write to this one text. Each case first sets it to "dropped", so that word
    // survives only if no handler ran.
    std::string heard;
    auto& events = JynSdkCallbacks::Events();
    events.OnConsentCheckResultCallback.Add(Owner::Run(), [&](bool applies) { heard = fmt::format("{}", applies); });
    events.Banner.OnBannerOpenedCallback.Add(Owner::Run(), [&](const std::string& id) { heard = id; });
    events.Rv.OnRvAdLoadFailedCallback.Add(Owner::Run(),
                                           [&](const std::string& id, const std::optional<std::string>& error) {
                                               heard = id + " " + error.value_or("null");
                                           });
    events.Rv.OnRvAdRewardedCallback.Add(Owner::Run(),
                                         [&](const std::string& id, const std::string& label, int amount) {
                                             heard = fmt::format("{} {} {}", id, label, amount);
                                         });

    // The fragments lack their closing brace; the rows add further fields and then close the
    // object.
    const std::string reward = R"({"type": "OnRvRewardedCallback", "ad_id": "a")";
    const std::string labelled = reward + R"(, "reward_label": "l")";
    // Required fields decide whether a message is delivered. An id may be a number, read as text,
    // but not null or absent. The error may be null but must be present. The reward label is
    // required, while a missing or unusable amount becomes -1. 4294967301 is 2^32 + 5, so cutting
    // it to 32 bits would wrongly yield 5. The 100,000 open brackets would exhaust the stack of a
    // parser that recurses without a limit. For consent only a JSON `true` counts as true.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"type": "OnBannerOpenedCallback", "ad_id": "a", "extra": [1]})", "a"},
        {R"({"type": "OnBannerOpenedCallback", "ad_id": 7})", "7"},
        {R"({"type": "OnBannerOpenedCallback", "ad_id": null})", "dropped"},
        {R"({"type": "OnBannerOpenedCallback"})", "dropped"},
        {R"({"type": "onbanneropenedcallback", "ad_id": "a"})", "dropped"},
        {R"({"type": "OnAdEventCallback", "ad_id": "a"})", "dropped"},
        {R"({"type": {}, "ad_id": "a"})", "dropped"},
        {R"({"type": null})", "dropped"},
        {R"({"ad_id": "a"})", "dropped"},
        {R"(["OnBannerOpenedCallback"])", "dropped"},
        {"", "dropped"},
        {std::string(100'000, '['), "dropped"},
        {R"({"type": "OnRvLoadFailedCallback", "ad_id": "a", "error": "e"})", "a e"},
        {R"({"type": "OnRvLoadFailedCallback", "ad_id": "a", "error": null})", "a null"},
        {R"({"type": "OnRvLoadFailedCallback", "ad_id": "a"})", "dropped"},
        {labelled + R"(, "reward_amount": 5})", "a l 5"},
        {labelled + R"(, "reward_amount": 2.5})", "a l -1"},
        {labelled + R"(, "reward_amount": "5"})", "a l -1"},
        {labelled + R"(, "reward_amount": 4294967301})", "a l -1"},
        {labelled + "}", "a l -1"},
        {reward + R"(, "reward_label": null})", "dropped"},
        {reward + "}", "dropped"},
        {R"({"type": "OnConsentCheckResult", "isSubjectToGDPR": true})", "true"},
        {R"({"type": "OnConsentCheckResult", "isSubjectToGDPR": "true"})", "false"},
        {R"({"type": "OnConsentCheckResult", "isSubjectToGDPR": 1})", "false"},
        {R"({"type": "OnConsentCheckResult"})", "false"},
    };
    for (const auto& [message, result] : cases) {
        heard = "dropped";
        JynSdkCallbacks::OnJynCallback(message);
        // The cut keeps the bracket row from flooding the failure output.
        EXPECT_EQ(heard, result) << message.substr(0, 100);
    }
    // Absent text, and a parameter field that is not an object, both give an empty object, so
    // callers need no null check.
    EXPECT_TRUE(JynSdkUtils::Json2Dict(std::nullopt)->empty());
    EXPECT_EQ(AdEventParams(*JynSdkUtils::Json2Dict(R"({"ad_event_params": 3})")), AdMessage::object());
}

TEST_F(Bridge, LogsMessagesOnlyWhileDebugging) {
    // Both messages are of the same type, so only the argument shows which of them was logged.
    Hear("RvLoaded", "quiet");
    JynAdSdk::EnableDebug(true);
    Hear("RvLoaded", "loud");
    EXPECT_THAT(Logged(), AllOf(HasSubstr("Debug [JYN_AD_SDK] OnJynCallback:"), Not(HasSubstr("quiet"))));
}

}  // namespace
}  // namespace lantern
