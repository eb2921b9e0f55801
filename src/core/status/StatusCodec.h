#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/status/StatusTypes.h"

namespace lantern {

/// The JSON form of status values (docs/status-file.md). `T` is one of the types of `StatusTypes.h`.
struct StatusCodec {
    /// Each key of a file with the JSON text of its value.
    using Members = std::map<std::string, std::string>;

    template <class T>
    static std::string Encode(const T& value);
    /// Nothing unless the whole text is a `T`.
    template <class T>
    static std::optional<T> Decode(std::string_view json);
    /// Nothing unless the whole text is one JSON object.
    static std::optional<Members> SplitObject(std::string_view json);
};

}  // namespace lantern
