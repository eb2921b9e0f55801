#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace lantern {

/// A status value with every whole number in it, in maps and lists too, at one extreme: what a hostile disk or a bad
/// version could leave in each kind of stored index, count and id at once.
inline nlohmann::json WithEveryNumberAt(const nlohmann::json& value, std::int64_t extreme) {
    if (value.is_number_integer()) return extreme;
    nlohmann::json result = value;
    if (value.is_structured()) {
        for (nlohmann::json& member : result) member = WithEveryNumberAt(member, extreme);
    }
    return result;
}

}  // namespace lantern
