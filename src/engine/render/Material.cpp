/*
 * Builds materials from a shader name or an XML file and stores their properties and keywords.
 * `Load` finds the file and keeps one shared material for it during a run, `Read` fills that from
 * the file's elements, and the typed getters all go through `Get`. Since a loaded material is
 * shared, a change to it shows wherever it is used; `Copy` gives a separate one.
 */
#include "engine/render/Material.h"

#include "engine/host/Logger.h"
#include "engine/host/RunInstance.h"
#include "engine/resources/Resources.h"
#include "engine/resources/XmlElement.h"

namespace lantern {

namespace {

struct LoadedMaterials {
    /// Holds none for a file that is wrong, which is so reported only once.
    std::map<const XmlElement*, MaterialRef> byFile;
};

// The element's tag decides the type that its value is read as. A keyword without a value counts
// as enabled.
void ReadProperty(const XmlElement& element, Material& material) {
    element.AllowOnly({"name", "value"});
    const auto name = element.Require<std::string>("name");
    if (element.tag == "float") return material.SetFloat(name, element.Require<float>("value"));
    if (element.tag == "vector") return material.SetVector(name, element.Require<Vec4>("value"));
    if (element.tag == "color") return material.SetColor(name, element.Require<Color>("value"));
    if (element.tag == "texture") return material.SetTexture(name, element.Require<SpriteRef>("value"));
    if (element.tag == "keyword") return material.SetKeyword(name, element.Get("value", true));
    element.Fail(fmt::format("a material takes no <{}>", element.tag));
}

MaterialRef Read(const XmlElement& file) {
    file.AllowOnly({"shader"});
    MaterialRef material = Material::FromShader(file.Get("shader", std::string()));
    for (const XmlElement& property : file.children) ReadProperty(property, *material);
    return material;
}

}  // namespace

MaterialRef Material::FromShader(std::string_view shader) {
    auto material = std::make_shared<Material>();
    material->_shader = shader;
    // Clearing the name turns the material into one without a shader, so it still tints.
    if (!shader.empty() && !Resources::PathOf(material->ShaderPath())) material->_shader.clear();
    return material;
}

MaterialRef Material::Load(std::string_view bundle, std::string_view name) {
    const XmlElement* file = Resources::LoadXml(fmt::format("materials/{}/{}.xml", bundle, name));
    if (!file) return nullptr;
    // The entry goes in as null before the file is read. If `Read` throws, the assignment never
    // happens, the null stays, and later calls return it without reading again.
    const auto [entry, isNew] = RunInstance<LoadedMaterials>().byFile.try_emplace(file);
    MaterialRef& material = entry->second;
    if (isNew) Guarded([&] { material = Read(*file); });
    return material;
}

// The new value may be of another type than the old one, which it then replaces.
void Material::Set(std::string_view name, Value value) {
    // Looking first spares a property that is set every frame the making of its key.
    if (const auto found = _properties.find(name); found != _properties.end()) {
        found->second = std::move(value);
    } else {
        _properties.emplace(name, std::move(value));
    }
}

// A property of another type counts as unset: `GetVector` on a name set by `SetFloat` gives zeros.
// A colour is stored as a vector, so `GetVector` reads it too.
template <class T>
T Material::Get(std::string_view name, T fallback) const {
    const auto found = _properties.find(name);
    const T* value = found == _properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.0f);
}

Vec4 Material::GetVector(std::string_view name) const {
    return Get(name, Vec4(0));
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 channels = Get(name, Vec4(1));
    return {channels.r, channels.g, channels.b, channels.a};
}

SpriteRef Material::GetTexture(std::string_view name) const {
    return Get(name, SpriteRef());
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        _keywords.emplace(keyword);
    } else {
        // Erasing by key needs a real string here, although looking up takes a view.
        _keywords.erase(std::string(keyword));
    }
}

// The first slash splits the text: "a/b/c" is the name "b/c" in bundle "a". Text without a slash
// is accepted only when empty. A well-formed name whose material fails to load still returns true,
// with a null value.
bool ParseValue(std::string_view text, MaterialRef& value) {
    const std::size_t slash = text.find('/');
    const bool named = slash != std::string_view::npos;
    value = named ? Material::Load(text.substr(0, slash), text.substr(slash + 1)) : nullptr;
    return named || text.empty();
}

}  // namespace lantern
