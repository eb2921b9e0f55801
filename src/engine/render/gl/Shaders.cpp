/*
 * Picks the program for a batch and sets its uniforms. A material's program is looked up by a key
 * of its shader, keywords and property names, built on a miss, and its entry kept even when that
 * failed. Sprites among the properties become textures of their own, bound from unit 1 upwards.
 * Unit 0 stays with the atlas, which the programs sample without `uAtlas` being set, as GL starts
 * samplers at 0.
 */
#include "engine/render/gl/Shaders.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/host/Clock.h"
#include "engine/host/Logger.h"
#include "engine/render/gl/SpritePixels.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

/// `_Time` starts anew after this many seconds, before a float grows too coarse for smooth motion.
constexpr double kTimePeriod = 3600;

// The locations follow the members of `GpuVertex`.
constexpr const char* kPlainVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aColor;
out vec2 vTexel;
out vec4 vColor;
void main() {
    vTexel = aTexel;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
})";

// Nearly every pixel of the game goes through this. Without a GPU, each instruction added here shows in the frame rate.
constexpr const char* kPlainFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vTexel;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uAtlas, vTexel) * vColor; })";

// `vWorld` is the pixel's place in the world: positions from -1 to 1 become 0 to 1 and pick a
// point between the two corners in `uScreen`.
constexpr const char* kMaterialVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRegion;
layout(location = 4) in vec4 aUv0;
layout(location = 5) in vec4 aUv1;
layout(location = 6) in vec4 aUv2;
uniform vec4 uScreen;
flat out vec4 vRegion;
out vec4 vColor, vUv0, vUv1, vUv2;
out vec2 vWorld;
void main() {
    vRegion = aRegion;
    vColor = aColor;
    vUv0 = aUv0;
    vUv1 = aUv1;
    vUv2 = aUv2;
    vWorld = mix(uScreen.xy, uScreen.zw, aPosition * 0.5 + 0.5);
    gl_Position = vec4(aPosition, 0.0, 1.0);
})";

// `SampleSprite` clamps `uv`, so a shader that shifts it past the sprite gets the edge, not a
// neighbour in the atlas.
constexpr const char* kMaterialPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
uniform float _Time;
flat in vec4 vRegion;
in vec4 vColor, vUv0, vUv1, vUv2;
in vec2 vWorld;
out vec4 fragColor;
vec4 SampleSprite(vec2 uv) { return texture(uAtlas, vRegion.xy + clamp(uv, 0.0, 1.0) * vRegion.zw); }
)";

std::string FragmentSource(const Material& material) {
    std::string source = kMaterialPrelude;
    for (const std::string& keyword : material.EnabledKeywords()) source += fmt::format("#define {} 1\n", keyword);
    // Line counting starts anew, so that the compiler's messages fit the shader's own file. If
    // that cannot be loaded, the source has no `main` and the program fails to link.
    return source + "#line 1\n" + Resources::LoadFile(material.ShaderPath()).value_or("");
}

/// Bottom row first, so that a shader's v points up in its textures as it does in the sprite.
Texels UpsideDown(Texels picture) {
    const auto row = [&](int y) { return picture.texels.begin() + std::ptrdiff_t{y} * picture.width; };
    // The middle row of an odd height stays: of 5 rows, 0 and 1 change places with 4 and 3.
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

}  // namespace

Shaders::Shaders() : _plain("the plain shader", kPlainVertex, kPlainFragment) {}

void Shaders::Use(const Material* material, const Rect& screenInWorld) {
    const ShaderProgram* program = material ? ProgramFor(*material) : nullptr;
    if (!program) return _plain.Use();
    // Uniforms are set on the current program, so this comes first.
    program->Use();
    const auto& [min, max] = screenInWorld;
    glUniform4f(program->Uniform("uScreen"), min.x, min.y, max.x, max.y);
    // The remainder is taken as a double, before the cast loses precision.
    glUniform1f(program->Uniform("_Time"), static_cast<float>(std::fmod(Clock::Time(), kTimePeriod)));
    SetProperties(*program, *material);
}

const ShaderProgram* Shaders::ProgramFor(const Material& material) {
    _key = material.Shader();
    for (const std::string& keyword : material.EnabledKeywords()) _key.append(" ").append(keyword);
    // A program remembers its uniforms: one that this material never sets must not show another material's value.
    for (const auto& [name, value] : material.AllProperties()) _key.append(",").append(name);
    // A new entry starts empty and stays so if building the program throws, so a broken shader is
    // not compiled again for each draw.
    const auto [entry, isNew] = _programs.try_emplace(_key);
    std::optional<ShaderProgram>& program = entry->second;
    if (isNew) Guarded([&] { program.emplace(material.ShaderPath(), kMaterialVertex, FragmentSource(material)); });
    return program ? &*program : nullptr;
}

void Shaders::SetProperties(const ShaderProgram& program, const Material& material) {
    int unit = 0;
    for (const auto& [name, value] : material.AllProperties()) {
        const int uniform = program.Uniform(name.c_str());
        if (const auto* number = std::get_if<float>(&value)) glUniform1f(uniform, *number);
        if (const auto* vector = std::get_if<Vec4>(&value)) glUniform4fv(uniform, 1, &vector->x);
        if (const auto* sprite = std::get_if<SpriteRef>(&value)) {
            glUniform1i(uniform, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            BindTexture(*sprite);
        }
    }
    // The batcher binds the atlas next and must find unit 0 active.
    glActiveTexture(GL_TEXTURE0);
}

void Shaders::BindTexture(const SpriteRef& sprite) {
    if (!_textures.contains(sprite)) {
        // A count of 1 means that only this map still holds the sprite. This runs only when a new
        // sprite comes, so unused textures may stay until then.
        std::erase_if(_textures, [](const auto& entry) { return entry.first.use_count() == 1; });
        _textures[sprite] =
            Texture(sprite ? UpsideDown(SpritePixels(sprite).Whole()) : Texels::White(), Texture::Wrap::Repeat);
    }
    glBindTexture(GL_TEXTURE_2D, _textures.at(sprite).Id());
}

}  // namespace lantern
