#pragma once

#include "engine/input/Handlers.h"
#include "engine/motion/Tween.h"

namespace lantern {

/// The press dip alone, for an object that is no `BtnBehaviour`.
class BtnScaleAni : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { ScaleTo(0.9f); }
    void OnPointerUp(const PointerEvent& /*event*/) override { ScaleTo(1); }

private:
    void ScaleTo(float scale);

    Tween _motion;
};

}  // namespace lantern
