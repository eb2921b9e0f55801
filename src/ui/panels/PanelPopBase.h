#pragma once

#include "ui/buttons/BtnBehaviour.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The frame of a pop-up: its title plate and its close button, which each pop-up wires itself.
class PanelPopBase : public Component {
public:
    Part<SceneObject> RTTitleBg{this, "RTTitleBg"};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<BtnBehaviour> BtnClose{this, "BtnClose"};
};

}  // namespace lantern
