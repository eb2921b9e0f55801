/*
 * Turns an image's settings into triangles. Setters pass through `Change`, which marks the mesh
 * dirty, and a later rebuild calls `BuildMesh`, which picks the shape by type. `SpriteFrame` first
 * places the sprite for the simple and filled types. Fields written from a description go round
 * the setters, so `OnFieldsChanged` repairs them afterwards.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteShapes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Image);

bool ParseValue(std::string_view text, ImageType& value) {
    return ParseEnum(text, value, {"simple", "sliced", "filled"});
}

bool ParseValue(std::string_view text, FillMethod& value) {
    return ParseEnum(text, value, {"horizontal", "vertical", "radial"});
}

void Image::SetNativeSize() {
    if (_sprite) Object().SetSize(_sprite->size);
}

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison as well and becomes 0; 1.7 becomes 1.
    Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect& rect = Object().LocalRect();
    if (rect.Empty()) return;
    switch (_type) {
        case ImageType::Simple: return AddSprite(mesh, _sprite, GetColor(), SpriteFrame(), rect);
        // A sliced image takes the whole rectangle, so `_preserveAspect` and `_cover` have no
        // effect on it.
        case ImageType::Sliced: return AddSlicedSprite(mesh, _sprite, GetColor(), rect, _sliceScale, rect);
        case ImageType::Filled: return AddFilled(mesh, SpriteFrame());
    }
}

// A 50x50 sprite in a 200x100 rectangle has the ratios 4 and 2. Preserving the aspect takes 2 and
// gives 100x100; covering takes 4 and gives 200x200, which overhangs. Cover wins when both are
// set. The pivot shares out the difference: at 0.5 the smaller frame starts 50 from the left.
Rect Image::SpriteFrame() const {
    const Rect& rect = Object().LocalRect();
    if (!_sprite || !(_preserveAspect || _cover)) return rect;
    const Vec2 ratio = rect.Size() / _sprite->size;
    const Vec2 size = _sprite->size * (_cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    const Vec2 min = rect.min + (rect.Size() - size) * Object().Pivot();
    return {min, min + size};
}

void Image::AddFilled(Mesh& mesh, const Rect& frame) const {
    if (_fillMethod == FillMethod::Radial) {
        // The sign of the amount carries the direction.
        return AddSpriteSector(mesh, _sprite, GetColor(), frame, _fillReversed ? -_fillAmount : _fillAmount);
    }
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // A frame 200 wide at 0.25 gives a window 50 wide. The frame itself is passed on whole.
    const float length = frame.Size()[axis] * _fillAmount;
    Rect window = frame;
    if (_fillReversed) {
        window.min[axis] = frame.max[axis] - length;
    } else {
        window.max[axis] = frame.min[axis] + length;
    }
    AddSlicedSprite(mesh, _sprite, GetColor(), frame, _sliceScale, window);
}

SizeHint Image::Measure(Axis axis) const {
    if (!_sprite) return {};
    const Insets& slice = _sprite->slice;
    const Vec2 borders = Vec2(slice.left + slice.right, slice.top + slice.bottom) * _sliceScale;
    return {.preferred = _type == ImageType::Sliced ? borders[axis] : _sprite->size[axis]};
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("type", _type);
    fields("preserveAspect", _preserveAspect);
    fields("cover", _cover);
    fields("nativeSize", _wantsNativeSize);
    fields("sliceScale", _sliceScale);
    fields("fillMethod", _fillMethod);
    fields("fillAmount", _fillAmount);
    fields("fillReversed", _fillReversed);
}

void Image::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // Brings a described amount into the range from 0 to 1.
    SetFillAmount(_fillAmount);
    // Only once: a clip that fades the image must not undo a size set since.
    if (std::exchange(_wantsNativeSize, false)) SetNativeSize();
}

}  // namespace lantern
