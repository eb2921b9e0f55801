#pragma once

#include <string>

namespace lantern {

/// What the platform does for the game beyond the engine: sharing, permissions, vibration, the gallery and device ids.
/// It answers by messages to the objects of `DrovManager` or `GameNativeInterface`, on a later frame.
class UtilityPlugin {
public:
    virtual ~UtilityPlugin() = default;

    virtual void ShareGame(const std::string& content) = 0;
    virtual void ShareText(const std::string& des) = 0;
    /// Opens the store's review flow.
    virtual void RateUs() = 0;
    virtual bool HaveNotificatoinPermission() = 0;
    /// Answers with NotificationRequestEnd.
    virtual void RequestNotificationPermission() = 0;
    /// `time` is in milliseconds and `effectType` a `VibrateEffectType`.
    virtual void Vibrate(int time, int effectType) = 0;
    /// Opens the system's settings page for the game.
    virtual void ShowOption() = 0;
    /// The same on every run.
    virtual std::string GetUUID() = 0;
    /// Answers with PhotoRequestEnd.
    virtual void RequestReadPermission() = 0;
    virtual bool HaveReadPermission() = 0;
    virtual void RequestWritePermission() = 0;
    virtual bool HaveWritePermission() = 0;
    /// Tells the gallery of a new picture.
    virtual void ScanFile(const std::string& url) = 0;
    /// Answers with InstallReferrrerCallBack when the installation has a referrer.
    virtual void InstallReferrer() = 0;
    /// Answers with SelectImage, unless the player cancels.
    virtual void PickFromGallery() = 0;
};

/// From any thread: delivers a plugin's message to the root object of that name at the start of the next frame.
void SendNativeMessage(std::string objectName, std::string method, std::string argument);

}  // namespace lantern
