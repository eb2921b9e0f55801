#pragma once

#include <string>

#include "engine/host/Signal.h"
#include "engine/scene/Component.h"

namespace lantern {

/// The second receiver of the utility plugin's messages, which acts on them itself.
class GameNativeInterface : public Component {
public:
    static constexpr const char* kObjectName = "GameNativeInterface";

    /// The feedback pop-up listens to these two while it is open.
    static Signal<const std::string&>& OnPhotoPickGallery();
    static Signal<bool>& OnPhotoRequestEnd();

    bool OnMessage(std::string_view name, std::string_view argument) override;

private:
    /// Logs the event of a text such as "name&key,value|key,value".
    static void InstallReferrrerCallBack(std::string_view trackerName);
};

}  // namespace lantern
