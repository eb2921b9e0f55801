#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/config/GEnum.h"
#include "engine/scene/Lifetime.h"

namespace lantern {

/// What the edges of the screen take from a panel, in layout units.
struct AdaptHeight {
    float TopSafeAreaHeight = 0;
    float BottomSafeAreaHeight = 0;
    float BannerAreaHeight = 0;
};

/// The game's way to the device: its measurements and its native features. Answers arrive through `DrovManager`.
class PlatformUtil {
public:
    using TokenReceiver = std::function<void(const std::string& token)>;

    /// Kept from the first read that can tell. Until the screen's size and density are known it is `Phone`.
    static GEnum::DeviceType DeviceType();
    /// Kept from the first read with a screen, so set the reference resolution before.
    static lantern::AdaptHeight AdaptHeight();
    static bool HasDisplayCutout();
    static int GetBuildCode();
    /// Such as "US"; empty when the locale names no country.
    static std::string GetCurrentCountry();
    /// The device id; empty without the plugin.
    static std::string GetUUIDInKeychain();

    static void ShareWithText(const std::string& des);
    static void RateUs();
    /// `effectType` is a `VibrateEffectType`.
    static void Vibrate(int time, int effectType);
    /// Opens the system's settings page for the game.
    static void ShowOption();

    static bool HaveNotificatoinPermission();
    /// This platform never calls `callback`; the answer is `DrovManager::OnNotificationRequestEnd`.
    static void RequestNotificationPermission(const TokenReceiver& callback = {});
    static void RequestPhotoReadPermission();
    static bool HavePhotoReadPermission();
    static void RequestPhotoPermission();
    static bool HavePhotoWritePermission();
    static void RefreshScreenShot(const std::string& url, const std::string& path, std::string_view imageBytes);
    static void PickFromGallery();

    // Vendor ids, the tracking prompt and icon badges belong to another platform; these are this one's answers.
    static std::string GetIDFV() { return ""; }
    static int GetIDFAStatus() { return 0; }
    static std::string GetIDFAStr() { return ""; }
    static void RequestIDFAAlert() {}
    static void ClearApplicationIconBadgeNumber() {}
    /// Calls back with the empty text on the next frame.
    static void IOSPushToken(Owner owner, TokenReceiver calback);

    /// The folder of the shipped content.
    static std::string StreamingAssetsdPath();
};

}  // namespace lantern
