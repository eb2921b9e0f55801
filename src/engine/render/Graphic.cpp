#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Graphic);

bool Graphic::Covers(Vec2 worldPoint) const {
    const SceneObject& object = Object();
    return object.WorldMatrix().Determinant() != 0 &&
           raycastPadding.Shrink(object.LocalRect()).Contains(object.WorldToLocal(worldPoint));
}

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("color", _color);
    fields("raycastTarget", raycastTarget);
    fields("raycastPadding", raycastPadding);
    fields("sortingOrder", sortingOrder);
}

}  // namespace lantern
