#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "desktop/ads/AdMailbox.h"

namespace lantern {

class HouseCard;
class SceneObject;

/// The house plugin's ad units: it loads them, which takes no network, and puts their cards on the screen.
class HouseAdUnits : public Lifetime {
public:
    using Id = const std::string&;

    void Load(AdFormat format, Id id);
    bool IsReady(Id id) const;
    /// A banner that has not loaded yet appears when it has.
    void Show(AdFormat format, Id id);
    void Hide(Id id);
    void Destroy(Id id);
    void SetReloadAfterFailed(AdFormat format, Id id, bool reload);

    /// The format whose card covers the game now.
    std::optional<AdFormat> Covering() const;
    bool IsBannerVisible() const;
    /// A line for each unit that the game has asked for: format, id and state.
    std::string Describe() const;

    // Trouble on demand, for tests and the driver.
    void FailNextLoad(AdFormat format) { _failingLoads.insert(format); }
    void FailNextDisplay(AdFormat format) { _failingDisplays.insert(format); }
    /// The format's loaded ads stop being ready and, as with any expiry, no message says so. False when there is none.
    bool Expire(AdFormat format);

private:
    enum class State { Empty, Loading, Ready, Showing, Failed, Expired };
    struct Unit {
        AdFormat format;
        State state = State::Empty;
        bool reloadAfterFailed = false;
    };

    Unit& UnitOf(AdFormat format, Id id);
    void FinishLoad(Id id);
    void FailLoad(Id id, const char* error);
    /// Why the unit cannot be shown; null when it can.
    const char* ObstacleToShowing(Id id);
    HouseCard* OpenCard(AdFormat format, Id id);
    void ShowCard(AdFormat format, Id id);
    void RefreshBanner();

    AdMailbox _mailbox;
    std::map<std::string, Unit> _units;
    std::set<AdFormat> _failingLoads;
    std::set<AdFormat> _failingDisplays;

    /// The banner unit that the game wants on the screen.
    std::optional<std::string> _wantedBanner;
    Ref<SceneObject> _banner;
    std::optional<AdFormat> _covering;
    int _cardsShown = 0;
};

}  // namespace lantern
