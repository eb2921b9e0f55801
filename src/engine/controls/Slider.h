#pragma once

#include "engine/host/Signal.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Part.h"

namespace lantern {

/// A value between two bounds, shown from left to right by a fill and a handle. Not interactable, it is a progress bar.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    Signal<float> OnValueChanged;
    bool interactable = true;

    float Value() const { return _value; }
    /// The value is clamped. Listeners hear of a change, whoever makes it.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);
    void ShowValue() const;

    /// Each moves across its own parent.
    OptionalPart<SceneObject> _fill{this, "Fill"};
    OptionalPart<SceneObject> _handle{this, "Handle"};
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}  // namespace lantern
