#pragma once

#include "engine/render/Image.h"
#include "engine/scene/LayoutElement.h"
#include "engine/scene/Part.h"

namespace lantern {

/// The frame that every panel stands in: a backdrop, and a board for the content that keeps clear of the display's
/// cut-out and of the banner ad. It sizes itself when it wakes, so a panel can measure the board in `OnOpen`.
class PanelBase : public Component {
public:
    /// The backdrop, which swallows the touches that miss the content.
    Part<Image> ImgBaseBg{this, "ImgBaseBg"};
    Part<Image> ImgBgMask{this, "ImgBgMask"};
    /// What the entry and exit animations move.
    Part<Image> ImgBaseUI{this, "ImgBaseUI"};
    Part<SceneObject> RTBaseTopSafeArea{this, "RTBaseTopSafeArea"};
    Part<SceneObject> RTBaseBoard{this, "RTBaseBoard"};
    Part<SceneObject> RTBaseBannerBg{this, "RTBaseBannerBg"};
    Part<SceneObject> RTBaseBottomSafeArea{this, "RTBaseBottomSafeArea"};
    /// A sketch to lay a screen out against; never shown in the game.
    OptionalPart<Image> ImgBaseDesign{this, "ImgBaseDesign"};
    bool HaveBannerPlaceHolder = false;
    /// Content that needs this much height is laid out at it and drawn smaller where the edges leave less; 0 never.
    float LeastBoardHeight = 0;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    static void ScalePlaceholder(LayoutElement& placeholder);
    void FitBoard(const LayoutElement& placeholder);
    void ShrinkBoard(float top, float bottom);
};

}  // namespace lantern
