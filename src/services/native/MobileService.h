#pragma once

#include <string>

#include "core/DrovSingleton.h"

namespace lantern {

/// The identifiers of this device that requests and reports send along.
class MobileService : public DrovSingleton<MobileService> {
public:
    /// The push token, once the native side has delivered one.
    std::string DeviceToken;
    std::string UUID;
    std::string IDFV;
    /// The advertising id, once the attribution service has reported it.
    std::string GoogleAdId;

    void Init();
};

}  // namespace lantern
