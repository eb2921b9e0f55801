#pragma once

#include <functional>

namespace lantern {

/// What a rewarded video is watched for.
enum class RewardedVideoType { None, NoMoreMove, Shuffle, Hint, GiftBox };

/// Where buttons get their rewarded videos. The ads plug it into `Seam<RewardedVideoSource>`; until then there are
/// none.
class RewardedVideoSource {
public:
    virtual ~RewardedVideoSource() = default;

    virtual bool RewardedVideoLoaded(RewardedVideoType type) = 0;
    /// `onReward` hears whether the reward was earned. It is not called when no video could be shown.
    virtual void ShowRewardVideo(RewardedVideoType type, std::function<void(bool)> onReward) = 0;
};

/// False while no source is plugged in.
bool IsRewardedVideoReady(RewardedVideoType type);

}  // namespace lantern
