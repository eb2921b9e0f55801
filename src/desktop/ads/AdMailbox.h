#pragma once

#include <string_view>

#include "ads/units/AdType.h"
#include "engine/scene/Lifetime.h"
#include "services/EventDic.h"

namespace lantern {

/// The format's word in the plugin's method names and message types, such as "Rv".
std::string_view WireName(AdFormat format);

/// Sends the plugin's JSON messages to the game's receiver: on a later frame, in the order they were posted.
class AdMailbox : public Lifetime {
public:
    void Post(std::string_view type, EventDic members = {});
    /// `happening` is the type's middle word, such as "Loaded".
    void Post(AdFormat format, std::string_view happening, const std::string& id, EventDic members = {});
};

}  // namespace lantern
