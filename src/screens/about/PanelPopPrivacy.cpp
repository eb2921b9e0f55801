#include "screens/about/PanelPopPrivacy.h"

#include "core/config/GameConfig.h"
#include "core/util/Util.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopPrivacy);

void PanelPopPrivacy::OnOpen() {
    Wire(BtnAccept, [this] { CloseSelf(); });
    Wire(BtnTerm, [] { Util::OpenURL(GameConfig::URL_Terms()); });
    Wire(BtnPrivacy, [] { Util::OpenURL(GameConfig::URL_Privacy()); });
    // The text takes its height in this frame's layout pass; only then can it be put at its top.
    OnNextFrame(this, [this] { TextContent->Object().SetAnchoredPosition({0, 0}); });
}

}  // namespace lantern
