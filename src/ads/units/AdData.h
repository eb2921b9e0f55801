#pragma once

#include <string>
#include <utility>

#include "ads/bridge/AdEnums.h"
#include "ads/units/AdType.h"
#include "engine/motion/Timer.h"

namespace lantern {

/// One ad unit: a format on a mediation's account. It is always one of the five records below.
struct AdData {
    virtual ~AdData() = default;
    AdFormat Format() const { return AdType.Format(); }

    const lantern::AdType& AdType;
    std::string Id;
    lantern::Mediation Mediation;
    bool AutoLoad = true;

protected:
    AdData(const lantern::AdType& type, std::string id, lantern::Mediation mediation)
        : AdType(type), Id(std::move(id)), Mediation(mediation) {}
};

template <class Kind>
struct AdDataOf : AdData {
    AdDataOf(std::string id, lantern::Mediation mediation) : AdData(Kind::Default, std::move(id), mediation) {}
};

struct BannerData : AdDataOf<AdType::Banner> {
    using AdDataOf::AdDataOf;
    AdPosition BannerPosition = AdPosition::BottomCenter;
};
struct MRecData : AdDataOf<AdType::MRec> {
    using AdDataOf::AdDataOf;
    AdPosition MrecPosition = AdPosition::BottomCenter;
};
using InterstitialData = AdDataOf<AdType::Interstitial>;
using OpenAdData = AdDataOf<AdType::OpenAd>;
using RewardedVideoData = AdDataOf<AdType::RewardedVideo>;

/// A pending reload: which attempt it is, and the timer that calls it off.
class ReloadAdData {
public:
    ReloadAdData(int currentCount, Timer source) : _currentCount(currentCount), _source(std::move(source)) {}

    int getCurrentCount() const { return _currentCount; }
    Timer getCurrentSource() const { return _source; }
    std::string ToString() const { return "_currentCount:" + std::to_string(_currentCount); }

private:
    int _currentCount;
    Timer _source;
};

}  // namespace lantern
