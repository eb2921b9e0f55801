#pragma once

#include <string>
#include <string_view>

namespace lantern {

enum class AdFormat { Banner, MRec, Interstitial, OpenAd, RewardedVideo };

/// Names an ad format by its identity. Each format has one instance, such as `AdType::Banner::Default`.
class AdType {
    template <AdFormat Kind>
    struct Of;

public:
    using Banner = Of<AdFormat::Banner>;
    using MRec = Of<AdFormat::MRec>;
    using Interstitial = Of<AdFormat::Interstitial>;
    using OpenAd = Of<AdFormat::OpenAd>;
    using RewardedVideo = Of<AdFormat::RewardedVideo>;

    constexpr AdType(AdFormat format, std::string_view value) : _format(format), _value(value) {}
    AdType(const AdType&) = delete;
    AdType& operator=(const AdType&) = delete;

    AdFormat Format() const { return _format; }
    /// Such as "RewardedVideo_Default".
    std::string ToString() const;

private:
    AdFormat _format;
    std::string_view _value;
};

template <AdFormat Kind>
struct AdType::Of {
    static constexpr AdType Default{Kind, "Default"};
};

}  // namespace lantern
