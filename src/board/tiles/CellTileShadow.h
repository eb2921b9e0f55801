#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Part.h"

namespace lantern {

/// A tile's shadow. It is an object of its own, because a layer's shadows all lie under all of that layer's tiles.
class CellTileShadow : public Component {
public:
    /// The picture, which follows the tile's nudge.
    Part<SceneObject> Content{this, "Content"};
    Part<CanvasGroup> Group{this, "Group"};

    /// Puts the picture back under the middle of the tile.
    void ResetImgPos() { Content->SetAnchoredPosition(Vec2(0)); }
    void ResetAni() { PlayShadowAni(SHADOW_IDLE_ANI); }
    /// Narrows with a tile that turns over, and rests again by itself.
    void PlayFlipAni() { PlayShadowAni(SHADOW_FLIP_ANI); }
    /// False when the layout has no such state.
    bool PlayShadowAni(std::string_view name);

    /// Both end a running fade.
    void SetAlpha(float alpha);
    void DoFade(float end, float time);
    void ForceSyncShadowSize(Vec2 size) { Object().SetSize(size); }

private:
    static constexpr const char* SHADOW_FLIP_ANI = "Flip_Shaow_Ani";
    static constexpr const char* SHADOW_IDLE_ANI = "Idle_Shaow_Ani";

    Part<Animator> _animator{this, "Animator"};
    Tween _fade;
};

}  // namespace lantern
