#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSettings.h"

namespace lantern {

/// One particle, as it was born. Where it is and how it looks follow from its age alone, so a particle costs nothing
/// until it is drawn and takes the same path at any frame rate.
struct Particle {
    double birth;
    float lifetime;
    /// The emitter's place in the world at the birth.
    Affine birthFrame;
    Vec2 start;
    Vec2 velocity;
    float sway;
    float swayRate;
    /// From 0 to 1; keeps particles from swaying and tumbling in step.
    float phase;
    SpriteRef sprite;
    Color color;
    float size;
    float rotation;
    float spin;
    float tumble;

    /// `box` is the emitter's rectangle.
    static Particle Born(const ParticleSettings& settings, const Rect& box, const Affine& frame, double time);

    bool AliveAt(double time) const { return time < birth + lifetime; }
    /// `toMesh` leads from the space that the particle moves in to the mesh's.
    void AddTo(Mesh& mesh, const ParticleSettings& settings, double time, Color tint, const Affine& toMesh) const;
};

}  // namespace lantern
