/*
 * Keeps a growing message scrolled to its end by copying each change of the field into the mirror
 * text.
 */
#include "screens/feedback/MessageBox.h"

#include "engine/scene/LayoutPass.h"

namespace lantern {

LANTERN_COMPONENT(MessageBox);

void MessageBox::Awake() {
    Viewport->OnClick.Add(this, [this] { InputContent->Activate(); });
    InputContent->OnValueChanged.Add(this, [this](const std::string& text) { Follow(text); });
}

void MessageBox::Follow(const std::string& text) {
    TextContentBg->LocalizationText(text);
    // The range is read only after this rebuild, because the new text may have changed the
    // content's height.
    LayoutPass::RebuildNow(*ScrollInputContent->Content);
    ScrollInputContent->JumpTo(ScrollInputContent->Range());
}

}  // namespace lantern
