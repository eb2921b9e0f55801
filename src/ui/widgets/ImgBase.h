#pragma once

#include "engine/render/Image.h"
#include "ui/style/Shorthand.h"
#include "ui/style/UIConfig.h"

namespace lantern {

/// The image widget of the layouts, which can be coloured by style name: `colorType="TextPrimary"`.
class ImgBase : public Image {
public:
    /// `None` changes nothing.
    void RefreshColor(ColorType type);

    void Describe(Fields& fields) override;

private:
    Shorthand<ColorType> _colorType{[this](ColorType type) { RefreshColor(type); }};
};

}  // namespace lantern
