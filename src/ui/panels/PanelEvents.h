#pragma once

// The bus messages by which the counters above the panels follow the focus.

#include "engine/host/Signal.h"
#include "ui/panels/UILevel.h"

namespace lantern {

/// Asks for the coin button to be shown or hidden, on a layer. A panel sends it whenever it takes focus.
struct GEvent_BtnCoin_Change {
    bool Show = false;
    bool Animation = false;
    lantern::UILevel UILevel = lantern::UILevel::NavigationBar;
};

/// The same request for the magic-tile counter.
struct GEvent_ComMagic_Change {
    bool Show = false;
    bool Animation = false;
    lantern::UILevel UILevel = lantern::UILevel::NavigationBar;
    Action OnComplete;
};

}  // namespace lantern
