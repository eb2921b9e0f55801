#pragma once

#include "board/items/PropData.h"
#include "engine/host/Signal.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A reward's icon and count, with the animation of its being claimed.
class RTProp : public ViewController {
public:
    Part<ImgBase> ImgProp{this, "ImgProp"};
    Part<TextBase> TextCount{this, "TextCount"};
    SpriteRef CoinSprite;
    SpriteRef HintSprite;

    /// With `autoSize` the icon takes its picture's size. `coinSprite` stands in for `CoinSprite`.
    void Init(PropData propData, bool autoSize, const SpriteRef& coinSprite = {});
    void Init(GEnum::Prop type, int count, bool autoSize) { Init(PropData{type, count}, autoSize); }
    /// Coins burst out and stream into the coin counter; a hint swells and vanishes. For any other kind nothing moves
    /// and `callback` is not called. Nor is it once this view is gone.
    void PlayClaimAnimation(Action callback, bool hideProp);

    void Describe(Fields& fields) override;

private:
    void ShowIcon(const SpriteRef& sprite, bool autoSize, float scale);
    void InitPropAnimation(Action callback);
    void InitCoinAnimation(Action callback, bool hideProp);

    PropData _propData;
};

}  // namespace lantern
