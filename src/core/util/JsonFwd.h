#pragma once

// The game's JSON type, declared for headers that only pass it along. Source files that work with it include
// "core/util/Json.h".

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace lantern {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedMap;

/// An object keeps its members in the order they were read or set, which is the order in which they are written.
using OrderedJson = nlohmann::basic_json<OrderedMap>;

}  // namespace lantern
