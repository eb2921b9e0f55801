#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/language/GLanguage.h"

/// Every key of the settings file, as SETTING(type, name, default); docs/settings.md says what each one means.
/// The types are bool, int, double, std::string and GLanguage. The game must be playable offline on the defaults.
#define LANTERN_SETTINGS(SETTING)                                        \
    /* Build switches */                                                 \
    SETTING(bool, product, true)                                         \
    SETTING(bool, netProduct, true)                                      \
    SETTING(bool, showAd, true)                                          \
    SETTING(bool, showLog, false)                                        \
    SETTING(bool, useTestConfig, false)                                  \
    SETTING(GLanguage, language, GLanguage::English)                     \
    /* Servers and pages */                                              \
    SETTING(std::string, backendRoot, "")                                \
    SETTING(std::string, backendTestRoot, "")                            \
    SETTING(std::string, feedbackRoot, "")                               \
    SETTING(std::string, referrerRoot, "")                               \
    SETTING(std::string, remoteConfig, "")                               \
    SETTING(std::string, storeRoot, "")                                  \
    SETTING(std::string, siteRoot, "")                                   \
    /* Analytics services */                                             \
    SETTING(std::string, attributionAppToken, "")                        \
    SETTING(std::string, attributionRegionalDomain, "")                  \
    SETTING(std::string, attributionGlobalDomain, "")                    \
    SETTING(std::string, eventAnalyticsAppId, "")                        \
    SETTING(std::string, eventAnalyticsUrl, "")                          \
    /* Ads */                                                            \
    SETTING(bool, consentApplies, false)                                 \
    SETTING(std::string, bannerUnit, "house-banner")                     \
    SETTING(std::string, interstitialUnit, "house-interstitial")         \
    SETTING(std::string, rewardedUnit, "house-rewarded")                 \
    SETTING(std::string, secondBannerUnit, "house-banner-2")             \
    SETTING(std::string, secondInterstitialUnit, "house-interstitial-2") \
    SETTING(std::string, secondRewardedUnit, "house-rewarded-2")         \
    /* Keys */                                                           \
    SETTING(std::string, MD5_Key, "")                                    \
    SETTING(std::string, feedbackApiKey, "")                             \
    SETTING(std::string, developerUnlock, "")                            \
    SETTING(std::string, EncryptKeyWord, "")

namespace lantern {

/// A settings file that cannot be used. The message is meant for whoever wrote the file and never holds a value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What differs between installations. The run's settings are `RunInstance<Settings>()`, assigned before start-up.
struct Settings {
#define LANTERN_DECLARE_SETTING(Type, name, initial) Type name = initial;
    LANTERN_SETTINGS(LANTERN_DECLARE_SETTING)
#undef LANTERN_DECLARE_SETTING

    /// Reads one JSON object. Throws `SettingsError` on anything else, on an unknown key, on a wrong type and on a
    /// value out of the form that docs/settings.md gives it.
    static Settings Parse(std::string_view json);
    /// Reads a file, which must exist. Throws `SettingsError`.
    static Settings Load(const std::string& path);
    /// Reads the user's own file, or gives the defaults when there is none. Throws `SettingsError`.
    static Settings LoadForUser();
};

}  // namespace lantern
