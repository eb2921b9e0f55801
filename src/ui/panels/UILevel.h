#pragma once

#include <string_view>

namespace lantern {

/// The layers that panels and widgets are sorted into, from back to front.
enum class UILevel {
    AlwayBottom = -3,
    Bg = -2,
    AnimationUnderPage = -1,
    /// Full screens.
    Panel = 0,
    /// The counters, while a screen has focus.
    NavigationBar = 1,
    PopUI = 2,
    /// The counters, while a pop-up has focus.
    PopNavigationBar = 3,
    Guide = 4,
    Toast = 5,
    LocalBanner = 6,
    PointHolder = 7,
    LocalAd = 8,
    Forward = 9,
    AlwayTop = 10,
    CanvasPanel = 100,
};

/// The sorting order at which a layer starts.
constexpr int SortingBase(UILevel level) {
    return static_cast<int>(level) * 1000;
}

std::string_view UILevelName(UILevel level);

}  // namespace lantern
