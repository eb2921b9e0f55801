#pragma once

#include "ads/bridge/JynSdkOperations.h"

namespace lantern {

/// The bridge of a run without the ad plugin: nothing happens, and every question is answered with no.
class JynSdkEditor : public JynSdkOperations<JynSdkEditor> {
public:
    static AdPlugin& Plugin();

    static void EnableFBEvents(bool /*enable*/) {}
    /// Nothing is sent, so no parameter is refused either.
    static void TrackEvent(const std::string& /*name*/, const AdEventParameters& /*parameters*/) {}
};

}  // namespace lantern
