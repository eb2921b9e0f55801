#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ads/units/AdData.h"

namespace lantern {

/// The game's ad units: a banner, an interstitial and a rewarded video for each mediation, with the settings' ids.
/// Lookups answer the first match among the units of the mediation in use at that moment, or null.
class AdConfig {
public:
    using UnitList = std::vector<std::unique_ptr<AdData>>;

    /// The units of all mediations.
    static UnitList& AdUnitConfigArray();
    static std::vector<const AdData*> CurrMediationAdUnitConfigArray();
    static std::vector<const AdData*> OppMediationAdUnitConfigArray();

    static const AdData* GetAdData(const AdType& adType);
    static const AdData* GetAdDataById(std::string_view adUnitId);
    static const AdType* GetAdTypeById(std::string_view adUnitId);
};

}  // namespace lantern
