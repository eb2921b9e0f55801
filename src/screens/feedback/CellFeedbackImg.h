#pragma once

#include <string>

#include "engine/controls/Button.h"
#include "engine/render/Image.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// One place in a feedback's row of pictures: the button that adds one, or a preview with its delete button.
class CellFeedbackImg : public ViewController {
public:
    Part<Button> BtnAddImg{this, "BtnAddImg"};
    Part<SceneObject> ImgAddImgIcon{this, "ImgAddImgIcon"};
    Part<Image> ImgPreview{this, "ImgPreview"};
    Part<Button> BtnDelete{this, "BtnDelete"};

    bool IsPreview() const { return _isPreview; }
    const std::string& ImgPath() const { return _imgPath; }
    void SetImgData(std::string path) { _imgPath = std::move(path); }

    void SetPreviewState(bool on);
    /// The cell keeps the picture, and releases it when it goes.
    void SetPreviewImgBySprite(const SpriteRef& picture);
    /// The preview shows as much of any picture as the cell's rectangle holds.
    void SetPreviewImgByTexture(Picture texture);
    void DeletePreview() { SetPreviewState(false); }

protected:
    void Awake() override { SetPreviewState(false); }

private:
    bool _isPreview = false;
    std::string _imgPath;
};

}  // namespace lantern
