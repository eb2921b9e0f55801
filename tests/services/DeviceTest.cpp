/*
 * Checks what the game makes of the device it runs on, of messages from the native side and of
 * update notices. Device tests either fill options and call Restart, or change Device::Current()
 * in the running game, and then ask PlatformUtil. Native messages are addressed by object name,
 * and listeners collect what each receiver makes of them. The update tests use no fixture: they
 * build a JSON text and pass it to ReadUpdateAnnouncement with the game's own version.
 */
#include "engine/scene/Scene.h"
#include "services/analytics/AnalyticService.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/native/DrovManager.h"
#include "services/native/GameNativeInterface.h"
#include "services/native/PlatformUtil.h"
#include "services/native/UtilityPlugin.h"
#include "services/remote/FirebaseService.h"
#include "services/remote/UpdateAnnouncement.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using enum GEnum::DeviceType;
using DeviceTest = CoreTest;

TEST_F(DeviceTest, TellsTheKindsOfDeviceApart) {
    // At 100 dpi the first screen would measure about 26 inches from corner to corner, yet
    // LongPhone is expected, so its long shape has to outweigh its size. The other two differ in
    // size: 2560 pixels at 264 dpi is 9.7 inches, 2203 at 440 is 5.
    for (const auto& [size, dpi, kind] :
         {std::tuple(Vec2(1080, 2400), 100, LongPhone), {Vec2(1536, 2048), 264, Pad}, {Vec2(1080, 1920), 440, Phone}}) {
        options.device.screenSize = size;
        options.device.dpi = static_cast<float>(dpi);
        Restart();
        EXPECT_EQ(PlatformUtil::DeviceType(), kind);
    }
}

TEST_F(DeviceTest, KeepsOnlyMeasurementsThatAreKnown) {
    // This refers to the live device, and no Restart follows the changes, so PlatformUtil has to
    // work from the present values each time.
    Device& device = Device::Current();
    device.screenSize = Vec2(0);
    EXPECT_EQ(PlatformUtil::DeviceType(), Phone);
    EXPECT_EQ(PlatformUtil::AdaptHeight().BannerAreaHeight, 0);
    device.screenSize = {2880, 3840};
    // With no dpi there is no size in inches, and the answer falls back to Phone. The same screen
    // at 264 dpi is about 18 inches and reads as Pad.
    device.dpi = 0;
    EXPECT_EQ(PlatformUtil::DeviceType(), Phone);
    device.dpi = 264;
    EXPECT_EQ(PlatformUtil::DeviceType(), Pad);
    device.dpi = 2000;
    EXPECT_EQ(PlatformUtil::AdaptHeight().BannerAreaHeight, 184 / 2);
}

TEST_F(DeviceTest, MeasuresTheEdges) {
    // Both rows agree with a top inset that is lowered by 45 and stops at 0: 100 gives 55 and 40
    // gives 0. The bottom inset of 30 is passed on as it is.
    for (const auto& [inset, top] : {std::pair(40.0f, 0.0f), {100.0f, 55.0f}}) {
        options.device.unsafeMargins = {.top = inset, .bottom = 30};
        Restart();
        const AdaptHeight height = PlatformUtil::AdaptHeight();
        EXPECT_EQ(std::tuple(height.TopSafeAreaHeight, height.BottomSafeAreaHeight, height.BannerAreaHeight),
                  std::tuple(top, 30, 173));
    }
}

TEST_F(DeviceTest, TakesTheCountryFromTheLocale) {
    // The country is what follows the last hyphen, so the script in zh-Hans-CN is passed over and
    // the region number 419 is taken too. A language alone gives an empty country, not the
    // language.
    for (const auto& [locale, country] :
         {std::pair("en-US", "US"), {"zh-Hans-CN", "CN"}, {"es-419", "419"}, {"de", ""}, {"", ""}}) {
        Device::Current().locale = locale;
        EXPECT_EQ(PlatformUtil::GetCurrentCountry(), country);
    }
}

TEST_F(DeviceTest, TheTwoReceiversReadAPermissionDifferently) {
    DrovManager::InitManager();
    DrovManager* first = DrovManager::Instance();
    SceneObject& other = SceneObject::Create(GameNativeInterface::kObjectName);
    other.AddComponent<GameNativeInterface>();
    // A second DrovManager gives way to the first: Instance stays the same, and the component is
    // already missing from this object when it is looked up.
    other.AddComponent<DrovManager>();
    EXPECT_EQ(DrovManager::Instance(), first);
    EXPECT_FALSE(other.GetComponent<DrovManager>());

    std::vector<bool> exact, lenient;
    DrovManager::OnPhotoRequestEnd().Add(Owner::Run(), [&](bool granted) { exact.push_back(granted); });
    GameNativeInterface::OnPhotoRequestEnd().Add(Owner::Run(), [&](bool granted) { lenient.push_back(granted); });
    Frame();
    // DrovManager takes only "true" as granted and reports everything else here as a refusal, so
    // it calls three times. GameNativeInterface also accepts "True" but makes no call at all for
    // "maybe", which leaves two entries.
    for (const char* answer : {"true", "True", "maybe"}) {
        SendNativeMessage(DrovManager::kObjectName, "PhotoRequestEnd", answer);
        SendNativeMessage(GameNativeInterface::kObjectName, "PhotoRequestEnd", answer);
    }
    Frame();
    EXPECT_THAT(exact, testing::ElementsAre(true, false, false));
    EXPECT_THAT(lenient, testing::ElementsAre(true, true));
}

TEST_F(DeviceTest, WithoutPlugsOrHostsEverythingAnswersAtOnce) {
    AnalyticService::Instance().InitSDK();
    AnalyticService::Instance().InitAdjust();
    AnalyticService::Instance().LogEvent(GAnalyticKey::stage_end, "lv", 1);
    PlatformUtil::PickFromGallery();
    // The optional starts unset so that a callback with an empty token can be told from no
    // callback.
    std::optional<std::string> token;
    NetworkRequestUtil::AccountToken([&](const std::string& given) { token = given; });
    Frame();
    Frame();
    EXPECT_EQ(token, "");
    const FirebaseService& remote = FirebaseService::Instance();
    EXPECT_FALSE(remote.IsInited() || remote.UpdateCheck() || PlatformUtil::HavePhotoReadPermission());
    // A known key has its own default with no remote values; unknown keys below give 0, false and
    // an empty string.
    EXPECT_EQ(remote.GetIntRemoteConfig(GFirebaseKey::ad_interval), 60);
    EXPECT_EQ(
        std::tuple(remote.GetIntRemoteConfig("?"), remote.GetBoolRemoteConfig("?"), remote.GetStringRemoteConfig("")),
        std::tuple(0, false, ""));
}

TEST(UpdateAnnouncementTest, ComparesVersionsNumberByNumber) {
    const auto announces = [](const char* version, const char* own) {
        // The doubled braces are fmt's escapes for single ones. The key has to keep the spelling
        // upgdate_to_version, since that is the name the reader looks up.
        const auto json = fmt::format(R"({{"upgdate_to_version": "{}", "can_close": 1, "update_text": ""}})", version);
        return ReadUpdateAnnouncement(json, own).has_value();
    };
    // Compared as text, 1.9.9 would come after 1.10.0; compared by number, 9 is less than 10.
    for (const char* own : {"1.9.9", "1.9.10", "0.99.99"}) EXPECT_TRUE(announces("1.10.0", own)) << own;
    // A missing number counts as 0, so 1.10 equals 1.10.0 and an equal version is not announced.
    for (const char* own : {"1.10.0", "1.10", "1.10.1", "2.0.0"}) EXPECT_FALSE(announces("1.10.0", own)) << own;
    // The last version starts with a number too large for 32 bits; it announces nothing instead of
    // wrapping round to some other version.
    for (const char* version : {"", "soon", "99999999999999.0"}) EXPECT_FALSE(announces(version, "1.0.0")) << version;
    EXPECT_TRUE(announces("v2", "1.0.0"));
}

TEST(UpdateAnnouncementTest, NeedsAllThreeMembers) {
    const auto read = [](const char* rest) {
        return ReadUpdateAnnouncement(fmt::format(R"({{"upgdate_to_version": "2", {}}})", rest), "1");
    };
    EXPECT_TRUE(read(R"("can_close": "1", "update_text": "New")").value().CanClose);
    EXPECT_FALSE(read(R"("can_close": 2, "update_text": "New")").value().CanClose);
    // A can_close of true is turned down even with the text present, whereas 1, "1" and 2 are
    // read. The lone comma makes the whole text invalid JSON, which also gives no announcement.
    for (const char* rest :
         {R"("can_close": 1)", R"("update_text": "")", R"("can_close": true, "update_text": "")", ","})
        EXPECT_FALSE(read(rest)) << rest;
}

}  // namespace
}  // namespace lantern
