/*
 * Gives the driver an "ad" command that makes house ads fail, expire or show on demand, and adds
 * the ad on screen and the banner to the reported state. The action word is taken first, and the
 * actions that need an ad format read it from the same arguments. Whatever cannot be done ends in
 * a `Refusal`.
 */
#include "ads/AdManager.h"
#include "ads/units/JynAdHandler.h"
#include "desktop/ads/HouseAdPlugin.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/resources/Layout.h"
#include "ui/panels/UIKit.h"

namespace lantern {

namespace {

// Looks the plugin up anew each time, so no reference is held from one command to the next.
HouseAdUnits& Units() {
    HouseAdPlugin* plugin = HouseAdPlugin::Find();
    if (!plugin) throw Refusal("the house plugin is not in use");
    return plugin->Units();
}

const AdType& ReadFormat(Arguments& arguments) {
    const std::string name = arguments.Word();
    if (name == "banner") return AdType::Banner::Default;
    if (name == "interstitial") return AdType::Interstitial::Default;
    if (name == "rewarded") return AdType::RewardedVideo::Default;
    throw Refusal("expected banner, interstitial or rewarded");
}

void CarryOut(const std::string& action, Arguments& arguments) {
    if (action == "fail-load") {
        // The plugin is looked up before the format is read, so without it that is the reason
        // given, even if the format is wrong too.
        Units().FailNextLoad(ReadFormat(arguments).Format());
    } else if (action == "fail-display") {
        const AdFormat format = ReadFormat(arguments).Format();
        if (format == AdFormat::Banner) throw Refusal("a banner reports no display");
        Units().FailNextDisplay(format);
    } else if (action == "expire") {
        if (!Units().Expire(ReadFormat(arguments).Format())) throw Refusal("no such ad is loaded");
    } else if (action == "show") {
        // Goes through the game's own handler and not through the plugin's units, as the game's
        // code would.
        if (!JynAdHandler::Instance().ShowAd(ReadFormat(arguments))) throw Refusal("no such ad is ready");
    } else if (action == "debugger") {
        AdManager::Instance().ShowMediationDebugger();
    } else if (action == "curtain") {
        Instantiate("imgpreload", &UIKit::Root().Object());
    } else {
        throw Refusal("expected fail-load, fail-display, expire, show, debugger or curtain");
    }
}

void ReportAds(Json& state) {
    // The "ad" entry is there only while an ad covers the game; any covering format but a rewarded
    // one is reported as an interstitial.
    if (const auto format = Units().Covering()) {
        state["ad"] = format == AdFormat::RewardedVideo ? "rewarded" : "interstitial";
    }
    state["banner"] = Units().IsBannerVisible();
}

}  // namespace

void AddAdCommands(Driver& driver) {
    driver.Add("ad", [&driver](Arguments& arguments, Json&) {
        CarryOut(arguments.Word(), arguments);
        // A refused action throws before this and gets no frame.
        driver.Frame();
    });
    driver.AddToState(ReportAds);
}

}  // namespace lantern
