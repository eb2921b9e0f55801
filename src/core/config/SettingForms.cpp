#include "core/config/SettingForms.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <fmt/core.h>
#include <glib.h>

#include "core/util/StringUtil.h"

namespace lantern {
namespace {

using CharTest = bool (*)(char);

bool IsLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsHexDigit(char c) {
    return g_ascii_isxdigit(c);
}
/// Blanks included.
bool IsPrintable(char c) {
    return c >= ' ' && c <= '~';
}
bool IsVisible(char c) {
    return c > ' ' && c <= '~';
}
bool IsUnlockTap(char c) {
    return c >= '0' && c <= '2';
}

bool AllOf(std::string_view text, CharTest test) {
    return std::ranges::all_of(text, test);
}

bool IsLabel(std::string_view label) {
    const auto fits = [](char c) { return g_ascii_isalnum(c) || c == '-'; };
    return !label.empty() && label.size() <= 63 && std::ranges::all_of(label, fits) && label.front() != '-' &&
           label.back() != '-';
}

bool IsHostName(std::string_view text) {
    return !text.empty() && text.size() <= 253 && std::ranges::all_of(StringUtil::Split(text, "."), IsLabel);
}

using Uri = std::unique_ptr<GUri, decltype(&g_uri_unref)>;

/// An http or https address, or with `httpsOnly` only the latter. A user or password in it would be a secret in the
/// clear wherever the address is logged.
Uri ParseAddress(const std::string& text, bool httpsOnly = false) {
    Uri uri(AllOf(text, IsVisible) ? g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr) : nullptr, g_uri_unref);
    if (!uri) return uri;
    const std::string_view scheme = g_uri_get_scheme(uri.get());
    const char* host = g_uri_get_host(uri.get());
    const bool fits = (scheme == "https" || (!httpsOnly && scheme == "http")) && host &&
                      (IsHostName(host) || g_hostname_is_ip_address(host)) && !g_uri_get_userinfo(uri.get());
    if (!fits) uri.reset();
    return uri;
}

bool IsAddress(const std::string& text) {
    return ParseAddress(text) != nullptr;
}

bool IsHttpsAddress(const std::string& text) {
    return ParseAddress(text, /*httpsOnly=*/true) != nullptr;
}

/// Paths are appended to a root, so it ends without a slash, a query or a fragment.
bool IsRoot(const std::string& text) {
    const Uri uri = ParseAddress(text);
    return uri && !std::string_view(g_uri_get_path(uri.get())).ends_with('/') && !g_uri_get_query(uri.get()) &&
           !g_uri_get_fragment(uri.get());
}

/// As the remote configuration tells them apart.
bool IsFileOrAddress(const std::string& text) {
    return text.find("://") == std::string::npos || IsAddress(text);
}

bool IsDomain(const std::string& text) {
    return IsHostName(text);
}

template <size_t kSize, CharTest kTest>
bool IsRun(const std::string& text) {
    return text.size() == kSize && AllOf(text, kTest);
}

bool IsAdUnit(const std::string& text) {
    return !text.empty() && AllOf(text, IsVisible);
}

struct Rule {
    const char* key;
    std::string Settings::* value;
    bool (*fits)(const std::string&);
    const char* form;
    /// Such a setting may be empty whatever its form, and is then not used.
    bool optional = true;
};

constexpr const char* kRoot = "an http or https address without a final slash, such as \"https://example.org\"";
constexpr const char* kAdUnit = "an ad-unit id: characters of ASCII without blanks";

constexpr Rule kRules[] = {
    {"backendRoot", &Settings::backendRoot, IsRoot, kRoot},
    {"backendTestRoot", &Settings::backendTestRoot, IsRoot, kRoot},
    {"feedbackRoot", &Settings::feedbackRoot, IsRoot, kRoot},
    {"referrerRoot", &Settings::referrerRoot, IsRoot, kRoot},
    {"storeRoot", &Settings::storeRoot, IsRoot, kRoot},
    {"siteRoot", &Settings::siteRoot, IsRoot, kRoot},
    {"remoteConfig", &Settings::remoteConfig, IsFileOrAddress, "a file, or an http or https address"},
    {"attributionAppToken", &Settings::attributionAppToken, IsRun<12, IsLowerOrDigit>,
     "12 lower-case letters and digits"},
    {"attributionRegionalDomain", &Settings::attributionRegionalDomain, IsDomain,
     "a host name, such as \"example.org\""},
    {"attributionGlobalDomain", &Settings::attributionGlobalDomain, IsDomain, "a host name, such as \"example.org\""},
    {"eventAnalyticsAppId", &Settings::eventAnalyticsAppId, IsRun<32, IsHexDigit>, "32 hexadecimal digits"},
    {"eventAnalyticsUrl", &Settings::eventAnalyticsUrl, IsHttpsAddress, "an https address"},
    {"bannerUnit", &Settings::bannerUnit, IsAdUnit, kAdUnit, false},
    {"interstitialUnit", &Settings::interstitialUnit, IsAdUnit, kAdUnit, false},
    {"rewardedUnit", &Settings::rewardedUnit, IsAdUnit, kAdUnit, false},
    {"secondBannerUnit", &Settings::secondBannerUnit, IsAdUnit, kAdUnit, false},
    {"secondInterstitialUnit", &Settings::secondInterstitialUnit, IsAdUnit, kAdUnit, false},
    {"secondRewardedUnit", &Settings::secondRewardedUnit, IsAdUnit, kAdUnit, false},
    {"MD5_Key", &Settings::MD5_Key, IsRun<16, IsPrintable>, "16 characters of ASCII"},
    {"feedbackApiKey", &Settings::feedbackApiKey, IsRun<16, IsHexDigit>, "16 hexadecimal digits"},
    {"developerUnlock", &Settings::developerUnlock, IsRun<8, IsUnlockTap>, "8 digits, each 0, 1 or 2"},
    {"EncryptKeyWord", &Settings::EncryptKeyWord, IsRun<32, IsPrintable>, "32 characters of ASCII"},
};

/// An ad that loads under one unit is told apart from the others by its id alone.
void CheckAdUnitsDiffer(const Settings& settings) {
    for (auto first = std::begin(kRules); first != std::end(kRules); ++first) {
        for (auto second = first + 1; first->fits == IsAdUnit && second != std::end(kRules); ++second) {
            if (second->fits != IsAdUnit || settings.*first->value != settings.*second->value) continue;
            throw SettingsError(
                fmt::format("the settings \"{}\" and \"{}\" must be different ad-unit ids", first->key, second->key));
        }
    }
}

}  // namespace

void CheckSettingForms(const Settings& settings) {
    for (const Rule& rule : kRules) {
        const std::string& value = settings.*rule.value;
        if ((rule.optional && value.empty()) || rule.fits(value)) continue;
        throw SettingsError(fmt::format("the setting \"{}\" must be {}", rule.key, rule.form));
    }
    CheckAdUnitsDiffer(settings);
}

}  // namespace lantern
