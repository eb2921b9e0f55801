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

/// What is wrong with a value, in words that never repeat it: nothing if it has its form, and an empty text where the
/// form says it all.
using Fault = const char*;
constexpr Fault kFits = nullptr;

template <bool (*kHasForm)(const std::string&)>
Fault Unless(const std::string& text) {
    return kHasForm(text) ? kFits : "";
}

bool IsHostNameCharacter(char c) {
    return g_ascii_isalnum(c) || c == '-' || c == '_' || c == '.';
}

/// As the system's resolver judges a name that it is to look up. It takes an underscore anywhere, as in the names
/// that container networks give their hosts, and a final dot, which only says that the name is complete.
Fault HostNameFault(std::string_view name) {
    if (name.ends_with('.')) name.remove_suffix(1);
    if (name.empty()) return "the host name is empty";
    if (!std::ranges::all_of(name, IsHostNameCharacter)) {
        return "the host name holds a character other than letters, digits, \"-\", \"_\" and dots";
    }
    if (name.size() > 253) return "the host name is longer than 253 characters";
    const auto labels = StringUtil::Split(name, ".");
    if (std::ranges::any_of(labels, &std::string_view::empty)) {
        return "the host name begins with a dot or has two in a row";
    }
    if (std::ranges::any_of(labels, [](std::string_view label) { return label.size() > 63; })) {
        return "a part of the host name between dots is longer than 63 characters";
    }
    if (name.starts_with('-')) return "the host name begins with \"-\"";
    return kFits;
}

Fault DomainFault(const std::string& text) {
    return HostNameFault(text);
}

using Uri = std::unique_ptr<GUri, decltype(&g_uri_unref)>;
using Error = std::unique_ptr<GError, decltype(&g_error_free)>;

Fault ParseFault(const GError& error) {
    switch (error.code) {
        case G_URI_ERROR_FAILED: return "it does not begin with a scheme, such as \"https://\"";
        case G_URI_ERROR_BAD_HOST: return "its host does not read, as with a broken %-escape or IPv6 address";
        case G_URI_ERROR_BAD_PORT: return "its port is out of range";
        default: return "it does not read as an address";
    }
}

/// An http or https address, or with `httpsOnly` only the latter, read into `uri`. A user or password in it would be
/// a secret in the clear wherever the address is logged.
Fault ReadAddress(const std::string& text, Uri& uri, bool httpsOnly = false) {
    if (!AllOf(text, IsVisible)) return "it holds a blank or a character other than visible ASCII";
    GError* failure = nullptr;
    uri.reset(g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, &failure));
    if (!uri) return ParseFault(*Error(failure, g_error_free));
    const std::string_view scheme = g_uri_get_scheme(uri.get());
    if (scheme != "https" && (httpsOnly || scheme != "http")) {
        return httpsOnly ? "its scheme is not https" : "its scheme is neither http nor https";
    }
    if (g_uri_get_userinfo(uri.get())) return "it holds a user or a password, which the log would show";
    const char* host = g_uri_get_host(uri.get());
    if (!host || !*host) return "it names no host";
    return g_hostname_is_ip_address(host) ? kFits : HostNameFault(host);
}

Fault AddressFault(const std::string& text) {
    Uri uri(nullptr, g_uri_unref);
    return ReadAddress(text, uri);
}

Fault HttpsAddressFault(const std::string& text) {
    Uri uri(nullptr, g_uri_unref);
    return ReadAddress(text, uri, /*httpsOnly=*/true);
}

/// Paths are appended to a root, so it ends without a slash, a query or a fragment.
Fault RootFault(const std::string& text) {
    Uri uri(nullptr, g_uri_unref);
    if (const Fault fault = ReadAddress(text, uri)) return fault;
    if (std::string_view(g_uri_get_path(uri.get())).ends_with('/')) return "it ends in a slash";
    if (g_uri_get_query(uri.get())) return "it has a query";
    if (g_uri_get_fragment(uri.get())) return "it has a fragment";
    return kFits;
}

/// As the remote configuration tells them apart.
Fault FileOrAddressFault(const std::string& text) {
    return text.find("://") == std::string::npos ? kFits : AddressFault(text);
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
    Fault (*faultOf)(const std::string&);
    const char* form;
    /// Such a setting may be empty whatever its form, and is then not used.
    bool optional = true;
};

constexpr const char* kRoot = "an http or https address without a final slash, such as \"https://example.org\"";
constexpr const char* kAdUnit = "an ad-unit id: characters of ASCII without blanks";

constexpr Rule kRules[] = {
    {"backendRoot", &Settings::backendRoot, RootFault, kRoot},
    {"backendTestRoot", &Settings::backendTestRoot, RootFault, kRoot},
    {"feedbackRoot", &Settings::feedbackRoot, RootFault, kRoot},
    {"referrerRoot", &Settings::referrerRoot, RootFault, kRoot},
    {"storeRoot", &Settings::storeRoot, RootFault, kRoot},
    {"siteRoot", &Settings::siteRoot, RootFault, kRoot},
    {"remoteConfig", &Settings::remoteConfig, FileOrAddressFault, "a file, or an http or https address"},
    {"attributionAppToken", &Settings::attributionAppToken, Unless<IsRun<12, IsLowerOrDigit>>,
     "12 lower-case letters and digits"},
    {"attributionRegionalDomain", &Settings::attributionRegionalDomain, DomainFault,
     "a host name, such as \"example.org\""},
    {"attributionGlobalDomain", &Settings::attributionGlobalDomain, DomainFault,
     "a host name, such as \"example.org\""},
    {"eventAnalyticsAppId", &Settings::eventAnalyticsAppId, Unless<IsRun<32, IsHexDigit>>, "32 hexadecimal digits"},
    {"eventAnalyticsUrl", &Settings::eventAnalyticsUrl, HttpsAddressFault, "an https address"},
    {"bannerUnit", &Settings::bannerUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"interstitialUnit", &Settings::interstitialUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"rewardedUnit", &Settings::rewardedUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"secondBannerUnit", &Settings::secondBannerUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"secondInterstitialUnit", &Settings::secondInterstitialUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"secondRewardedUnit", &Settings::secondRewardedUnit, Unless<IsAdUnit>, kAdUnit, false},
    {"MD5_Key", &Settings::MD5_Key, Unless<IsRun<16, IsPrintable>>, "16 characters of ASCII"},
    {"feedbackApiKey", &Settings::feedbackApiKey, Unless<IsRun<16, IsHexDigit>>, "16 hexadecimal digits"},
    {"developerUnlock", &Settings::developerUnlock, Unless<IsRun<8, IsUnlockTap>>, "8 digits, each 0, 1 or 2"},
    {"EncryptKeyWord", &Settings::EncryptKeyWord, Unless<IsRun<32, IsPrintable>>, "32 characters of ASCII"},
};

/// An ad that loads under one unit is told apart from the others by its id alone.
void CheckAdUnitsDiffer(const Settings& settings) {
    for (auto first = std::begin(kRules); first != std::end(kRules); ++first) {
        for (auto second = first + 1; first->faultOf == Unless<IsAdUnit> && second != std::end(kRules); ++second) {
            if (second->faultOf != Unless<IsAdUnit> || settings.*first->value != settings.*second->value) continue;
            throw SettingsError(
                fmt::format("the settings \"{}\" and \"{}\" must be different ad-unit ids", first->key, second->key));
        }
    }
}

}  // namespace

void CheckSettingForms(const Settings& settings) {
    for (const Rule& rule : kRules) {
        const std::string& value = settings.*rule.value;
        if (rule.optional && value.empty()) continue;
        const Fault fault = rule.faultOf(value);
        if (fault == kFits) continue;
        throw SettingsError(
            fmt::format("the setting \"{}\" must be {}{}{}", rule.key, rule.form, *fault ? ": " : "", fault));
    }
    CheckAdUnitsDiffer(settings);
}

}  // namespace lantern
