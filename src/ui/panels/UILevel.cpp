/*
 * Turns a layer into its name, spelled exactly like the enumerator.
 */
#include "ui/panels/UILevel.h"

namespace lantern {

std::string_view UILevelName(UILevel level) {
    switch (level) {
        case UILevel::AlwayBottom: return "AlwayBottom";
        case UILevel::Bg: return "Bg";
        case UILevel::AnimationUnderPage: return "AnimationUnderPage";
        case UILevel::Panel: return "Panel";
        case UILevel::NavigationBar: return "NavigationBar";
        case UILevel::PopUI: return "PopUI";
        case UILevel::PopNavigationBar: return "PopNavigationBar";
        case UILevel::Guide: return "Guide";
        case UILevel::Toast: return "Toast";
        case UILevel::LocalBanner: return "LocalBanner";
        case UILevel::PointHolder: return "PointHolder";
        case UILevel::LocalAd: return "LocalAd";
        case UILevel::Forward: return "Forward";
        case UILevel::AlwayTop: return "AlwayTop";
        case UILevel::CanvasPanel: return "CanvasPanel";
    }
    // Reached by values that are no enumerator, such as the `kAboveEveryLayer` that `UIManager`
    // casts from a number; they get an empty name. There is no `default`, so compilers can warn
    // when a new layer lacks its case.
    return {};
}

}  // namespace lantern
