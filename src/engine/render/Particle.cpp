/*
 * Computes a particle's look and place directly from its age, with no step from frame to frame.
 * `Born` draws all random values once; `AddTo` later turns the age into colour and pose and
 * appends one quad. `PoseOf` combines the flight from `Fly` with sway, rotation, size and
 * tumbling.
 */
#include "engine/render/Particle.h"

#include <cmath>
#include <numbers>

#include "engine/render/SpriteShapes.h"

namespace lantern {

namespace {

constexpr float kRadiansPerTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kRadiansPerTurn / 360;
/// Below this the formulas with drag lose their precision, and the drag is not seen anyway.
constexpr float kLeastDrag = 0.02f;

struct Motion {
    Vec2 position;
    Vec2 velocity;
};

Vec2 StartingPoint(const ParticleSettings& settings, const Rect& box, Vec2 heading, RandomSource& random) {
    if (settings.shape == EmitterShape::Box) return box.At(Vec2{random.Value(), random.Value()});
    if (settings.shape == EmitterShape::Point) return Vec2(0);
    // Even over the area, not crowded at the middle.
    const auto [inner, outer] = settings.radius;
    // With radii 0 and 10, a draw of 0.25 gives the root of 25, which is 5: a quarter of the
    // particles lie within half the radius, as a quarter of the area does. The heading is also
    // that of the velocity, so particles fly outward.
    return heading * std::sqrt(Between{inner * inner, outer * outer}.Pick(random));
}

// Without drag this is motion under constant acceleration. With drag the velocity nears
// `terminal`, and `lost` is the share of the excess already gone: at drag 1 and age 1 about 0.63.
// `expm1` keeps that share precise when it is small.
Motion Fly(const Particle& particle, const ParticleSettings& settings, float age) {
    const Vec2 gravity = settings.gravity;
    if (settings.drag < kLeastDrag) {
        return {particle.start + (particle.velocity + gravity * (age / 2)) * age, particle.velocity + gravity * age};
    }
    const Vec2 terminal = gravity / settings.drag;
    const Vec2 excess = particle.velocity - terminal;
    const float lost = -std::expm1(-settings.drag * age);
    return {particle.start + terminal * age + excess * (lost / settings.drag), particle.velocity - excess * lost};
}

/// From the particle's own space, in which it is one unit wide, to the space that it moves in.
Affine PoseOf(const Particle& particle, const ParticleSettings& settings, float age) {
    const auto wave = [&](float rate, float at) { return std::cos((particle.phase + rate * at) * kRadiansPerTurn); };
    auto [position, velocity] = Fly(particle, settings, age);
    // Subtracting the wave at age 0 lets the particle begin exactly at its start, whatever its
    // phase.
    position.x += particle.sway * (wave(particle.swayRate, age) - wave(particle.swayRate, 0));

    float degrees = particle.rotation + particle.spin * age;
    // Measured from straight up, counter-clockwise: moving up adds 0 degrees, moving right adds
    // -90.
    if (settings.alignToMotion) degrees += std::atan2(-velocity.x, velocity.y) / kRadiansPerDegree;
    const float size = particle.size * settings.sizeOverLife.At(age / particle.lifetime, 1);
    // The cosine narrows the width and mirrors it when negative. A tumble of 0 skips it, as the
    // phase alone would leave a fixed squeeze.
    const float flip = particle.tumble != 0 ? wave(particle.tumble, age) : 1;
    return Affine::From(position, degrees, Vec2(flip, settings.stretch) * size);
}

}  // namespace

Particle Particle::Born(const ParticleSettings& settings, const Rect& box, const Affine& frame, double time) {
    RandomSource& random = Random::Cosmetic();
    // Direction 90 with spread 60 gives angles from 60 to 120.
    const float angle = (settings.direction + settings.spread * (random.Value() - 0.5f)) * kRadiansPerDegree;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    return {
        .birth = time,
        .lifetime = settings.lifetime.Pick(random),
        .birthFrame = frame,
        .start = StartingPoint(settings, box, heading, random),
        .velocity = heading * settings.speed.Pick(random),
        .sway = settings.sway.Pick(random),
        .swayRate = settings.swayRate.Pick(random),
        .phase = random.Value(),
        .sprite = settings.sprites.Pick(random, nullptr),
        .color = settings.colors.Pick(random, Color::White()),
        .size = settings.startSize.Pick(random),
        .rotation = settings.startRotation.Pick(random),
        .spin = settings.spin.Pick(random),
        .tumble = settings.tumble.Pick(random),
    };
}

void Particle::AddTo(Mesh& mesh, const ParticleSettings& settings, double time, Color tint,
                     const Affine& toMesh) const {
    // Subtracted as doubles, because a large clock time held in a float would lose the small
    // differences between frames.
    const auto age = static_cast<float>(time - birth);
    Color shade = tint * color * settings.colorOverLife.At(age / lifetime, Color::White());
    shade.a *= settings.alphaOverLife.At(age / lifetime, 1);

    // The width is 1 and the height follows the sprite: 64x32 gives halves of 0.5 and 0.25.
    // `PoseOf` scales this to the real size.
    const Vec2 half = Vec2(1, sprite ? sprite->size.y / sprite->size.x : 1) / 2.0f;
    mesh.AddQuad(TrimmedFrame(sprite, {-half, half}), shade, sprite);
    const Affine pose = toMesh * PoseOf(*this, settings, age);
    // Moves the quad just added, the last six vertices; those of earlier particles are already in
    // place.
    for (auto vertex = mesh.vertices.end() - Mesh::kQuadVertices; vertex != mesh.vertices.end(); ++vertex) {
        vertex->position = pose.Point(vertex->position);
    }
}

}  // namespace lantern
