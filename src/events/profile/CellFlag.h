#pragma once

#include "engine/controls/Button.h"
#include "engine/render/Image.h"
#include "engine/scene/Part.h"
#include "ui/panels/ViewController.h"

namespace lantern {

struct FlagData {
    SpriteRef SpriteFlag;
};

/// One flag of the flag picker, lent by a pool.
class CellFlag : public ViewController {
public:
    Part<Image> ImgFlag{this, "ImgFlag"};
    /// These two mark the player's flag.
    Part<SceneObject> ImgBG{this, "ImgBG"};
    Part<SceneObject> ImgSelect{this, "ImgSelect"};
    /// It makes no sound of its own.
    Part<Button> Btn{this, "Btn"};

    void SetData(const FlagData& flagData) { ImgFlag->SetSprite(flagData.SpriteFlag); }
    void SetFlag(bool isShow);
    Button& GetBtn() const { return *Btn; }

protected:
    void OnDisable() override { ImgFlag->SetSprite(nullptr); }
};

}  // namespace lantern
