#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Timer.h"
#include "engine/scene/Part.h"

namespace lantern {

class CellTileShadow;

/// Which side of a tile is up, and the turn from one to the other.
class TileFlip : public Component {
public:
    Part<SceneObject> ImgFg{this, "ImgFg"};
    Part<SceneObject> ImgBg{this, "ImgBg"};

    /// The shadow that narrows with each turn.
    void SetShadow(CellTileShadow& shadow);
    /// Heads for that side from wherever a running turn has got to.
    void SetFrontState(bool frontVisible, bool useAni);
    /// Lies on that side at once.
    void CompleteFlipAni(bool frontVisible);

    bool IsTurning() const { return _turnEnd.IsActive(); }
    bool ShowsFront() const { return IsTurning() ? ImgFg->ActiveSelf() : _frontVisibleState; }

protected:
    void OnEnable() override { CompleteFlipAni(_frontVisibleState); }
    void OnDisable() override { _turnEnd.Cancel(); }

private:
    void PlayFlipAni(bool to);
    void SetFlipVisualState(bool frontVisible);
    bool PlayState(std::string_view state);

    Part<Animator> _animator{this, "Animator"};
    Ref<CellTileShadow> _shadow;
    /// The side it rests on, or will once the turn has ended.
    bool _frontVisibleState = true;
    Timer _turnEnd;
};

}  // namespace lantern
