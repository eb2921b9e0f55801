#pragma once

#include <vector>

#include "engine/host/Random.h"
#include "engine/render/LifeCurve.h"

namespace lantern {

class Fields;

/// A number that each particle draws for itself. Layouts write "least most", or one number.
struct Between {
    float least = 0;
    float most = 0;

    float Pick(RandomSource& random) const { return least + (most - least) * random.Value(); }
};
bool ParseValue(std::string_view text, Between& value);

/// Values of which each particle draws one. Layouts write them as words.
template <class T>
struct OneOf {
    std::vector<T> choices;

    T Pick(RandomSource& random, T fallback) const {
        return choices.empty() ? fallback : choices[random.Range(0, static_cast<int>(choices.size()))];
    }
};

template <class T>
bool ParseValue(std::string_view text, OneOf<T>& value) {
    value.choices.clear();
    return std::ranges::all_of(SplitWords(text),
                               [&](std::string_view word) { return ParseValue(word, value.choices.emplace_back()); });
}

enum class EmitterShape { Point, Circle, Box };
enum class ParticleSpace { Local, World };
bool ParseValue(std::string_view text, EmitterShape& value);
bool ParseValue(std::string_view text, ParticleSpace& value);

/// What a layout says about an emitter and its particles. Lengths are in the emitter's local units, angles in degrees
/// counter-clockwise, times in seconds. docs/drawing.md explains each.
struct ParticleSettings {
    // When particles are born.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    int burst = 0;
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 500;

    // Where, and how they move.
    ParticleSpace space = ParticleSpace::Local;
    EmitterShape shape = EmitterShape::Point;
    Between radius;
    float direction = 90;
    float spread = 360;
    Between speed;
    Vec2 gravity{0};
    float drag = 0;
    Between sway;
    Between swayRate{1, 1};

    // How they look.
    Between lifetime{1, 1};
    OneOf<SpriteRef> sprites;
    OneOf<Color> colors;
    Between startSize{32, 32};
    float stretch = 1;
    Between startRotation;
    Between spin;
    Between tumble;
    bool alignToMotion = false;
    LifeCurve<float> sizeOverLife;
    LifeCurve<float> alphaOverLife;
    LifeCurve<Color> colorOverLife;

    void Describe(Fields& fields);
};

}  // namespace lantern
