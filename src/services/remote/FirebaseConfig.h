#pragma once

#include "services/EventDic.h"

namespace lantern {

/// The in-app defaults of remote configuration, on which the game is tuned.
struct FirebaseConfig {
    static const EventDic& RemoteConfigDefaultDic();
};

}  // namespace lantern
