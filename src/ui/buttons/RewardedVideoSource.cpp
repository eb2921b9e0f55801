/*
 * Asks whichever source is plugged in at the time of each call.
 */
#include "ui/buttons/RewardedVideoSource.h"

#include "services/Seam.h"

namespace lantern {

bool IsRewardedVideoReady(RewardedVideoType type) {
    RewardedVideoSource* source = Seam<RewardedVideoSource>::Get();
    return source && source->RewardedVideoLoaded(type);
}

}  // namespace lantern
