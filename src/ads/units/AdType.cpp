/*
 * Joins a format's name and value with an underscore; the name table must follow the order of
 * `AdFormat`.
 */
#include "ads/units/AdType.h"

#include <array>

#include <fmt/core.h>

namespace lantern {

std::string AdType::ToString() const {
    constexpr std::array kFormatNames{"Banner", "MRec", "Interstitial", "OpenAd", "RewardedVideo"};
    return fmt::format("{}_{}", kFormatNames.at(static_cast<size_t>(_format)), _value);
}

}  // namespace lantern
