#pragma once

#include "board/items/PropData.h"
#include "engine/host/Signal.h"
#include "engine/motion/Ease.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"

namespace lantern {

struct RTFlyProp;

/// A small reward that shines until it flies to the place where it is counted.
class RTPropMini : public ViewController {
public:
    Part<ImgBase> ImgProp{this, "ImgProp"};
    Part<ImgBase> ImgLight{this, "ImgLight"};
    Part<Text> TextCount{this, "TextCount"};
    Part<ParticleSystem> fx{this, "fx"};
    Ease FlyEase = Ease::Smooth;

    void Init(PropData propData);
    void SetPropCount(int count) { _propData.Count = count; }
    /// Flies the icon to `end`, a point in the world, where it arrives at `scale` and bumps `target`, if there is one.
    /// Only coins and trophies fly; for any other kind `callback` is not called. Nor is it once this view is gone.
    void InitAnimation(Vec2 end, float scale, SceneObject* target, Action callback);
    /// Counts the number up or down to `endValue`.
    void InitTextAnimation(int endValue, Action callback);

    void Describe(Fields& fields) override;

private:
    /// Hides the icon and puts a flying copy in its place.
    RTFlyProp& TakeOff();

    PropData _propData;
    int _curCount = 0;
};

}  // namespace lantern
