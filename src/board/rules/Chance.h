#pragma once

#include <functional>
#include <iterator>
#include <utility>

namespace lantern {

/// The rules' only source of luck, supplied by the caller: answers a uniform integer in [0, count), for count > 0.
using Chance = std::function<int(int count)>;

/// Fisher-Yates from the end. Unlike std::shuffle it gives the same order with every standard library.
template <class List>
void ShuffleInPlace(List& list, const Chance& chance) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[count - 1], list[chance(count)]);
    }
}

}  // namespace lantern
