/*
 * Recolours each vertex by its height within the mesh's bounds, blending linearly from bottomColor
 * at the lowest to topColor at the highest.
 */
#include "ui/effects/FontGradient.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(FontGradient);

void FontGradient::ModifyMesh(Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    for (UIVertex& vertex : mesh.vertices) {
        // A mesh without height takes topColor throughout, since there is nothing to divide by.
        const float up = bounds.Height() > 0 ? (vertex.position.y - bounds.min.y) / bounds.Height() : 1;
        vertex.color = bottomColor * (1 - up) + topColor * up;
    }
}

void FontGradient::Describe(Fields& fields) {
    MeshModifier::Describe(fields);
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
}

}  // namespace lantern
