#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Rewrites the mesh of the graphic on its object each time that is rebuilt. Several run in the order they were added.
class MeshModifier : public Component {
public:
    /// Called only while the modifier is active and enabled. The mesh may be empty.
    virtual void ModifyMesh(Mesh& mesh) = 0;

    /// None when the object has no graphic.
    Graphic* GetGraphic() const;
    /// Call it after changing a setting.
    void SetVerticesDirty() const;

    void OnFieldsChanged() override { SetVerticesDirty(); }

protected:
    /// Overrides must call these.
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace lantern
