#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Part.h"

namespace lantern {

/// Lowers a button's icons while it is held, as its face sinks.
class BtnIconAni : public Component, public PressHandler {
public:
    PartList<SceneObject> ImgIconList{this, "ImgIconList"};

    void OnPointerDown(const PointerEvent& /*event*/) override { Lower(8); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Lower(0); }

protected:
    void Start() override;

private:
    void Lower(float depth);

    std::vector<float> _startY;
};

}  // namespace lantern
