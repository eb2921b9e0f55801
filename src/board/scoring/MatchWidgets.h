#pragma once

// The small components inside the pooled effects of a match, and the toast of a refused one.

#include <vector>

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
/// below the top bar, so that they never run into its texts or the combo's praise. Points that were placed beside
/// others keep clear of them all the way up.
class ComComboScore : public Component {
public:
    Part<Text> TxtScore{this, "TxtScore"};
    /// What rises. It slides sideways as far as it must to stay on screen.
    Part<SceneObject> Pop{this, "Pop"};

    void SetScore(int score);
    /// How far the points have risen above the place where they came, in the units of that place.
    float Risen() const;
    /// Where their middle stands now, in the units of the room they are shown in.
    float Reached() const { return Object().LocalPosition().y + Risen(); }
    /// They shrink away before they are put away, and then cover nothing.
    bool IsShowing() const { return Pop->Scale().y > 0; }
    /// Whether all of them fits below the top of their room where they are placed, before they rise.
    bool FitsBelowTop() const;
    /// Until either is put away, keeps their middle at least `distance` below that of `upper`, which is shown in the
    /// same room: where `upper` is stopped by the top of the room, these stop under it.
    void StayUnder(ComComboScore& upper, float distance);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Upper {
        Ref<ComComboScore> points;
        /// Which showing of them it was.
        int showing;
        float distance;
    };

    bool Holds(const Upper& upper) const;
    /// Puts them where they may be drawn this frame, after the points above them. `depth` bounds the chain of those.
    void Settle(int depth);

    std::vector<Upper> _uppers;
    /// Counts the times they were put away, so that what was bound to one showing ends with it.
    int _showing = 0;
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
