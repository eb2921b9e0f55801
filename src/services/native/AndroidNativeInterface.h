#pragma once

#include <string>

#include "engine/host/RunInstance.h"

namespace lantern {

/// Makes the calls on the utility plugin and the platform. Without a plugin an operation does nothing and a query gives
/// false or the empty text. The game goes through `PlatformUtil`.
class AndroidNativeInterface {
public:
    static AndroidNativeInterface& Inst() { return RunInstance<AndroidNativeInterface>(); }

    void ShareGame(const std::string& content);
    void ShareText(const std::string& des);
    void RateUs();
    bool HaveNotificatoinPermission();
    void RequestNotificationPermission();
    void Vibrate(int time, int effectType);
    void ShowOption();
    std::string GetUUID();
    void RequestReadPermission();
    bool HaveReadPermission();
    void RequestWritePermission();
    bool HaveWritePermission();
    void ScanFile(const std::string& url);
    void InstallReferrer();
    void PickFromGallery();

    /// Grows with the version: 1.2.3 is 10203.
    int GetBuildCode();
    /// The region of the device's locale, such as "US"; empty when it names none.
    std::string GetCurrentCountry();
    bool HasDisplayCutout();
};

}  // namespace lantern
