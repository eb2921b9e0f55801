#pragma once

// JSON as text, for what comes from outside the game or leaves it.

#include <string>
#include <string_view>

#include "core/util/JsonFwd.h"

namespace lantern {

/// Compact JSON text. Bytes that are not UTF-8, which a player's or a server's text may hold, are replaced.
std::string WriteJson(const OrderedJson& value);

/// Throws `std::invalid_argument` for anything but one object of a sane depth. The message quotes none of the text,
/// which may hold a token or a key.
OrderedJson ReadJsonObject(std::string_view text);

}  // namespace lantern
