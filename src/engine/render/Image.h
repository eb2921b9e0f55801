#pragma once

#include "engine/render/Graphic.h"
#include "engine/scene/SizeSource.h"

namespace lantern {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
bool ParseValue(std::string_view text, ImageType& value);
bool ParseValue(std::string_view text, FillMethod& value);

/// Shows a sprite in its object's rectangle; without a sprite, a solid colour.
class Image : public Graphic, public SizeSource {
public:
    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(const SpriteRef& sprite) { Change(_sprite, sprite); }
    /// Gives the object the sprite's size. Nothing happens without a sprite.
    void SetNativeSize();

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Change(_type, type); }
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Fills the rectangle at the sprite's own proportions and cuts off the rest, as a background wants.
    bool Cover() const { return _cover; }
    void SetCover(bool cover) { Change(_cover, cover); }

    /// How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    /// It fills from the left, from the bottom, or clockwise from the top; reversed, the other way.
    bool FillReversed() const { return _fillReversed; }
    void SetFillReversed(bool reversed) { Change(_fillReversed, reversed); }

    /// It prefers its sprite's size; a sliced one, only room for its borders.
    SizeHint Measure(Axis axis) const override;
    const SizeSource* AsSizeSource() const override { return this; }
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Rect SpriteFrame() const;
    void AddFilled(Mesh& mesh, const Rect& frame) const;

    SpriteRef _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    float _sliceScale = 1;
    bool _fillReversed = false;
    bool _preserveAspect = false;
    bool _cover = false;
    bool _wantsNativeSize = false;
};

}  // namespace lantern
