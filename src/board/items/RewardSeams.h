#pragma once

// What rewards need of the live events, which lie on a higher floor. The app plugs each interface into its `Seam`.

#include "core/config/GEnum.h"
#include "engine/resources/Sprite.h"
#include "services/Seam.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

/// Presents a reward that has been granted. Unplugged, rewards are granted without a pop-up.
class GetPropScreen {
public:
    virtual ~GetPropScreen() = default;
    /// Pushes the got-prop pop-up on the top controller. For coins, it rolls the coin counter up.
    virtual void PushGetProp(GEnum::Prop prop, int number, bool animation, PoppedAction onPopped) = 0;
};

/// Knows what the race's token looks like. Unplugged, a reward view keeps the icon of its layout.
class TrophyPicture {
public:
    virtual ~TrophyPicture() = default;
    virtual SpriteRef GetSprite() = 0;

    static SpriteRef Or(const SpriteRef& unplugged) {
        TrophyPicture* picture = Seam<TrophyPicture>::Get();
        return picture ? picture->GetSprite() : unplugged;
    }
};

}  // namespace lantern
