/*
 * Turns pointer events into a pressed state and `OnClick`. Releasing ends a press even if
 * `interactable` was switched off meanwhile, but the click is then dropped.
 */
#include "engine/controls/Button.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("interactable", interactable);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetPressed(interactable);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) OnClick.Emit();
}

void Button::SetPressed(bool pressed) {
    // Subclasses hear of real changes only, so repeated releases are harmless.
    if (_pressed == pressed) return;
    _pressed = pressed;
    OnPressedChanged();
}

}  // namespace lantern
