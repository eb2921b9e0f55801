#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopFirebaseData : UIPanelData {};

/// Shows testers the remote values in force, and whether they have been fetched.
class PanelPopFirebase : public PopupPanel<PanelPopFirebase, PanelPopFirebaseData> {
public:
    Part<TextBase> TextFetchContent{this, "TextFetchContent"};
    Part<TextBase> TextContent{this, "TextContent"};

protected:
    void OnOpen() override;

private:
    void Refresh();
};

}  // namespace lantern
