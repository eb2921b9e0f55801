#pragma once

#include "engine/motion/Tween.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A veil with a spinner and a caption. It swallows touches.
class ImgLoading : public ViewController {
public:
    Part<ImgBase> ImgIcon{this, "ImgIcon"};
    Part<TextBase> TextTitle{this, "TextTitle"};

    /// From the start of a turn.
    void Spin();

protected:
    void OnDisable() override { _rotation.Rewind(); }

private:
    Tween _rotation;
};

}  // namespace lantern
