#pragma once

// The kinds of body that a request can carry.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/util/JsonFwd.h"

namespace lantern {

/// Names with their values, in order: headers, or the fields of a form.
using NameValues = std::vector<std::pair<std::string, std::string>>;

/// application/x-www-form-urlencoded
struct FormBody {
    NameValues fields;
};

/// multipart/form-data
struct MultipartBody {
    struct Part {
        std::string name;
        std::string bytes;
        /// With one, the part is a file.
        std::optional<std::string> fileName;
    };
    std::vector<Part> parts;
};

/// A JSON value. Only an object is sent; any other is refused.
struct JsonBody {
    explicit JsonBody(const OrderedJson& value);

    std::string text;
    /// "object", "array" and so on.
    std::string typeName;
};

/// A plain text is sent as the JSON that it holds.
using HttpBody = std::variant<std::monostate, std::string, JsonBody, FormBody, MultipartBody>;

}  // namespace lantern
