/*
 * Shifts and recolours the existing vertices in place and appends the originals, which therefore
 * come later in the mesh and lie over their shadow.
 */
#include "engine/render/Shadow.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(Shadow);

void Shadow::ModifyMesh(Mesh& mesh) {
    ApplyShadow(mesh, 0, effectDistance);
}

void Shadow::ApplyShadow(Mesh& mesh, std::size_t start, Vec2 offset) const {
    for (std::size_t i = start, end = mesh.vertices.size(); i < end; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        // Taken after push_back, which may reallocate and would leave an earlier reference
        // dangling.
        UIVertex& copy = mesh.vertices[i];
        copy.position += offset;
        copy.color = effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? copy.color.a : 1));
    }
}

void Shadow::Describe(Fields& fields) {
    MeshModifier::Describe(fields);
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
    fields("useGraphicAlpha", useGraphicAlpha);
}

}  // namespace lantern
