#pragma once

#include <string>
#include <string_view>

#include "core/status/StatusKeys.h"
#include "core/status/StatusTypes.h"

namespace lantern {

class StatusStore;

/// The first-run default of each key: `StatusConfig::Hint()` is 3.
struct StatusConfig {
#define LANTERN_DECLARE_DEFAULT(Type, Name, initial) static Type Name();
    LANTERN_STATUS_KEYS(LANTERN_DECLARE_DEFAULT)
#undef LANTERN_DECLARE_DEFAULT
};

/// The only way to the player's saved state. Main thread only.
///
/// Each key of `StatusKeys.h` has a pair like `Coin()` and `SetCoin(10)` (`robotScore()`, `SetrobotScore(...)`). A read
/// comes from memory and is the caller's own copy. An assignment rewrites the whole file, so none belongs in per-frame
/// code.
struct StatusUtil {
#define LANTERN_DECLARE_ACCESSORS(Type, Name, initial) \
    static Type Name();                                \
    static void Set##Name(const Type& value);
    LANTERN_STATUS_KEYS(LANTERN_DECLARE_ACCESSORS)
#undef LANTERN_DECLARE_ACCESSORS

    /// For keys that are formed at run time. `T` is one of the types of `StatusTypes.h`.
    template <class T>
    static T Load(std::string_view key, const T& defaultValue);
    template <class T>
    static void Save(std::string_view key, const T& value);
    /// A listed key takes its default instead, since every file the game writes holds it.
    static void Delete(std::string_view key);

    /// One JSON object of every key with its value, the account token included: not for logs.
    static std::string ToJson();
    /// Assigns a listed key from its form in the file. Throws `std::invalid_argument` for another key or a wrong type.
    static void SetFromJson(std::string_view key, std::string_view json);

    /// Call before deleting the player's data: from here on nothing reaches the disk, so nothing can bring them back.
    static void StopSaving();

    /// The run's store, which reads the file when it is first asked for.
    static StatusStore& Cache();
};

}  // namespace lantern
