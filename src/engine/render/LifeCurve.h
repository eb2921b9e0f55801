#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/resources/Names.h"
#include "engine/resources/Values.h"

namespace lantern {

/// A factor that changes over a particle's life, from 0 at its birth to 1 at its end, in straight lines between keys.
template <class T>
struct LifeCurve {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys;

    /// `neutral` is the value of a curve without keys.
    T At(float time, T neutral) const {
        if (keys.empty()) return neutral;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
    }
};

/// Words "time:value" in rising order. A value alone takes the time that even spacing gives it: "0 0.2:1 0".
template <class T>
bool ParseValue(std::string_view text, LifeCurve<T>& curve) {
    const auto words = SplitWords(text);
    curve.keys.clear();
    for (std::string_view word : words) {
        float time = static_cast<float>(curve.keys.size()) / std::max(static_cast<float>(words.size()) - 1, 1.0f);
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            if (!ParseValue(word.substr(0, colon), time)) return false;
            word.remove_prefix(colon + 1);
        }
        if (!ParseValue(word, curve.keys.emplace_back(time, T{}).value)) return false;
    }
    return std::ranges::is_sorted(curve.keys, {}, &LifeCurve<T>::Key::time);
}

}  // namespace lantern
