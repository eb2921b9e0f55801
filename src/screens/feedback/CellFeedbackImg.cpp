/*
 * Switches one picture cell between its add state and its preview state. Both preview setters end
 * in SetPreviewState, so the flag, the buttons and the picture change together.
 */
#include "screens/feedback/CellFeedbackImg.h"

#include "engine/resources/Picture.h"

namespace lantern {

LANTERN_COMPONENT(CellFeedbackImg);

void CellFeedbackImg::SetPreviewState(bool on) {
    _isPreview = on;
    BtnAddImg->interactable = !on;
    BtnDelete->Object().SetActive(on);
    ImgPreview->Object().SetActive(on);
    ImgAddImgIcon->SetActive(!on);
}

void CellFeedbackImg::SetPreviewImgBySprite(const SpriteRef& picture) {
    ImgPreview->SetSprite(picture);
    SetPreviewState(true);
}

void CellFeedbackImg::SetPreviewImgByTexture(Picture texture) {
    SetPreviewImgBySprite(Sprite::FromPicture(std::move(texture)));
}

}  // namespace lantern
