#pragma once

#include <string>

#include "engine/host/Signal.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Receives the utility plugin's messages and raises them as events, which anyone may hear with or without a receiver.
class DrovManager : public Component {
public:
    static constexpr const char* kObjectName = "DrovManager";

    /// Makes the receiving object, unless one is registered.
    static void InitManager();
    /// Null until one has woken.
    static DrovManager* Instance();

    /// The tracking-consent state as the plugin words it, such as "[true]".
    static Signal<const std::string&>& IdfaTrackStateCallBack();
    /// The path of the picture that the player picked.
    static Signal<const std::string&>& OnSelectImage();
    static Signal<bool>& OnPhotoRequestEnd();
    static Signal<bool>& OnNotificationRequestEnd();

    bool OnMessage(std::string_view name, std::string_view argument) override;

protected:
    void Awake() override;
};

}  // namespace lantern
