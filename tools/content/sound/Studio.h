/// Turns a recipe into an Ogg Vorbis file: plays the score, synthesises the layers, mixes them and sets the level.
#pragma once

#include "content/sound/Recipe.h"

namespace lantern::content {

/// The same recipe always gives the same bytes.
void Record(const Recipe& recipe, const Path& soundFont, const Path& file);

}  // namespace lantern::content
