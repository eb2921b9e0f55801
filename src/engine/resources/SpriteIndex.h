#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace lantern {

/// The shipped sprites, as the content builder lists them in "atlases/index.json".
class SpriteIndex {
public:
    SpriteIndex();

    /// By "atlas/name" or by name alone, ignoring case.
    SpriteRef Find(std::string_view name) const;
    /// Every "atlas/name".
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SpriteRef> _sprites;
};

}  // namespace lantern
