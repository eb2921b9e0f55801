#pragma once

#include <string>
#include <vector>

namespace lantern {

/// The catalogue of everything the game may load by name. Callers write the names as literals; the catalogue is what
/// the built content is checked against. All names are lower case, and loading ignores case.
struct ResourceNames {
    /// Layouts, sounds and fonts are asked for by asset name alone; the others by bundle and asset name.
    enum class Kind { Sprite, Layout, Sound, Font, Material, Shader, Level };

    struct Bundle {
        Kind AssetKind;
        std::string BundleName;
        std::vector<std::string> Assets;
    };

    static std::vector<Bundle> Bundles();
};

}  // namespace lantern
