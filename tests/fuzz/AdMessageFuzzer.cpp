// Feeds each line of the input to the ad receiver as one message, while a rewarded video is up. docs/ads.md says how to
// run it; a finding becomes a case of Bridge.EveryMessageHasADefinedResult.

#include <cstdint>
#include <cstdlib>

#include "ads/bridge/JynSdkAndroid.h"
#include "ads/bridge/Messages.h"
#include "ads/units/JynAdHandler.h"
#include "core/util/Json.h"
#include "core/util/StringUtil.h"
#include "engine/Engine.h"

namespace lantern {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

struct AlwaysReadyPlugin : AdPlugin {
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        return method.starts_with("getRc") ? arguments.at(1) : PluginValue(true);
    }
};

void Receive(std::string_view text) {
    JynSdkCallbacks::OnJynCallback(text);
    if (const auto message = JynSdkUtils::Json2Dict(text)) {
        AdEventKey(*message);
        Require(AdEventParams(*message).is_object());
    }
}

void Run(std::string_view input) {
    Seam<AdPlugin>::Plug<AlwaysReadyPlugin>();
    JynAdHandler& units = JynAdHandler::Instance();
    units.InitSDK();
    units.InitConsentManager(GdprTool::GoogleUmp, "");
    Receive(R"({"type": "OnSdkInitializedCallback"})");

    bool rewarded = false;
    int answers = 0;
    units.RewardedVideoGetRewardCallBack.Add(Owner::Run(), [&] { rewarded = true; });
    Require(units.ShowAd(AdType::RewardedVideo::Default, {},
                         [&](bool earned) { Require(++answers == 1 && (rewarded || !earned)); }));
    for (const std::string_view line : StringUtil::Split(input, "\n")) Receive(line);
    Require(Logger::TakeFaults().empty());
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lantern::Logger::SetEnabled(false);
    const lantern::Engine engine({.timeZone = "UTC"});
    lantern::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
