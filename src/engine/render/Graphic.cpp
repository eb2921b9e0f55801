/*
 * Keeps the mesh of a graphic and rebuilds it only when GetMesh finds it out of date. A rebuild
 * lets BuildMesh fill the cleared mesh and then passes it through the modifiers on the same
 * object. Hit tests go by the padded rectangle, not by the mesh.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Material.h"
#include "engine/render/MeshModifier.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Graphic);

bool ParseValue(std::string_view text, BlendMode& value) {
    return ParseEnum(text, value, {"normal", "additive"});
}

const Mesh& Graphic::GetMesh() {
    if (_dirty || _meshRect != Object().LocalRect() || MeshOutdated()) Rebuild();
    return _mesh;
}

void Graphic::Rebuild() {
    _meshRect = Object().LocalRect();
    _mesh.Clear();
    BuildMesh(_mesh);
    _dirty = false;
    for (const auto& component : Object().Components()) {
        // Modifiers run in component order, each on the result of the one before; disabled ones
        // are left out.
        if (component.get() == this || !component->IsActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get())) modifier->ModifyMesh(_mesh);
    }
}

bool Graphic::Covers(Vec2 worldPoint) const {
    const SceneObject& object = Object();
    // A matrix with determinant 0, as from a scale of 0, has no inverse to bring the point into
    // local space.
    return object.WorldMatrix().Determinant() != 0 &&
           raycastPadding.Shrink(object.LocalRect()).Contains(object.WorldToLocal(worldPoint));
}

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("color", _color);
    fields("raycastTarget", raycastTarget);
    fields("raycastPadding", raycastPadding);
    fields("sortingOrder", sortingOrder);
    fields("blend", blend);
    fields("material", _material);
}

}  // namespace lantern
