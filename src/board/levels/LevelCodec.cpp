/*
 * Turns the bytes of a level file into a message and refuses any that breaks a rule of the board.
 * Each check goes through Require, which throws MalformedLevel with the reason, so ParseLevel
 * returns just those levels that passed them all. Positions are read by the same getters that
 * LevelData::Load uses afterwards, so a tile that passed here converts there as well. The setters
 * write without checking.
 */
#include "board/levels/LevelCodec.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "board/rules/BoardFit.h"
#include "board/rules/TileValues.h"

namespace lantern {
namespace {

using Floats = google::protobuf::RepeatedField<float>;

/// Far beyond any board that fits a screen, and small enough for all arithmetic on positions to stay exact.
constexpr float kLargestCoordinate = 10'000;

void Require(bool condition, const char* fault) {
    if (!condition) throw MalformedLevel(fault);
}

glm::vec3 ReadTriple(const Floats& values) {
    // Comes before the range check, which would otherwise read past the end of a short list.
    Require(values.size() >= 3, "a position or size has fewer than three values");
    // False for a NaN too.
    const auto inRange = [](float value) { return std::abs(value) <= kLargestCoordinate; };
    Require(std::all_of(values.begin(), values.begin() + 3, inRange), "a position or size is out of range");
    return {values[0], values[1], values[2]};
}

void WriteTriple(Floats& values, glm::vec3 triple) {
    // Add appends, so without clearing, a message that already held a triple would end up with six
    // values.
    values.Clear();
    for (const float value : {triple.x, triple.y, triple.z}) values.Add(value);
}

// Takes 2.0 as 2 and refuses 2.5 and -1. The cast cannot overflow, since ReadTriple has already
// bounded the value.
int ToCoordinate(float value) {
    Require(value >= 0 && value == std::floor(value), "a position is not whole and non-negative");
    return static_cast<int>(value);
}

/// Their places, which are distinct.
std::vector<TilePos> CheckTilesAreDistinct(const LevelDataConfig& level) {
    std::set<TilePos> positions;
    std::set<int> indexes;
    for (const LTCConfig& tile : level.tiledatas()) {
        // The insert reports false for a place that is already in the set, so one pass both
        // collects and checks.
        Require(positions.insert(GetPValue(tile)).second, "two tiles share a position");
        Require(indexes.insert(tile.i()).second, "two tiles share an index");
    }
    // These come in the set's sorted order, not in the order of the file.
    return {positions.begin(), positions.end()};
}

void CheckValues(const LevelDataConfig& level) {
    // Holds the number of tiles for each distinct value, so its size is the number of groups and
    // fixed faces. Two of these and the magic face make three entries, of which two count against
    // kFaceCount.
    std::map<int, int> counts;
    for (const LTCConfig& tile : level.tiledatas()) ++counts[tile.v()];
    Require(!counts.empty(), "there are no tiles");
    for (const auto [value, count] : counts) {
        Require(IsOrdinaryFace(value) || value == kMagicFace || IsValueGroup(value), "a value has no picture");
        // Tiles leave in pairs: four of a value pass, three are refused.
        Require(count % 2 == 0, "a tile has no partner");
    }
    // Fixed faces and groups each use up one ordinary face.
    Require(counts.size() - counts.count(kMagicFace) <= kFaceCount, "there are more groups than faces");
}

}  // namespace

LevelDataConfig ParseLevel(std::string_view bytes) {
    LevelDataConfig level;
    // The parser takes its length as an int, so the size is tested first, and a size that does not
    // fit never reaches the cast.
    Require(std::in_range<int>(bytes.size()) && level.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())),
            "it is not a level message");
    // Called for its check alone: it throws when the extent is short or out of range.
    GetMaxSizeValue(level);
    const std::vector<TilePos> positions = CheckTilesAreDistinct(level);
    CheckValues(level);
    // Otherwise a player would be stuck on a level whose tiles cannot be seen or touched.
    Require(FitsTheBoardArea(positions), "the board does not fit the screen");
    return level;
}

glm::vec3 GetMaxSizeValue(const LevelDataConfig& level) {
    return ReadTriple(level.maxsize());
}

void SetMaxSizeValue(LevelDataConfig& level, glm::vec3 size) {
    WriteTriple(*level.mutable_maxsize(), size);
}

TilePos GetPValue(const LTCConfig& tile) {
    const glm::vec3 pos = ReadTriple(tile.p());
    return {ToCoordinate(pos.x), ToCoordinate(pos.y), ToCoordinate(pos.z)};
}

void SetPValue(LTCConfig& tile, TilePos pos) {
    WriteTriple(*tile.mutable_p(), {pos.x, pos.y, pos.z});
}

}  // namespace lantern
