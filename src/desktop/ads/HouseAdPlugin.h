#pragma once

#include <functional>
#include <map>
#include <string>

#include "ads/bridge/AdPlugin.h"
#include "desktop/ads/HouseAdUnits.h"
#include "desktop/ads/HouseConsent.h"

namespace lantern {

/// The desktop's ad plugin. It speaks the whole protocol of a phone's, but shows the game's own quiet cards, uses no
/// network and earns nothing. docs/ads.md describes it.
class HouseAdPlugin : public AdPlugin, public Lifetime {
public:
    HouseAdPlugin();

    /// Null unless this is the plugin in use.
    static HouseAdPlugin* Find();
    HouseAdUnits& Units() { return _units; }

    /// Throws for a method that the protocol does not have, and for arguments that do not fit it.
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override;

private:
    /// The handler takes the arguments or nothing, and returns the answer or nothing.
    template <class Handler>
    void On(std::string method, Handler handler);
    void AddSdkMethods();
    void AddFormatMethods(AdFormat format);
    void AddConsentMethods();
    void AddReportMethods();
    void AddRemoteConfigMethods();

    void Initialize();
    void ShowDebugger();
    std::string Describe() const;

    std::map<std::string, std::function<PluginValue(const PluginArguments&)>, std::less<>> _methods;
    AdMailbox _mailbox;
    HouseAdUnits _units;
    HouseConsent _consent;

    bool _initialized = false;
    int _mediation = 0;
    bool _logsEvents = false;
    bool _logsImpressions = false;
    std::string _lastLimitation = "none";
};

}  // namespace lantern
