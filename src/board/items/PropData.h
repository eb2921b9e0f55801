/*
 * Pairs a kind of reward with a count, compared and copied by value.
 */
#pragma once

#include "core/config/GEnum.h"

namespace lantern {

/// One line of a reward.
struct PropData {
    static const PropData DefaultPropData;

    GEnum::Prop Type = GEnum::Prop::None;
    int Count = 1;

    PropData Clone() const { return *this; }
    bool operator==(const PropData&) const = default;
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr PropData PropData::DefaultPropData{GEnum::Prop::Coin, 10};

}  // namespace lantern
