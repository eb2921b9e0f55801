#pragma once

#include <optional>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Particle.h"

namespace lantern {

/// An emitter of particles. The graphic's colour tints them all; its sorting order, blend mode and material are theirs.
/// An effect is a tree of emitters, so `Play`, `Stop` and `Clear` also reach those below this one.
class ParticleSystem : public Graphic {
public:
    ParticleSettings settings;

    /// Starts emitting from the beginning. An emitter that is emitting goes on; one that is not active stays as it is.
    void Play(bool withChildren = true);
    /// Ends the emission. The particles live out their lives.
    void Stop(bool withChildren = true);
    /// Removes the particles. The emission goes on.
    void Clear(bool withChildren = true);

    bool IsEmitting() const { return _playTime.has_value(); }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return IsEmitting() || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Describe(Fields& fields) override;
    /// Takes <burst time="0.3" count="12"/>.
    void Load(const XmlElement& data) override;
    void CheckLayout() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Late, so that particles are born where tweens and clips have put the emitter.
    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;
    bool MeshOutdated() const override { return !_particles.empty(); }

private:
    struct Burst {
        float time;
        int count;
    };

    template <class Operation>
    void ForTree(bool withChildren, Operation operation);
    void Begin();
    void Advance(double seconds);
    void EmitBursts(double from, double to);
    void EmitStream(double from, double to);
    void Emit(int count, double age, Vec2 worldShift = Vec2(0));

    std::vector<Burst> _bursts;
    std::vector<Particle> _particles;
    double _clock = 0;
    /// While emitting: the seconds since the delay ran out.
    std::optional<double> _playTime;
    /// The part of a particle that the stream still owes.
    double _owed = 0;
    /// In the world; none in the first frame, before which the emitter may be put anywhere.
    std::optional<Vec2> _lastPosition;
};

}  // namespace lantern
