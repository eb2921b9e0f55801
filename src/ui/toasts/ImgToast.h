#pragma once

#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A message on a plate that grows to hold it. It lets touches through.
class ImgToast : public ViewController {
public:
    Part<ImgBase> ImgToastBg{this, "ImgToastBg"};
    Part<TextBase> TextContent{this, "TextContent"};

    /// Shows it in full, whatever it was doing, and lets it fade.
    void Flash();
};

}  // namespace lantern
