#include <gmock/gmock.h>

#include "core/config/Settings.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(SettingFormsTest, AValueOutOfFormIsToldInOneLineThatNamesItsKeyButNotTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backendRoot": "top-secret.example.org"})", "\"backendRoot\" must be an http or https address"},
        {R"({"backendTestRoot": "https://top-secret.example.org/"})", "\"backendTestRoot\" must be an http or https"},
        {R"({"feedbackRoot": "ftp://top-secret.example.org"})", "\"feedbackRoot\" must be an http or https"},
        {R"({"referrerRoot": "https://top secret.example.org"})", "\"referrerRoot\" must be an http or https"},
        {R"({"storeRoot": "https://top-secret.example.org?id=1"})", "\"storeRoot\" must be an http or https"},
        {R"({"siteRoot": "https://user:top-secret@example.org"})", "\"siteRoot\" must be an http or https"},
        {R"({"siteRoot": "https://top-secret.example.org:99999"})", "\"siteRoot\" must be an http or https"},
        {R"({"remoteConfig": "ftp://top-secret.example.org/values.json"})", "\"remoteConfig\" must be a file, or"},
        {R"({"eventAnalyticsUrl": "http://top-secret.example.org"})", "\"eventAnalyticsUrl\" must be an https address"},
        {R"({"attributionGlobalDomain": "https://top-secret.org"})", "\"attributionGlobalDomain\" must be a host name"},
        {R"({"attributionAppToken": "top-secret12"})", "\"attributionAppToken\" must be 12 lower-case letters"},
        {R"({"attributionAppToken": "Topsecret123"})", "\"attributionAppToken\" must be 12 lower-case letters"},
        {R"({"eventAnalyticsAppId": "top-secret"})", "\"eventAnalyticsAppId\" must be 32 hexadecimal digits"},
        {R"({"MD5_Key": "top-secret"})", "\"MD5_Key\" must be 16 characters of ASCII"},
        {R"({"feedbackApiKey": "top-secret-top-s"})", "\"feedbackApiKey\" must be 16 hexadecimal digits"},
        {R"({"developerUnlock": "01230123"})", "\"developerUnlock\" must be 8 digits, each 0, 1 or 2"},
        {R"({"EncryptKeyWord": "top-secret"})", "\"EncryptKeyWord\" must be 32 characters of ASCII"},
        {R"({"EncryptKeyWord": "top-secret\u0000top-secret\u0000top-secret\u0000\u0000"})", "\"EncryptKeyWord\" must"},
        {R"({"bannerUnit": ""})", "\"bannerUnit\" must be an ad-unit id"},
        {R"({"rewardedUnit": "top secret"})", "\"rewardedUnit\" must be an ad-unit id"},
        {R"({"interstitialUnit": "top-secret", "secondRewardedUnit": "top-secret"})",
         "\"interstitialUnit\" and \"secondRewardedUnit\" must be different ad-unit ids"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Settings::Parse(json); },
                    testing::ThrowsMessage<SettingsError>(
                        AllOf(HasSubstr(message), Not(HasSubstr("top")), Not(HasSubstr("\n")))))
            << json;
    }
}

TEST(SettingFormsTest, ValuesInFormAreTakenAndKeysAndTokensMayStayEmpty) {
    const Settings settings = Settings::Parse(R"({
        "backendRoot": "https://api.example.org", "backendTestRoot": "http://127.0.0.1:8080/test",
        "feedbackRoot": "https://[::1]:8443", "referrerRoot": "", "remoteConfig": "values.json",
        "eventAnalyticsUrl": "https://receiver.example.org/sync/", "attributionRegionalDomain": "eu.example-1.org",
        "attributionAppToken": "abc123def456", "eventAnalyticsAppId": "0123456789abcdefABCDEF0123456789",
        "MD5_Key": "16 chars, with !", "feedbackApiKey": "0123456789ABCDEF", "developerUnlock": "01221021",
        "EncryptKeyWord": "32 characters of an AES-256 key.", "bannerUnit": "ca-app-pub-1/234"})");
    EXPECT_EQ(settings.feedbackRoot, "https://[::1]:8443");
    EXPECT_EQ(settings.bannerUnit, "ca-app-pub-1/234");
    EXPECT_EQ(Settings::Parse(R"({"remoteConfig": "https://example.org/values.json?v=2"})").remoteConfig,
              "https://example.org/values.json?v=2");
    EXPECT_NO_THROW(Settings::Parse("{}"));
}

}  // namespace
}  // namespace lantern
