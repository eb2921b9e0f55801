/*
 * Joins events of the core to the services that act on them: launch milestones go to analytics,
 * focus and vibration to the platform, and developer messages to toasts. WireServices first sets
 * up the desktop services and the native receivers, then adds the listeners, all of them under
 * Owner::Run.
 */
#include "app/Wiring.h"
#include "core/lifecycle/LaunchHooks.h"
#include "core/sound/SoundUtil.h"
#include "desktop/services/DesktopServices.h"
#include "engine/scene/SceneObject.h"
#include "services/DeveloperToast.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/DrovManager.h"
#include "services/native/GameNativeInterface.h"
#include "services/native/PlatformUtil.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {
namespace {

void ConnectLaunchHooks() {
    LaunchHooks& hooks = LaunchHooks::Instance();
    hooks.FirstInstall.Add(Owner::Run(), [] { AnalyticService::Instance().FBLogFirstInstalltEvent(); });
    // The name is only a view, so neither of the two logging calls may keep it without copying.
    hooks.MilestoneReached.Add(Owner::Run(), [](std::string_view name) {
        AnalyticService::Instance().FBLogEvent(name);
        AnalyticService::Instance().LogEvent(name);
    });
    hooks.FocusGained.Add(Owner::Run(), PlatformUtil::ClearApplicationIconBadgeNumber);
    hooks.DeveloperLeaving.Add(Owner::Run(), [] { AnalyticService::Instance().SaveAnalyticItemDicStr(); });
}

}  // namespace

void WireServices() {
    // The result is dropped, as the call is made only for what creating the instance sets up.
    DesktopServices::Instance();
    SceneObject::Create(GameNativeInterface::kObjectName).AddComponent<GameNativeInterface>();
    DrovManager::InitManager();
    ConnectLaunchHooks();
    DeveloperToast::Instance().Shown.Add(
        Owner::Run(), [](const std::string& text) { ToastManager::Instance().ShowToast(TextData::Of(text)); });
    // The effect is sent on as its integer value, so renumbering VibrateEffectType would change
    // what the platform receives.
    SoundUtil::Vibrating().Add(Owner::Run(), [](int length, VibrateEffectType effect) {
        PlatformUtil::Vibrate(length, static_cast<int>(effect));
    });
}

}  // namespace lantern
