#pragma once

#include <memory>
#include <optional>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Geometry.h"

namespace lantern {

class Material;
using MaterialRef = std::shared_ptr<Material>;

enum class BlendMode { Normal, Additive };
bool ParseValue(std::string_view text, BlendMode& value);

/// A component that draws, and that a finger can hit. On its own it draws nothing: an invisible touch area.
class Graphic : public Component {
public:
    /// Whether it catches touches.
    bool raycastTarget = false;
    /// Shrinks the touch area; negative values grow it beyond the rectangle.
    Insets raycastPadding;
    /// Draws this graphic alone at another order than its canvas's.
    std::optional<int> sortingOrder;
    BlendMode blend = BlendMode::Normal;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Shared with whoever else was given it. None draws the plain way.
    const MaterialRef& GetMaterial() const { return _material; }
    void SetMaterial(MaterialRef material) { _material = std::move(material); }

    /// Its triangles after the object's modifiers. They are rebuilt here, and only when something has changed.
    const Mesh& GetMesh();
    /// A new colour, rectangle or described field needs no such call.
    void SetVerticesDirty() { _dirty = true; }

    bool Covers(Vec2 worldPoint) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetVerticesDirty(); }
    Graphic* AsGraphic() final { return this; }

protected:
    /// Fills an empty mesh, the graphic's colour included. A fade calls it every frame, so keep costly work elsewhere.
    virtual void BuildMesh(Mesh& /*mesh*/) {}
    /// Asked before every use of the mesh, for causes that no setter sees, such as the screen's scale.
    virtual bool MeshOutdated() const { return false; }

    /// Sets a value that the mesh depends on.
    template <class T>
    void Change(T& value, const T& to) {
        if (value == to) return;
        value = to;
        SetVerticesDirty();
    }

private:
    void Rebuild();

    Color _color;
    MaterialRef _material;
    Mesh _mesh;
    Rect _meshRect;
    bool _dirty = true;
};

}  // namespace lantern
