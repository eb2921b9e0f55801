#include "ads/bridge/JynSdkEditor.h"

#include "engine/host/RunInstance.h"

namespace lantern {
namespace {

class AbsentPlugin : public AdPlugin {
public:
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        // A switch reads as off whatever its default, which keeps the wrapper from starting at all.
        if (method.starts_with("is") || method == "showConsentDialog" || method == "getRcBool") return false;
        if (method.starts_with("getRc")) return arguments.at(1);
        if (method == "getSdkVersion") return "0.0.0";
        if (method == "getPlatform") return ToInt(Mediation::Max);
        if (method == "getFrequencyOfEvent") return -1;
        if (method == "getLtAdValue") return 0.0;
        return {};
    }
};

}  // namespace

AdPlugin& JynSdkEditor::Plugin() {
    return RunInstance<AbsentPlugin>();
}

}  // namespace lantern
