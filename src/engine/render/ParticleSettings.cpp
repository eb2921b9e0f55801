/*
 * Connects an emitter's settings to the text of a layout: `Describe` names each setting, and the
 * `ParseValue` overloads read the types that belong to particles.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace lantern {

// Reads the pair as a vector, x as the least and y as the most. Text that fails leaves `value`
// untouched.
bool ParseValue(std::string_view text, Between& value) {
    Vec2 ends(0);
    if (!ParseValue(text, ends)) return false;
    value = {ends.x, ends.y};
    return true;
}

bool ParseValue(std::string_view text, EmitterShape& value) {
    // The words stand in the order of the enumerators; keep the two lists in step.
    return ParseEnum(text, value, {"point", "circle", "box"});
}

bool ParseValue(std::string_view text, ParticleSpace& value) {
    return ParseEnum(text, value, {"local", "world"});
}

// A setting added to the struct needs a line here too, or it keeps its default whatever a layout
// says.
void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("burst", burst);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("maxParticles", maxParticles);
    fields("space", space);
    fields("shape", shape);
    fields("radius", radius);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speed);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("swayRate", swayRate);
    fields("lifetime", lifetime);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("startSize", startSize);
    fields("stretch", stretch);
    fields("startRotation", startRotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("alignToMotion", alignToMotion);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
}

}  // namespace lantern
