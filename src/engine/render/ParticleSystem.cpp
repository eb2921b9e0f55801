/*
 * Steps an emitter's clock and turns each step into births, deaths and a mesh. Begin arms
 * _playTime and LateUpdate calls Advance, which drops the dead and then has EmitBursts and
 * EmitStream cover the interval just passed, both creating particles through Emit. Births are
 * dated back within that interval, on a _clock that is never reset.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/host/Clock.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(ParticleSystem);

namespace {
constexpr float kShortestDuration = 0.01f;
constexpr double kPrewarmStep = 0.25;
}  // namespace

template <class Operation>
void ParticleSystem::ForTree(bool withChildren, Operation operation) {
    if (!withChildren) return operation(*this);
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) operation(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system._playTime.reset(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        system._particles.clear();
        system.SetVerticesDirty();
    });
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Stop(/*withChildren=*/false);
    Clear(/*withChildren=*/false);
}

void ParticleSystem::Begin() {
    if (IsEmitting() || !IsActiveAndEnabled()) return;
    // Counts up through zero, so nothing is emitted until the delay has passed.
    _playTime = -settings.delay;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    // Advance sets _lastPosition, so this runs once per Begin. A delay of 0.5 and a longest
    // lifetime of 1.2 make ceil(1.7 / 0.25) = 7 steps.
    if (!_lastPosition && settings.prewarm && settings.loop) {
        const double steps = std::ceil((settings.delay + settings.lifetime.most) / kPrewarmStep);
        for (int step = 0; step < steps; ++step) Advance(kPrewarmStep);
    }
    Advance(Clock::DeltaTime());
}

void ParticleSystem::Advance(double seconds) {
    _clock += seconds;
    std::erase_if(_particles, [this](const Particle& particle) { return !particle.AliveAt(_clock); });
    // MeshOutdated is false once the list is empty, so the loss of the last particle has to be
    // reported here.
    SetVerticesDirty();
    if (_playTime) {
        const double from = *_playTime;
        const double to = *_playTime += seconds;
        EmitBursts(from, to);
        EmitStream(from, to);
        // Strictly later, because EmitBursts leaves out a burst due exactly at `to`: one placed
        // right at the duration still gets its frame.
        if (!settings.loop && to > settings.duration) _playTime.reset();
    }
    _lastPosition = Object().WorldPosition();
}

void ParticleSystem::EmitBursts(double from, double to) {
    const double period = std::max(settings.duration, kShortestDuration);
    const auto emit = [&](const Burst& burst) {
        // Picks the first repetition not before `from`. With a period of 2, a burst at 0.5 and a
        // step from 2.4 to 2.6, the cycle is ceil(0.95) = 1, due at 2.5 and 0.1 old.
        const double cycle = settings.loop ? std::max(std::ceil((from - burst.time) / period), 0.0) : 0;
        const double due = burst.time + cycle * period;
        if (due >= from && due < to) Emit(burst.count, to - due);
    };
    emit({0, settings.burst});
    std::ranges::for_each(_bursts, emit);
}

/// Births are spread over the frame's time and path, so a fast emitter leaves a line rather than clumps.
void ParticleSystem::EmitStream(double from, double to) {
    const double end = settings.loop ? to : std::min<double>(to, settings.duration);
    const double span = end - std::max(from, 0.0);
    if (span <= 0) return;
    const Vec2 position = Object().WorldPosition();
    const Vec2 back = _lastPosition.value_or(position) - position;
    const double gained = settings.rate * span + settings.rateOverDistance * std::hypot(back.x, back.y);
    _owed = std::min<double>(_owed + gained, settings.maxParticles + 1);
    while (_owed >= 1) {
        // What is still owed after this particle, as a share of the gain, tells how long before
        // the end it fell due. With 0.5 owed and 2.5 gained in 0.25 seconds, three are born at
        // ages 0.2, 0.1 and 0. Less than 1 is carried into a frame, so `gained` is not 0 here.
        const double earliness = --_owed / gained;
        Emit(1, to - end + span * earliness, back * static_cast<float>(earliness));
    }
}

void ParticleSystem::Emit(int count, double age, Vec2 worldShift) {
    Affine frame = Object().WorldMatrix();
    frame.origin += worldShift;
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
        Particle particle = Particle::Born(settings, Object().LocalRect(), frame, _clock - age);
        if (particle.AliveAt(_clock)) _particles.push_back(std::move(particle));
    }
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    const Affine worldToLocal = Object().WorldMatrix().Inverse();
    for (const Particle& particle : _particles) {
        // World particles go out through their birth frame and back through the emitter's present
        // one, so they stay put when it moves.
        const Affine toMesh = settings.space == ParticleSpace::World ? worldToLocal * particle.birthFrame : Affine();
        particle.AddTo(mesh, settings, _clock, GetColor(), toMesh);
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    settings.Describe(fields);
}

void ParticleSystem::Load(const XmlElement& data) {
    if (data.tag != "burst") return Graphic::Load(data);
    data.AllowOnly({"time", "count"});
    _bursts.push_back({data.Get("time", 0.0f), data.Require<int>("count")});
}

void ParticleSystem::CheckLayout() const {
    if (settings.lifetime.least <= 0) throw std::runtime_error("particles need a lifetime above 0");
    if (std::ranges::any_of(_bursts, [this](const Burst& burst) { return burst.time > settings.duration; })) {
        throw std::runtime_error("a burst comes after the emitter's duration");
    }
}

}  // namespace lantern
