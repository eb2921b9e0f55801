#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace lantern {

class Material;
using MaterialRef = std::shared_ptr<Material>;

/// A fragment shader with the values of its uniforms and its `#define`d keywords. Without a shader it only tints, by
/// its colour "_Color", and costs no draw call of its own. See docs/drawing.md.
class Material {
public:
    /// A colour is kept as a vector.
    using Value = std::variant<float, Vec4, SpriteRef>;
    using Properties = std::map<std::string, Value, std::less<>>;
    using Keywords = std::set<std::string, std::less<>>;

    /// A new material for "shaders/<shader>.frag". A shader that is missing is reported and left out.
    static MaterialRef FromShader(std::string_view shader);
    /// "materials/<bundle>/<name>.xml"; every caller gets the same one. Missing or wrong, it is reported and gives
    /// none.
    static MaterialRef Load(std::string_view bundle, std::string_view name);
    MaterialRef Copy() const { return std::make_shared<Material>(*this); }

    /// Empty when it has none.
    const std::string& Shader() const { return _shader; }
    std::string ShaderPath() const { return "shaders/" + _shader + ".frag"; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    /// The shader sees the sprite's stored pixels, repeating.
    void SetTexture(std::string_view name, SpriteRef value) { Set(name, std::move(value)); }
    /// What was never set reads as zero, white or none.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    SpriteRef GetTexture(std::string_view name) const;
    const Properties& AllProperties() const { return _properties; }

    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    const Keywords& EnabledKeywords() const { return _keywords; }

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name, T fallback) const;

    std::string _shader;
    Properties _properties;
    Keywords _keywords;
};

/// "bundle/name", or empty for none.
bool ParseValue(std::string_view text, MaterialRef& value);

}  // namespace lantern
