#pragma once

#include <utility>

#include "core/config/GEnum.h"
#include "engine/motion/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One item that has come out of a gift box, with its count. Its layout is "cellgiftitem".
class CellGiftItem : public ViewController {
public:
    /// The item's icon.
    Part<ImgBase> ImgBg{this, "ImgBg"};
    Part<TextBase> TextCount{this, "TextCount"};
    Part<ParticleSystem> FX_Giftitem{this, "FX_Giftitem"};
    Part<Animation> MainBg{this, "MainBg"};

    /// An item without an icon of its own keeps the layout's.
    void InitCell(std::pair<GEnum::ItemType, int> item);
    void PlayEfx();
    /// Shows twice the count.
    void PlayDouble();
    /// A cell has no effect of its own for leaving; its pop-up shrinks it.
    void PlayHideEfx() {}

    void CheckLayout() const override { MainBg->RequireClip("Giftitem_start"); }

private:
    int _count = 0;
};

}  // namespace lantern
