#pragma once

#include <string>
#include <string_view>

#include "engine/host/RunInstance.h"

namespace lantern {

/// The ids that a phone and its services would assign. They stem from one that is drawn at the first start and kept
/// beside the player's data, so they say nothing about the machine.
class DeviceIdentity {
public:
    DeviceIdentity();
    static const DeviceIdentity& Instance() { return RunInstance<DeviceIdentity>(); }

    /// 32 hexadecimal digits.
    const std::string& DeviceId() const { return _deviceId; }
    /// Another id, as stable, from which the device id cannot be told.
    std::string IdFor(std::string_view purpose) const;

private:
    std::string _deviceId;
};

}  // namespace lantern
