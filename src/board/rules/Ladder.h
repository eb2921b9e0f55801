#pragma once

// The endless classic ladder: nine easy levels, then three normal ones and a hard one in turn.

#include <compare>

namespace lantern {

enum class LevelTier { Easy, Normal, Hard };

inline constexpr int kEasyLevelFileCount = 9;
inline constexpr int kNormalLevelFileCount = 747;
inline constexpr int kHardLevelFileCount = 505;

/// One of the files that the ladder is made of.
struct LadderFile {
    LevelTier tier = LevelTier::Easy;
    int number = 0;

    auto operator<=>(const LadderFile&) const = default;
};

/// The file played at a level index. When a tier's files run out they come round again, each once per pass, in an
/// order that differs from pass to pass and is the same for every player.
LadderFile LadderFileAt(int levelIndex);

}  // namespace lantern
