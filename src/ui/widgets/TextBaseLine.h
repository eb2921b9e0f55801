#pragma once

#include "engine/scene/Part.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// An underlined text, as a text button has it. The line follows the words' width and colour.
class TextBaseLine : public TextBase {
public:
    Part<ImgBase> ImgLine{this, "ImgLine"};

    void RefreshColor(ColorType type) override;
    /// A widget wider than `maxWidth` is scaled down shortly afterwards, when its group has sized it.
    void RefreshLocalizationText() override;
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    float _maxWidth = 0;
};

}  // namespace lantern
