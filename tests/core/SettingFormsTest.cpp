#include <fmt/core.h>
#include <gmock/gmock.h>
#include <resolv.h>

#include "core/config/Settings.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// The message names the key and, unless its form says it all, what is wrong with the value; never the value, which
/// may be a secret.
void ExpectRefused(const std::string& json, const std::string& message, const std::string& fault) {
    const testing::Matcher<std::string> ending =
        fault.empty() ? testing::Matcher<std::string>(testing::_) : EndsWith(": " + fault);
    EXPECT_THAT([&] { Settings::Parse(json); },
                testing::ThrowsMessage<SettingsError>(
                    AllOf(HasSubstr(message), ending, Not(HasSubstr("top")), Not(HasSubstr("\n")))))
        << json;
}

TEST(SettingFormsTest, AValueOutOfFormIsToldInOneLineThatNamesItsKeyAndWhatIsWrong) {
    const char* const cases[][3] = {
        {R"({"backendRoot": "top-secret.example.org"})", "\"backendRoot\" must be an http or https address",
         "it does not begin with a scheme, such as \"https://\""},
        {R"({"backendTestRoot": "https://top-secret.example.org/"})", "\"backendTestRoot\" must be an http or https",
         "it ends in a slash"},
        {R"({"feedbackRoot": "ftp://top-secret.example.org"})", "\"feedbackRoot\" must be an http or https",
         "its scheme is neither http nor https"},
        {R"({"referrerRoot": "https://top secret.example.org"})", "\"referrerRoot\" must be an http or https",
         "it holds a blank or a character other than visible ASCII"},
        {R"({"storeRoot": "https://top-secret.example.org?id=1"})", "\"storeRoot\" must be an http or https",
         "it has a query"},
        {R"({"storeRoot": "https://top-secret.example.org#id"})", "\"storeRoot\" must be an http or https",
         "it has a fragment"},
        {R"({"siteRoot": "https://user:top-secret@example.org"})", "\"siteRoot\" must be an http or https",
         "it holds a user or a password, which the log would show"},
        {R"({"siteRoot": "https://top-secret.example.org:99999"})", "\"siteRoot\" must be an http or https",
         "its port is out of range"},
        {R"({"siteRoot": "https://[top-secret"})", "\"siteRoot\" must be an http or https",
         "its host does not read, as with a broken %-escape or IPv6 address"},
        {R"({"siteRoot": "https://:8080"})", "\"siteRoot\" must be an http or https", "it names no host"},
        {R"({"remoteConfig": "ftp://top-secret.example.org/values.json"})", "\"remoteConfig\" must be a file, or",
         "its scheme is neither http nor https"},
        {R"({"eventAnalyticsUrl": "http://top-secret.example.org"})", "\"eventAnalyticsUrl\" must be an https address",
         "its scheme is not https"},
        {R"({"attributionGlobalDomain": "https://top-secret.org"})", "\"attributionGlobalDomain\" must be a host name",
         "the host name holds a character other than letters, digits, \"-\", \"_\" and dots"},
        {R"({"attributionAppToken": "top-secret12"})", "\"attributionAppToken\" must be 12 lower-case letters", ""},
        {R"({"attributionAppToken": "Topsecret123"})", "\"attributionAppToken\" must be 12 lower-case letters", ""},
        {R"({"eventAnalyticsAppId": "top-secret"})", "\"eventAnalyticsAppId\" must be 32 hexadecimal digits", ""},
        {R"({"MD5_Key": "top-secret"})", "\"MD5_Key\" must be 16 characters of ASCII", ""},
        {R"({"feedbackApiKey": "top-secret-top-s"})", "\"feedbackApiKey\" must be 16 hexadecimal digits", ""},
        {R"({"developerUnlock": "01230123"})", "\"developerUnlock\" must be 8 digits, each 0, 1 or 2", ""},
        {R"({"EncryptKeyWord": "top-secret"})", "\"EncryptKeyWord\" must be 32 characters of ASCII", ""},
        {R"({"EncryptKeyWord": "top-secret\u0000top-secret\u0000top-secret\u0000\u0000"})", "\"EncryptKeyWord\" must",
         ""},
        {R"({"bannerUnit": ""})", "\"bannerUnit\" must be an ad-unit id", ""},
        {R"({"rewardedUnit": "top secret"})", "\"rewardedUnit\" must be an ad-unit id", ""},
        {R"({"interstitialUnit": "top-secret", "secondRewardedUnit": "top-secret"})",
         "\"interstitialUnit\" and \"secondRewardedUnit\" must be different ad-unit ids", ""},
    };
    for (const auto& [json, message, fault] : cases) ExpectRefused(json, message, fault);
}

TEST(SettingFormsTest, AHostNameIsOneThatTheSystemsResolverLooksUp) {
    const std::string label(63, 'a');
    const std::string longest = label + "." + label + "." + label + "." + label.substr(0, 61);
    const std::pair<std::string, const char*> cases[] = {
        {"game_backend", nullptr},
        {"_service._tcp.example.org", nullptr},
        {"example.org.", nullptr},
        {"a-.example.-b", nullptr},
        {"xn--bcher-kva.example", nullptr},
        {label + ".example", nullptr},
        {longest, nullptr},
        {"-game.example", "the host name begins with \"-\""},
        {"game..example", "the host name begins with a dot or has two in a row"},
        {".game.example", "the host name begins with a dot or has two in a row"},
        {label + "a.example", "a part of the host name between dots is longer than 63 characters"},
        {longest + "a", "the host name is longer than 253 characters"},
        {"game!.example", "the host name holds a character other than letters, digits, \"-\", \"_\" and dots"},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_EQ(fault == nullptr, res_hnok(name.c_str()) == 1) << name;
        const std::string root = fmt::format(R"({{"backendRoot": "http://{}:8080"}})", name);
        const std::string domain = fmt::format(R"({{"attributionGlobalDomain": "{}"}})", name);
        if (fault) {
            ExpectRefused(root, "\"backendRoot\" must be an http or https address", fault);
            ExpectRefused(domain, "\"attributionGlobalDomain\" must be a host name", fault);
        } else {
            EXPECT_EQ(Settings::Parse(root).backendRoot, fmt::format("http://{}:8080", name));
            EXPECT_EQ(Settings::Parse(domain).attributionGlobalDomain, name);
        }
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
