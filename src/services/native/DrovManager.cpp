/*
 * Turns the plugin's named messages into signals. InitManager creates an object whose component
 * registers itself on waking, and OnMessage picks the signal by the message's name. The signals
 * and the registered component sit in one per-run record, so listeners can subscribe before the
 * component exists.
 */
#include "services/native/DrovManager.h"

#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

struct Receiver {
    Ref<DrovManager> instance;
    Signal<const std::string&> trackState;
    Signal<const std::string&> selectImage;
    Signal<bool> photoRequestEnd;
    Signal<bool> notificationRequestEnd;
};

}  // namespace

LANTERN_COMPONENT(DrovManager);

void DrovManager::InitManager() {
    // Logging is switched on just for this line, then put back as it was.
    const bool wasEnabled = Logger::Enabled();
    Logger::SetEnabled(true);
    Logger::Info("DrovManager=====================================InitManager()");
    Logger::SetEnabled(wasEnabled);
    if (!Instance()) SceneObject::Create(kObjectName).AddComponent<DrovManager>();
}

DrovManager* DrovManager::Instance() {
    return RunInstance<Receiver>().instance;
}

Signal<const std::string&>& DrovManager::IdfaTrackStateCallBack() {
    return RunInstance<Receiver>().trackState;
}

Signal<const std::string&>& DrovManager::OnSelectImage() {
    return RunInstance<Receiver>().selectImage;
}

Signal<bool>& DrovManager::OnPhotoRequestEnd() {
    return RunInstance<Receiver>().photoRequestEnd;
}

Signal<bool>& DrovManager::OnNotificationRequestEnd() {
    return RunInstance<Receiver>().notificationRequestEnd;
}

bool DrovManager::OnMessage(std::string_view name, std::string_view argument) {
    if (name == "EmitTrackingAgreeEvent") {
        IdfaTrackStateCallBack().Emit(std::string(argument));
    } else if (name == "SelectImage") {
        OnSelectImage().Emit(std::string(argument));
    } else if (name == "PhotoRequestEnd") {
        // Just the exact text "true" counts as granted; anything else, the empty text included,
        // emits false.
        OnPhotoRequestEnd().Emit(argument == "true");
    } else if (name == "NotificationRequestEnd") {
        OnNotificationRequestEnd().Emit(argument == "true");
    } else {
        return false;
    }
    return true;
}

void DrovManager::Awake() {
    // A second component removes itself, so the first stays the registered one.
    if (Instance()) return Remove();
    RunInstance<Receiver>().instance = this;
}

}  // namespace lantern
