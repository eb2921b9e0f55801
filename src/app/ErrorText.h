#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Why the game stops is written to follow "lantern-tiles: " on standard error, so it starts in lower case and ends
/// without a stop. The error box has no such prefix and shows it as a sentence of its own.
std::string SentenceOf(std::string_view message);

}  // namespace lantern
