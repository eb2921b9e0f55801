#pragma once

// How a panel is asked for, and what it remembers of that request.

#include <string>
#include <string_view>
#include <typeinfo>

#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanelData.h"

namespace lantern {

/// A request to find or create a panel. It lives on the caller's stack, so navigation allocates none.
struct PanelSearchKeys {
    /// When set, only a panel of exactly this class matches.
    const std::type_info* PanelType = nullptr;
    std::string_view AssetBundleName;
    /// When not empty, only a panel of this name matches.
    std::string_view GameObjName;
    UILevel Level = UILevel::Panel;
    OpenData UIData;
};

struct PanelInfo {
    OpenData UIData;
    UILevel Level = UILevel::Panel;
    std::string AssetBundleName;
    /// The panel's class name, by which it is popped and deleted.
    std::string GameObjName;
    const std::type_info* PanelType = nullptr;
};

}  // namespace lantern
