#pragma once

#include <map>

#include "services/remote/RemoteClients.h"

namespace lantern {

/// Remote configuration from the file or address that the setting `remoteConfig` names; without one, a fetch succeeds
/// and brings nothing. The active values are kept beside the player's data for the next run.
class DesktopRemoteConfig : public RemoteConfigClient, public Lifetime {
public:
    DesktopRemoteConfig();

    void SetDefaults(const EventDic& defaults) override { _defaults = defaults; }
    void Fetch(std::function<void(bool)> callback) override;
    void Activate(Action onComplete) override;
    std::optional<std::string> GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::optional<Values> Parse(const std::optional<std::string>& json);
    /// Returns whether `json` holds values.
    bool Accept(const std::optional<std::string>& json);
    void Keep() const;

    EventDic _defaults;
    Values _active;
    std::optional<Values> _fetched;
};

}  // namespace lantern
