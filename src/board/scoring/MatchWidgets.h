#pragma once

// The small components inside the pooled effects of a match, and the toast of a refused one.

#include "engine/scene/Part.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The burst where a pair meets. Its shards take the colour of the tiles.
class ComMatchEfx : public Component {
public:
    PartList<Graphic> MatchRenderers{this, "MatchRenderers"};

    /// None changes nothing.
    void SetMatchMaterial(const MaterialRef& material);
};

/// The points that float up from a match. They rise no higher than the top of the room they are shown in, which lies
/// below the top bar, so that they never run into its texts or the combo's praise.
class ComComboScore : public Component {
public:
    Part<Text> TxtScore{this, "TxtScore"};
    /// What rises. It slides sideways as far as it must to stay on screen.
    Part<SceneObject> Pop{this, "Pop"};

    void SetScore(int score);
    /// How far the points have risen above the place where they came, in the units of that place.
    float Risen() const;

protected:
    void LateUpdate() override;
};

/// The length of the combo, shown on the HUD.
class EfxComboAni : public Component {
public:
    Part<Text> TxtCombo{this, "TxtCombo"};
    OptionalPart<SceneObject> GoEfx{this, "GoEfx"};

    void SetData(int count);
};

/// Tells the player why the tile they touched is blocked. It is placed above that tile.
class ComOperatToast : public Component {
public:
    Part<TextBase> TxtDes{this, "TxtDes"};
    /// Slides sideways as far as it must to stay on screen.
    Part<SceneObject> Plate{this, "Plate"};

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace lantern
