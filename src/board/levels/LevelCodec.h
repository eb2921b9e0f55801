#pragma once

// Reads and checks the message inside a level file. It needs only the rules and the schema, so the level maker holds
// its own output to the same checks as the game holds a download.

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <LevelDataConfig.pb.h>
#include <glm/vec3.hpp>

#include "board/rules/TilePos.h"

namespace lantern {

using mahjong::pb::LevelDataConfig;
using mahjong::pb::LTCConfig;

/// The largest levels unpack to 4 KiB. The limit keeps a hostile download from filling the memory or the board, and it
/// bounds the packed file too, which is smaller than what it unpacks to.
inline constexpr std::size_t kLargestLevelBytes = 256 * 1024;

/// Says what makes a level unplayable.
class MalformedLevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses a decompressed level file. What it returns can be dealt; anything else throws MalformedLevel.
LevelDataConfig ParseLevel(std::string_view bytes);

/// Throws MalformedLevel unless there are three finite values; further ones are ignored.
glm::vec3 GetMaxSizeValue(const LevelDataConfig& level);
void SetMaxSizeValue(LevelDataConfig& level, glm::vec3 size);

/// Throws MalformedLevel unless there are three whole, non-negative values; further ones are ignored.
TilePos GetPValue(const LTCConfig& tile);
void SetPValue(LTCConfig& tile, TilePos pos);

}  // namespace lantern
