/*
 * Turns plugin events into JSON text and queues it on the dispatcher. The overload for a format
 * adds the unit's id and builds the type, then goes through the general one.
 */
#include "desktop/ads/AdMailbox.h"

#include <array>

#include "ads/bridge/JynSdkCallbacks.h"
#include "ads/bridge/Messages.h"
#include "engine/host/Dispatcher.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

std::string_view WireName(AdFormat format) {
    // The format's value is the index, so the words must keep the order of `AdFormat`.
    return std::array{"Banner", "MRec", "Interstitial", "OpenAd", "Rv"}.at(static_cast<size_t>(format));
}

void AdMailbox::Post(std::string_view type, EventDic members) {
    members.Set(Messages::CallbackPropsType, type);
    Dispatcher::Instance().Post(this, [json = members.ToJsonText()] {
        // Looked up at delivery, not when posting; without a receiver the message is dropped.
        const JynSdkCallbacks* receiver = JynSdkCallbacks::Instance();
        if (receiver) receiver->Object().SendMessage(JynSdkCallbacks::kMessageName, json);
    });
}

void AdMailbox::Post(AdFormat format, std::string_view happening, const std::string& id, EventDic members) {
    members.Set(Messages::CallbackPropsAdid, id);
    // `RewardedVideo` with "Loaded" gives "OnRvLoadedCallback".
    Post(fmt::format("On{}{}Callback", WireName(format), happening), std::move(members));
}

}  // namespace lantern
