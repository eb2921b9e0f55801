/*
 * Connects the ad system to the seams and player facts through which the rest of the game reaches
 * it.
 */
#include "ads/AdManager.h"
#include "ads/JynAdSdk.h"
#include "app/Wiring.h"
#include "desktop/ads/HouseAdPlugin.h"
#include "services/PlayerFacts.h"
#include "services/Seam.h"

namespace lantern {
namespace {

// Forwards to `AdManager`, looked up anew for each call, so users of the interface need not know
// it.
class AdManagerVideos : public RewardedVideoSource {
public:
    bool RewardedVideoLoaded(RewardedVideoType type) override {
        return AdManager::Instance().RewardedVideoLoaded(type);
    }
    void ShowRewardVideo(RewardedVideoType type, std::function<void(bool)> onReward) override {
        AdManager::Instance().ShowRewardVideo(type, std::move(onReward));
    }
};

}  // namespace

void WireAds() {
    Seam<AdPlugin>::Plug<HouseAdPlugin>();
    Seam<RewardedVideoSource>::Plug<AdManagerVideos>();
    // Stores the function, not its result.
    PlayerFacts::Instance().lifetimeAdValue = JynAdSdk::GetLtAdValue;
}

}  // namespace lantern
