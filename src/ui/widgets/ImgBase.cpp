/*
 * Tints an image by style colour, either from code or as a layout's colorType attribute is read.
 */
#include "ui/widgets/ImgBase.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(ImgBase);

void ImgBase::RefreshColor(ColorType type) {
    if (const auto color = UIConfig::ColorOf(type)) SetColor(*color);
}

void ImgBase::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("colorType", _colorType);
}

}  // namespace lantern
