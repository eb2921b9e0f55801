#pragma once

#include "engine/input/Pointer.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// One star of the rating.
class CellStar : public ViewController {
public:
    Part<SceneObject> ImgLight{this, "ImgLight"};

    bool IsLit() const { return ImgLight->ActiveSelf(); }
    void LightUp() { ImgLight->SetActive(true); }
    void LightDown() { ImgLight->SetActive(false); }
};

/// A row of stars that light up to a finger. When it lifts, their number goes on the bus as `GEvent_RateUs`, once.
/// It reads the touches itself, whatever lies on top, so disable it while it is covered.
class SliderStar : public Component {
public:
    /// Left to right.
    PartList<CellStar> stars{this, "stars"};

    void CheckLayout() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Follow(Vec2 point, TouchPhase phase);
    bool CheckTouchAvailable(Vec2 point) const;
    void CheckStarIntersections(Vec2 point);
    void Finish();

    /// Whether the last frame had a finger down.
    bool _wasTouched = false;
    bool _isDragging = false;
    bool _isFinish = false;
};

}  // namespace lantern
