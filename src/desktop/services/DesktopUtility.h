#pragma once

#include <string>

#include "desktop/services/FileChooser.h"
#include "engine/host/Signal.h"
#include "services/native/UtilityPlugin.h"

namespace lantern {

/// The utility plugin on a desktop, where every permission is granted and the gallery is the file chooser. What a
/// desktop cannot do goes to the `ServiceLog`. It answers to `DrovManager` only, so that no answer is handled twice.
class DesktopUtility : public UtilityPlugin {
public:
    void ShareGame(const std::string& content) override;
    void ShareText(const std::string& des) override;
    void RateUs() override;
    bool HaveNotificatoinPermission() override { return true; }
    void RequestNotificationPermission() override;
    void Vibrate(int time, int effectType) override { Vibrated.Emit(time, effectType); }
    void ShowOption() override;
    std::string GetUUID() override;
    void RequestReadPermission() override;
    bool HaveReadPermission() override { return true; }
    void RequestWritePermission() override;
    bool HaveWritePermission() override { return true; }
    void ScanFile(const std::string& url) override;
    void InstallReferrer() override;
    void PickFromGallery() override;

    /// Tells the game, on the next frame, which picture was picked.
    static void AnswerPick(const std::string& path);

    /// When set, it is opened in place of the file chooser.
    Action gallery;
    /// With the length and the effect. A desktop has nothing to shake.
    Signal<int, int> Vibrated;

private:
    FileChooser _chooser;
};

}  // namespace lantern
