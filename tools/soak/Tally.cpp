/*
 * Writes the tally as sorted text, such as "runs: launches=2 pairs=40"; an empty tally gives an
 * empty string.
 */
#include "soak/Tally.h"

#include <fmt/core.h>

namespace lantern {

std::string Tally::Describe() const {
    std::string text;
    for (const auto& [group, counts] : _groups) {
        text += group + ":";
        for (const auto& [name, count] : counts) text += fmt::format(" {}={}", name, count);
        text += '\n';
    }
    return text;
}

}  // namespace lantern
