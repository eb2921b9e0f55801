#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/status/StatusCodec.h"
#include "core/status/StatusKeys.h"

namespace lantern {
namespace detail {

inline nlohmann::json AllNumbersAt(const nlohmann::json& value, std::int64_t extreme) {
    if (value.is_number_integer()) return extreme;
    nlohmann::json result = value;
    if (value.is_structured()) {
        for (nlohmann::json& member : result) member = AllNumbersAt(member, extreme);
    }
    return result;
}

template <class T>
void PutAtExtreme(nlohmann::json& file, const char* key, std::int64_t extreme) {
    const auto found = file.find(key);
    if (found == file.end()) return;
    nlohmann::json moved = AllNumbersAt(*found, extreme);
    if (StatusCodec::Decode<T>(moved.dump())) *found = std::move(moved);
}

}  // namespace detail

/// A status file that the game wrote, with every whole number in it, in maps and lists too, at one extreme wherever
/// the key's type can hold it: what a hostile disk or a bad version could leave in each kind of stored index, count and
/// id at once. The file stays whole, so that each number is read and brought into its range; a number that its type
/// cannot hold, such as 4294967295 for an int, would make it a damaged file, which is another case. The members that
/// are no listed keys, the format among them, stay as they were.
inline nlohmann::json WithEveryNumberAt(const nlohmann::json& saved, std::int64_t extreme) {
    nlohmann::json file = saved;
#define LANTERN_PUT_AT_EXTREME(Type, Name, initial) detail::PutAtExtreme<Type>(file, #Name, extreme);
    LANTERN_STATUS_KEYS(LANTERN_PUT_AT_EXTREME)
#undef LANTERN_PUT_AT_EXTREME
    return file;
}

}  // namespace lantern
