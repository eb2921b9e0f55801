/*
 * Finds the graphic beside a modifier and marks its mesh dirty, so that its next rebuild runs the
 * modifiers again.
 */
#include "engine/render/MeshModifier.h"

#include "engine/render/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

Graphic* MeshModifier::GetGraphic() const {
    return Object().GetComponent<Graphic>();
}

void MeshModifier::SetVerticesDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace lantern
