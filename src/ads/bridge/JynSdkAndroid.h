#pragma once

#include "ads/bridge/JynSdkEditor.h"
#include "services/Seam.h"

namespace lantern {

/// The bridge to the ad plugin that the app has plugged in. Without one it behaves as `JynSdkEditor`.
class JynSdkAndroid : public JynSdkOperations<JynSdkAndroid> {
public:
    static AdPlugin& Plugin() {
        AdPlugin* plugin = Seam<AdPlugin>::Get();
        return plugin ? *plugin : JynSdkEditor::Plugin();
    }
};

/// The platform's bridge.
using JynSdkBridge = JynSdkAndroid;

}  // namespace lantern
