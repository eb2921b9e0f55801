/*
 * Besides the aliases, a macro list lets other files instantiate their templates for the same set
 * of types.
 */
#pragma once

// The types that a status value can have.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/host/DateTime.h"

namespace lantern {

using IntList = std::vector<int>;
using IntSet = std::set<int>;
// With one parameter, a map type has no comma that would split it into two macro arguments.
template <class Value>
using IntMap = std::map<int, Value>;

}  // namespace lantern

// Encode and Decode are instantiated from this list alone, so a key of another type would not
// link.
#define LANTERN_STATUS_TYPES(TYPE) \
    TYPE(bool)                     \
    TYPE(int)                      \
    TYPE(std::uint32_t)            \
    TYPE(float)                    \
    TYPE(std::string)              \
    TYPE(DateTime)                 \
    TYPE(IntList)                  \
    TYPE(IntSet)                   \
    TYPE(IntMap<int>)              \
    TYPE(IntMap<std::string>)      \
    TYPE(IntMap<DateTime>)         \
    TYPE(IntMap<IntList>)
