#pragma once

#include "engine/controls/ScrollView.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopFirebaseData : UIPanelData {};

/// Shows testers the remote values in force, and whether they have been fetched.
class PanelPopFirebase : public PopupPanel<PanelPopFirebase, PanelPopFirebaseData> {
public:
    Part<TextBase> TextFetchContent{this, "TextFetchContent"};
    Part<ScrollView> ScrollContent{this, "ScrollContent"};
    Part<TextBase> TextContent{this, "TextContent"};

protected:
    void OnOpen() override;

private:
    void Refresh();
    /// Where one key's line may lie: across the list, and no higher than the list shows at once.
    Rect LineBox();
};

}  // namespace lantern
