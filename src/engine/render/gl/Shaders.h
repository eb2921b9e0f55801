#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"

namespace lantern {

/// The plain program and the materials' programs, each compiled when it is first drawn with.
class Shaders {
public:
    Shaders();

    /// Makes the material's program current, with its properties. With no material, or one whose shader does not
    /// compile (which is reported once), it is the plain program.
    void Use(const Material* material, const Rect& screenInWorld);

private:
    const ShaderProgram* ProgramFor(const Material& material);
    void SetProperties(const ShaderProgram& program, const Material& material);
    void BindTexture(const SpriteRef& sprite);

    ShaderProgram _plain;
    /// By shader and keywords.
    std::map<std::string, std::optional<ShaderProgram>> _programs;
    std::map<SpriteRef, Texture> _textures;
    /// Kept for its memory.
    std::string _key;
};

}  // namespace lantern
