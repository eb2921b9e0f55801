#pragma once

#include "engine/motion/Animation.h"
#include "engine/text/Text.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// Passes on the end of the magic counter's clips. Each callback runs at most once.
class ComMagicAniEvent : public Component {
public:
    Action OnShowAniCallback;
    Action OnHideAniCallback;

    bool OnMessage(std::string_view name, std::string_view argument) override;
};

/// Shows how many magic tiles the player has matched in this level.
class ComMagic : public ViewController {
public:
    Part<Text> TxtCount{this, "TxtCount"};
    Part<SceneObject> ImgCoin{this, "ImgCoin"};
    /// Its object also carries the `ComMagicAniEvent`.
    Part<Animation> Content{this, "Content"};

    void UpdateMagicCount();
    void UpdateCount(int count);
    /// Slides in and out again, and drops a callback that was waiting for an earlier showing.
    void PlayAni();
    float GetAnimationDuration() const;

    void CheckLayout() const override;

protected:
    void OnEnable() override { UpdateMagicCount(); }
};

}  // namespace lantern
