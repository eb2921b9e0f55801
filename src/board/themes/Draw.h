#pragma once

// Drawing lots among numbered skins.

#include <set>
#include <vector>

#include "engine/host/Random.h"

namespace lantern {

/// One of the candidates, each as likely as the others. There must be one.
template <class T>
T DrawOne(const std::vector<T>& candidates) {
    return candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
}

/// The indexes below `count` that are not in `taken`, in rising order.
inline std::vector<int> IndexesOutside(const std::set<int>& taken, int count) {
    std::vector<int> indexes;
    for (int index = 0; index < count; ++index) {
        if (!taken.contains(index)) indexes.push_back(index);
    }
    return indexes;
}

}  // namespace lantern
