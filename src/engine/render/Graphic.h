#pragma once

#include <optional>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// A component that draws, and that a finger can hit. On its own it draws nothing: an invisible touch area.
class Graphic : public Component {
public:
    /// Whether it catches touches.
    bool raycastTarget = false;
    /// Shrinks the touch area; negative values grow it beyond the rectangle.
    Insets raycastPadding;
    /// Draws this graphic alone at another order than its canvas's.
    std::optional<int> sortingOrder;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    bool Covers(Vec2 worldPoint) const;

    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

private:
    Color _color;
};

}  // namespace lantern
