#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The head of a full-screen panel: its title and the way back.
struct ImgHeader : ViewController {
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<Button> BtnBack{this, "BtnBack"};
};

}  // namespace lantern
