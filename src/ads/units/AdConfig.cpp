/*
 * Keeps one list of ad units, built from the settings, and answers lookups over it. Each lookup
 * filters the list through `Units`, which asks `JynAdSdk::GetMediation()` again every time, so the
 * same question can give another unit after the mediation changes. The pointers handed out belong
 * to the list and last only as long as it keeps those units.
 */
#include "ads/units/AdConfig.h"

#include "ads/JynAdSdk.h"
#include "core/config/Settings.h"
#include "engine/host/RunInstance.h"

namespace lantern {
namespace {

struct ConfiguredUnits {
    // The ids are copied into the units here, so a later change to the settings does not reach
    // them.
    ConfiguredUnits() {
        const auto& settings = RunInstance<Settings>();
        Add<BannerData>(settings.bannerUnit, Mediation::Max);
        Add<InterstitialData>(settings.interstitialUnit, Mediation::Max);
        Add<RewardedVideoData>(settings.rewardedUnit, Mediation::Max);
        Add<BannerData>(settings.secondBannerUnit, Mediation::Admob);
        Add<InterstitialData>(settings.secondInterstitialUnit, Mediation::Admob);
        Add<RewardedVideoData>(settings.secondRewardedUnit, Mediation::Admob);
    }

    template <class Unit>
    void Add(const std::string& id, Mediation mediation) {
        AndroidAdDataList.push_back(std::make_unique<Unit>(id, mediation));
    }

    AdConfig::UnitList AndroidAdDataList;
};

std::vector<const AdData*> Units(bool ofCurrentMediation) {
    std::vector<const AdData*> units;
    for (const auto& unit : AdConfig::AdUnitConfigArray()) {
        // With Max in use, a Max unit compares true and is collected for `ofCurrentMediation`
        // true, while an Admob unit compares false and is collected for false.
        if ((unit->Mediation == JynAdSdk::GetMediation()) == ofCurrentMediation) units.push_back(unit.get());
    }
    return units;
}

}  // namespace

AdConfig::UnitList& AdConfig::AdUnitConfigArray() {
    return RunInstance<ConfiguredUnits>().AndroidAdDataList;
}

std::vector<const AdData*> AdConfig::CurrMediationAdUnitConfigArray() {
    return Units(/*ofCurrentMediation=*/true);
}

std::vector<const AdData*> AdConfig::OppMediationAdUnitConfigArray() {
    return Units(/*ofCurrentMediation=*/false);
}

const AdData* AdConfig::GetAdData(const AdType& adType) {
    for (const AdData* unit : CurrMediationAdUnitConfigArray()) {
        // Compares addresses, not contents. This works because an `AdType` cannot be copied and
        // each format has one `Default`; a separately built `AdType` of the same format would not
        // match.
        if (&unit->AdType == &adType) return unit;
    }
    return nullptr;
}

const AdData* AdConfig::GetAdDataById(std::string_view adUnitId) {
    for (const AdData* unit : CurrMediationAdUnitConfigArray()) {
        if (unit->Id == adUnitId) return unit;
    }
    return nullptr;
}

const AdType* AdConfig::GetAdTypeById(std::string_view adUnitId) {
    const AdData* unit = GetAdDataById(adUnitId);
    return unit ? &unit->AdType : nullptr;
}

}  // namespace lantern
