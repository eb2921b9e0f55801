/*
 * Builds a lookup table from the JSON index once, at construction, and then only reads it. Each
 * record becomes one shared sprite that is stored under two keys, so both forms of a name lead to
 * the same object. Without an index text the table stays empty, and lookups give null.
 */
#include "engine/resources/SpriteIndex.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/host/Logger.h"
#include "engine/resources/Names.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

SpriteRef ReadSprite(const std::string& name, const nlohmann::json& record) {
    const auto [width, height] = record.at("size").get<std::array<float, 2>>();
    // The record holds the kept rectangle, not the margins: size 100 x 50 with trim 10, 5, 70, 40
    // gives margins of 10, 5, 20 and 5.
    const auto [left, top, keptWidth, keptHeight] = record.at("trim").get<std::array<float, 4>>();
    const auto slice = record.value("slice", std::array<float, 4>{});
    return std::make_shared<Sprite>(Sprite{
        .name = name,
        .size = {width, height},
        .trim = {left, top, width - left - keptWidth, height - top - keptHeight},
        .slice = {slice[0], slice[1], slice[2], slice[3]},
        .opaque = record.value("opaque", false),
        .file = Resources::Folder() + "/atlases/" + record.at("file").get<std::string>(),
    });
}

}  // namespace

SpriteIndex::SpriteIndex() {
    const auto text = Resources::LoadFile("atlases/index.json");
    if (!text) return;
    Guarded([&] {
        const auto index = nlohmann::json::parse(*text);
        for (const auto& atlas : index.items()) {
            for (const auto& entry : atlas.value().items()) {
                const SpriteRef sprite = ReadSprite(entry.key(), entry.value());
                _sprites.emplace(atlas.key() + '/' + entry.key(), sprite);
                // `emplace` keeps the first entry, so a bare name found in several atlases stays
                // with the one listed first.
                _sprites.emplace(entry.key(), sprite);
            }
        }
    });
}

SpriteRef SpriteIndex::Find(std::string_view name) const {
    // Only the query is lowered, so this relies on lower-case keys in the index.
    const auto found = _sprites.find(LowerCase(name));
    return found == _sprites.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteIndex::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) {
        if (name.find('/') != std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace lantern
