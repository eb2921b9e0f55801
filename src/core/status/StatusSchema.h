#pragma once

#include <cstdint>
#include <string_view>

#include "core/status/StatusCodec.h"

namespace lantern {

class StatusStore;

/// What a status file holds when the game wrote it (docs/status-file.md): each listed key with a value of its type,
/// every one of them from format 2 on, and numbers within their ranges.
struct StatusSchema {
    /// The member that names the file's format. A file without it comes from a version that wrote a key only once it
    /// had been used, so it need not hold them all.
    static constexpr const char* kFormatKey = "StatusFormat";
    /// Every listed key is in the file.
    static constexpr int kFormat = 2;

    /// The number brought into the key's range.
    static int Bounded(std::string_view key, int number);
    static std::uint32_t Bounded(std::string_view key, std::uint32_t number);
    /// Only numbers have ranges. The value comes back as a value of its own, which outlives a temporary argument.
    template <class T>
    static T Bounded(std::string_view /*key*/, T value) {
        return value;
    }

    /// Drops each damaged member and brings stored numbers into their ranges. False if a member was damaged or a key
    /// that the format promises is missing: then the file did not come whole from the game.
    static bool Clean(StatusCodec::Members& members);
    /// Gives each listed key that is absent its default, and the file its format, so that the next write holds them.
    static void Complete(StatusStore& store);
};

}  // namespace lantern
