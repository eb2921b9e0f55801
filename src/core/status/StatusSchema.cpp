#include "core/status/StatusSchema.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/status/StatusStore.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

struct Range {
    std::int64_t lowest;
    std::int64_t highest;
};

/// Far below the 32-bit limit, so that counting on from any stored number cannot overflow.
constexpr std::int64_t kMost = 1'000'000'000;

/// Counts, indexes and ids start at 0 unless they are named here; indexes into the game's own tables end with them.
Range RangeOf(std::string_view key) {
    struct Named {
        std::string_view key;
        Range range;
    };
    static constexpr Named kNamed[] = {
        // -1 stands for none, or for following the device.
        {"CurrentLanguage", {-1, kMost}},
        {"CurrentRandomGameBgThemeGroupIndex", {-1, kMost}},
        {"curTaskNum", {-1, kMost}},
        {"HustleFlagId", {-1, kMost}},
        {"TrophyIndex", {1, kMost}},
        // The coin counter is made for billions; what adds to it stops at the limit.
        {"Coin", {0, std::numeric_limits<int>::max()}},
        // One past the last tutorial is where the player has finished them.
        {"CurrentTutorialLevelIndex", {0, GameConfig::MaxTutorialLevelIndex + 1}},
        {"CurrentUseTileValueThemeIndex", {0, GameConfig::TileFrontThemeCount - 1}},
        {"CurrentTileBGThemeIndex", {0, GameConfig::TileCardThemeSkinCount - 1}},
        {"CurrentGameBgThemeIndex", {0, GameConfig::BgThemeCount - 1}},
        // The server's numbering: compared, never counted on.
        {"DataVersion", {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}},
    };
    const auto* found = std::ranges::find(kNamed, key, &Named::key);
    return found == std::end(kNamed) ? Range{0, kMost} : found->range;
}

template <class T>
bool Bound(std::string_view /*key*/, T& /*value*/) {
    return false;
}

/// Tells whether the number had to move.
template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
bool Bound(std::string_view key, T& number) {
    const Range range = RangeOf(key);
    const auto bounded = static_cast<T>(std::clamp<std::int64_t>(number, range.lowest, range.highest));
    return std::exchange(number, bounded) != bounded;
}

/// False if the member is damaged, or missing where the format promises it.
template <class T>
bool CleanMember(StatusCodec::Members& members, const std::string& key, bool isPromised) {
    const auto found = members.find(key);
    if (found == members.end()) return !isPromised;
    std::optional<T> value = StatusCodec::Decode<T>(found->second);
    if (!value) {
        members.erase(found);
        return false;
    }
    if (Bound(key, *value)) found->second = StatusCodec::Encode(*value);
    return true;
}

/// The file's format: 1 for a file from before the formats, nothing if the member that names it is damaged.
std::optional<int> FormatOf(StatusCodec::Members& members) {
    const auto found = members.find(StatusSchema::kFormatKey);
    if (found == members.end()) return 1;
    const std::optional<int> format = StatusCodec::Decode<int>(found->second);
    if (format >= StatusSchema::kFormat) return format;
    members.erase(found);
    return std::nullopt;
}

}  // namespace

int StatusSchema::Bounded(std::string_view key, int number) {
    Bound(key, number);
    return number;
}

std::uint32_t StatusSchema::Bounded(std::string_view key, std::uint32_t number) {
    Bound(key, number);
    return number;
}

bool StatusSchema::Clean(StatusCodec::Members& members) {
    const std::optional<int> format = FormatOf(members);
    // A file of a later format holds at least what this one promises: keys are never taken away.
    const bool isPromised = format >= kFormat;
    bool isWhole = format.has_value();
#define LANTERN_CLEAN_KEY(Type, Name, initial) isWhole = CleanMember<Type>(members, #Name, isPromised) && isWhole;
    LANTERN_STATUS_KEYS(LANTERN_CLEAN_KEY)
#undef LANTERN_CLEAN_KEY
    return isWhole;
}

void StatusSchema::Complete(StatusStore& store) {
#define LANTERN_ENTER_KEY(Type, Name, initial) store.Load<Type>(#Name, StatusConfig::Name());
    LANTERN_STATUS_KEYS(LANTERN_ENTER_KEY)
#undef LANTERN_ENTER_KEY
    store.Load(kFormatKey, kFormat);
}

}  // namespace lantern
