// The house plugin behind the real bridge, messages and policy.

#include "ads/AdManager.h"
#include "ads/bridge/JynSdkAndroid.h"
#include "ads/units/JynAdHandler.h"
#include "core/language/LanguageConfig.h"
#include "core/lifecycle/LaunchHooks.h"
#include "core/sound/GSoundKey.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "desktop/ads/AdDebugger.h"
#include "desktop/ads/ConsentDialog.h"
#include "desktop/ads/HouseAdPlugin.h"
#include "desktop/ads/HouseCard.h"
#include "desktop/services/DesktopServices.h"
#include "engine/audio/Audio.h"
#include "services/remote/FirebaseService.h"
#include "support/UiTest.h"
#include "ui/toasts/ImgToast.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HouseAds : public UiTest {
protected:
    /// Starts a new run, and `beforeLoading` in its first frame.
    void Launch(const Action& beforeLoading = [] {}) {
        Restart();
        TemplateService::Instance().Init();
        LanguageService::Instance().Init();
        UIKit::InitPointHolder();
        DesktopServices::Instance();
        Seam<AdPlugin>::Plug<HouseAdPlugin>();
        StatusUtil::SetIsEnterClassicLevel(true);
        FirebaseService::Instance().InitSDK();
        AdManager::Instance().Init();
        // No frame has passed since Init, so no load has been answered and a FailNextLoad set here
        // still meets the first one; after the Wait it would be too late.
        beforeLoading();
        Wait(0.5);
    }

    static HouseAdUnits& Units() { return HouseAdPlugin::Find()->Units(); }
    template <class Overlay>
    static Overlay* Shown() {
        return UIKit::Root().Object().GetComponentInChildren<Overlay>();
    }
    void Offer() {
        AdManager::Instance().ShowRewardVideo(RewardedVideoType::Hint,
                                              [this](bool earned) { rewards.push_back(earned); });
    }

    std::vector<bool> rewards;
};

TEST_F(HouseAds, AVideoRewardsOnceAndOnlyWhenWatchedToTheEnd) {
    const Action close = [this] { Tap(*Shown<HouseCard>()->BtnAdClose); };
    const Action done = [this] { Tap(*Shown<HouseCard>()->BtnAdDone); };
    const Action back = [this] { Back(); };
    // The reward is earned between 4.9 s and 5.1 s: closing at the first gives none, at the second
    // it does. The back key counts as closing.
    const std::tuple<double, Action, bool> cases[] = {
        {0.1, close, false}, {5.1, close, true}, {4.9, close, false},
        {30, done, true},    {2, back, false},   {5.1, back, true},
    };
    Launch();
    for (const auto& [seconds, leave, earned] : cases) {
        rewards.clear();
        Offer();
        // This second offer falls on a card that is already open and must not bring a second
        // answer.
        Offer();
        Wait(seconds);
        ASSERT_EQ(Units().Covering(), AdFormat::RewardedVideo);
        EXPECT_THAT(rewards, IsEmpty());
        leave();
        // Leaves time for a stray second answer, which ElementsAre would catch, and for the video
        // of the next case to be loaded.
        Wait(6);
        EXPECT_THAT(rewards, ElementsAre(earned)) << "left after " << seconds << " s";
    }
}

TEST_F(HouseAds, AfterAnyTroubleTheNextOfferButOneWorks) {
    // The first offer finds nothing to show: no card opens and a toast appears instead. A tenth of
    // a second later a video is there for the second offer.
    const auto recovers = [this] {
        Offer();
        EXPECT_FALSE(Units().Covering());
        EXPECT_TRUE(ToastManager::Instance().Toast());
        Wait(0.1);
        Offer();
        EXPECT_EQ(Units().Covering(), AdFormat::RewardedVideo);
    };
    Launch([] { Units().FailNextLoad(AdFormat::RewardedVideo); });
    recovers();

    Launch();
    ASSERT_TRUE(Units().Expire(AdFormat::RewardedVideo));
    recovers();
    // An offer that finds no video does not call back, and the cards opened in these two runs were
    // not closed, so nothing has been answered.
    EXPECT_THAT(rewards, IsEmpty());

    Launch();
    // Here the video is loaded and fails only on display. Unlike an offer without a video, this
    // one is answered, with false.
    Units().FailNextDisplay(AdFormat::RewardedVideo);
    Offer();
    Wait(0.1);
    EXPECT_THAT(rewards, ElementsAre(false));
    recovers();
}

TEST_F(HouseAds, AFailedLoadIsRetriedWhenTheGameAsksForThat) {
    Launch([] {
        // Set before the first load is answered, so that its failure already leads to a retry. The
        // new video is not there after the 0.5 s of Launch, but it is after 5 s more.
        JynAdHandler::Instance().SetRvReloadAfterFailed(AdType::RewardedVideo::Default, true);
        Units().FailNextLoad(AdFormat::RewardedVideo);
    });
    EXPECT_FALSE(AdManager::Instance().RewardedVideoLoaded(RewardedVideoType::Hint));
    Wait(5);
    EXPECT_TRUE(AdManager::Instance().RewardedVideoLoaded(RewardedVideoType::Hint));
}

TEST_F(HouseAds, ACardTakesAllInputAndRestsTheMusic) {
    Launch();
    int reachedGame = 0;
    LaunchHooks::Instance().BackPressed.Add(Owner::Run(), [&] { ++reachedGame; });
    auto& button = Make<BtnBehaviour>(R"(<BtnBehaviour name="Under" size="300 300"/>)");
    // The button lies on AlwayTop, and the card must still take the tap from above it.
    UIKit::AddOnRoot(button, UILevel::AlwayTop).OnClick.Add(Owner::Run(), [&] { ++reachedGame; });
    const std::string track = GSoundKey::Eff_game_bg;
    Audio::Instance().PlayMusic(track);

    AdManager::Instance().ShowInterstitial(InterstitialType::OpenAd);
    EXPECT_TRUE(Audio::Instance().MusicPaused());
    Audio::Instance().PlayMusic(track);
    EXPECT_TRUE(Audio::Instance().MusicPaused()) << "also a track that starts meanwhile";
    // Neither the tap nor the back key gets through to the game, and after the two the card is
    // gone. The same pair then reaches the game, which makes the count 2.
    Tap(button);
    Back();
    EXPECT_EQ(reachedGame, 0);
    EXPECT_FALSE(Units().Covering() || Audio::Instance().MusicPaused());
    Tap(button);
    Back();
    EXPECT_EQ(reachedGame, 2);

    Offer();
    UIKit::SetPointEnable(false);
    Tap(*Shown<HouseCard>()->BtnAdClose);
    EXPECT_FALSE(Units().Covering()) << "the game's input blocker lies under the card";
}

TEST_F(HouseAds, RemoteSwitchesComeFromTheGamesConfiguration) {
    settings.remoteConfig = Folder() + "/remote.json";
    FileUtil::Replace(settings.remoteConfig, R"({"ad_md_style": 1, "adsdk_enable_interstitial": false, "ratio": "x"})");
    Launch();
    // The configured ratio is text and no number, so the given default comes back.
    EXPECT_EQ(JynSdkAndroid::GetRcDouble("ratio", 1.5), 1.5);
    AdManager::Instance().ShowMediationDebugger();
    // The report ends with these two lines; the interstitial switched off above has none between
    // or after them.
    EXPECT_THAT(Shown<AdDebugger>()->TextReport->GetText(),
                testing::EndsWith("Banner \"house-banner-2\": ready, on screen\nRv \"house-rewarded-2\": ready\n"));
}

TEST_F(HouseAds, ConsentIsAskedOnceAndOnlyWhereItApplies) {
    const auto ask = [this](bool force) {
        AdManager::Instance().ShouldShowConsentDialog(force);
        Wait(0.1);
        return Shown<ConsentDialog>();
    };
    Launch();
    // Where consent does not apply, even a forced call shows no dialog and does not mark it as
    // shown.
    EXPECT_FALSE(ask(true) || StatusUtil::GDPRShowed());

    settings.consentApplies = true;
    Launch();
    // The dialog has opened by itself during the launch, and the back key must not close it
    // unanswered.
    Back();
    ASSERT_TRUE(Shown<ConsentDialog>() && StatusUtil::GDPRShowed());
    Tap(*ask(true)->BtnConsentDecline);
    EXPECT_FALSE(Shown<ConsentDialog>());

    Launch();
    // The refusal of the run before is stored, so only a forced call asks again, and its answer
    // replaces the old one.
    EXPECT_FALSE(ask(false));
    EXPECT_EQ(HouseConsent::Answer(), false);
    Tap(*Ref(ask(true))->BtnConsentAccept);
    EXPECT_EQ(HouseConsent::Answer(), true);
}

TEST_F(HouseAds, EveryLoadIsAnsweredOnALaterFrame) {
    Launch();
    std::vector<std::string> answers;
    auto& events = JynSdkCallbacks::Events();
    events.OpenAd.OnOpenAdLoadedCallback.Add(Owner::Run(), [&] { answers.emplace_back("open loaded"); });
    events.MRec.OnMRecLoadFailedCallback.Add(Owner::Run(), [&] { answers.emplace_back("mrec failed"); });
    events.Rv.OnRvAdLoadFailedCallback.Add(Owner::Run(), [&] { answers.emplace_back("rv failed"); });
    JynSdkAndroid::LoadOpenAd("open", {});
    JynSdkAndroid::LoadMRec("mrec", AdPosition::Centered, {});
    JynSdkAndroid::LoadRv("rv", {});
    // A rewarded video destroyed while it loads still gets its answer, as a failure.
    JynSdkAndroid::DestroyRv("rv");
    EXPECT_THAT(answers, IsEmpty());
    Wait(0.1);
    EXPECT_THAT(answers, ElementsAre("open loaded", "mrec failed", "rv failed"));
}

TEST_F(HouseAds, NoTextIsCutInAnyLanguage) {
    settings.consentApplies = true;
    Launch();
    Offer();
    HouseCard& card = *Ref(Shown<HouseCard>());
    // Looks at the card at its start and again past the time at which the reward is earned.
    for (const double watched : {0.0, 6.0}) {
        Wait(watched);
        for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
            SwitchTo(language);
            for (int tip = 0; tip < 3; ++tip) {
                card.ShowTip(tip);
                // The frame lets the new text be laid out before IsCut is read.
                Frame();
                for (TextBase* text : UIKit::Root().Object().GetComponentsInChildren<TextBase>()) {
                    EXPECT_FALSE(text->IsActiveAndEnabled() && text->IsCut()) << text->GetText();
                }
            }
        }
    }
}

}  // namespace
}  // namespace lantern
