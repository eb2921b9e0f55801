#pragma once

// What a tile's value can mean: a face, the magic face, or a group that is given a face at the deal.

namespace lantern {

/// The ordinary faces are numbered from 1 to this.
inline constexpr int kFaceCount = 46;
inline constexpr int kMagicFace = 901;
inline constexpr int kFirstValueGroup = 1000;

constexpr bool IsOrdinaryFace(int value) {
    return value >= 1 && value <= kFaceCount;
}

constexpr bool IsValueGroup(int value) {
    return value >= kFirstValueGroup;
}

}  // namespace lantern
