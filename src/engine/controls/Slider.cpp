/*
 * Keeps a bounded value and mirrors it in the anchors of a handle and a fill. Pointer input and
 * range changes reach SetValue, which hands on to SetValueWithoutNotify to round, clamp and
 * redraw, then emits only if the stored value differs.
 */
#include "engine/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", _value);
    fields("minValue", _min);
    fields("maxValue", _max);
    fields("wholeNumbers", _wholeNumbers);
    fields("interactable", interactable);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes before clamping, so a fractional bound wins: in 0 to 2.5 with whole numbers,
    // 2.7 rounds to 3 and ends at 2.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::Follow(const PointerEvent& event) {
    const SceneObject& track = _handle ? *_handle->Parent() : Object();
    const Rect& rect = track.LocalRect();
    if (!interactable || rect.Width() <= 0) return;
    // A drag past either end gives a fraction outside 0 to 1, which SetValue clamps.
    SetValue(std::lerp(_min, _max, (track.WorldToLocal(event.WorldPosition()).x - rect.min.x) / rect.Width()));
}

void Slider::ShowValue() const {
    // An empty range shows as 0 instead of dividing by zero.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
    if (!_fill) return;
    if (auto* image = _fill->GetComponent<Image>(); image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(fraction);
    } else {
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
    }
}

}  // namespace lantern
