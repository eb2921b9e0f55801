#pragma once

#include "engine/host/Signal.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Turns taps on its object, or on a graphic below it, into `OnClick`. Something there must be a raycast target.
class Button : public Component, public PressHandler {
public:
    Signal<> OnClick;
    /// While false it still catches touches, but does nothing.
    bool interactable = true;

    bool IsPressed() const { return _pressed; }

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// For a button that shows its state. A press also ends when the button is disabled.
    virtual void OnPressedChanged() {}
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool _pressed = false;
};

}  // namespace lantern
