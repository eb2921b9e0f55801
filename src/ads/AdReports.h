#pragma once

namespace lantern {

/// What ties the ads to analytics: who the player is, and what the player's ads have earned.
struct AdReports {
    /// Gives the plugin the attribution tokens of the revenue events that it reports by itself.
    static void AddAdjustToken();
    /// Gives the plugin the player's user id, once the backend has issued one.
    static void SendUserId();
    /// Reports each revenue milestone once, if it is reached within the first days after the install.
    static void LogAdRevenueEvent();
};

}  // namespace lantern
