#pragma once

#include "engine/render/MeshModifier.h"

namespace lantern {

/// Makes its graphic glitter, with the shader "star_effect". The vertices stay as they are.
class Star_Effect : public MeshModifier {
public:
    /// Its bright spots become the sparkles.
    SpriteRef noise;
    Vec4 noise_TillingAndOffset{1, 1, 0, 0};
    float speed = 0.1f;
    /// In degrees, and degrees a second.
    float roatateStartAngle = 0;
    float rotateSpeed = 0;
    float lightIntensity = 1;

    /// Call it after changing a setting, or moving the object.
    void Refresh() const;

    void ModifyMesh(Mesh& /*mesh*/) override {}
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace lantern
