/*
 * Holds two maps keyed by unit id, one with the load status and one with the game's off switch.
 * The setters write without looking at the previous status, so keeping the transitions in order is
 * up to the caller. Reading never adds an entry.
 */
#pragma once

#include <map>
#include <string>

namespace lantern {

enum class LoadAdStatus { Idle, Loading, Success, Showing, Shown, Failed };

/// What the ad-unit manager knows of each unit, by its id. An empty or unknown id is idle and switched on.
class AdUnitStates {
public:
    using Id = const std::string&;

    // The check in `HasStatus` comes first, because `at` would throw for an unknown id.
    LoadAdStatus GetStatusBydId(Id id) const { return HasStatus(id) ? _loadKeyValues.at(id) : LoadAdStatus::Idle; }
    void SetStatusBydId(Id id, LoadAdStatus status) { _loadKeyValues[id] = status; }

    void SetIdleStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Idle); }
    void SetLoadingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Loading); }
    void SetSuccessStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Success); }
    void SetShowingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Showing); }
    void SetShownStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Shown); }
    void SetFailedStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Failed); }

    bool IsIdleStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Idle; }
    bool IsLoadingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Loading; }
    bool IsSuccessStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Success; }
    bool IsShowingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Showing; }
    bool IsShownStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Shown; }
    bool IsFailedStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Failed; }
    // Loading, Success and Showing block a new load, so a unit has to be shown, fail or be reset
    // to idle before it can be requested again.
    bool IsNeedToLoadAd(Id id) const { return IsIdleStatus(id) || IsShownStatus(id) || IsFailedStatus(id); }

    // This and the four tests below are the same check. The format is only in the name, so the
    // caller must pass an id of that format.
    bool BannerLoaded(Id id) const { return IsSuccessStatus(id); }
    bool MrecLoaded(Id id) const { return IsSuccessStatus(id); }
    bool InterstitialLoaded(Id id) const { return IsSuccessStatus(id); }
    bool OpenAdLoaded(Id id) const { return IsSuccessStatus(id); }
    bool RewardedVideoLoaded(Id id) const { return IsSuccessStatus(id); }

    /// A unit that the game has switched off is not loaded.
    void setPlacementDisableStatue(Id id, bool disabled) { _placementStatue[id] = disabled; }
    bool getPlacementDisableStatue(Id id) const {
        return !id.empty() && _placementStatue.contains(id) && _placementStatue.at(id);
    }

protected:
    // Tells a unit that was never touched from one that was set to idle, which `GetStatusBydId`
    // reports alike. `JynAdHandler` uses this to decide which units to destroy.
    bool HasStatus(Id id) const { return !id.empty() && _loadKeyValues.contains(id); }

private:
    std::map<std::string, LoadAdStatus> _loadKeyValues;
    std::map<std::string, bool> _placementStatue;
};

}  // namespace lantern
