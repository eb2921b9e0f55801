/*
 * Writes each vertex's place within the mesh's bounds into uv1 and leaves the position alone.
 */
#include "ui/effects/ReconstructUV.h"

namespace lantern {

LANTERN_COMPONENT(ReconstructUV);

void ReconstructUV::ModifyMesh(Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    const Vec2 size = bounds.Size();
    for (UIVertex& vertex : mesh.vertices) {
        for (const int axis : {0, 1}) {
            // In bounds from 10 to 30, a vertex at 15 gets 0.25.
            vertex.uv1[axis] = size[axis] > 0 ? (vertex.position[axis] - bounds.min[axis]) / size[axis] : 0;
        }
    }
}

}  // namespace lantern
