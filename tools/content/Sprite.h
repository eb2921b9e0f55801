/// Draws one expanded SVG as a sprite and describes it for the atlas index.
#pragma once

#include "content/Template.h"

namespace lantern::content {

/// The files of the flag package `flags` that `svg` shows through `href="flag:de"` or `href="flag:square/de"`.
std::vector<Path> FlagFiles(std::string_view svg, const Path& flags, const Origin& origin);

/// Writes the PNG `file` and returns its size, trim, slice and opacity as a JSON object.
std::string DrawSprite(const Expansion& svg, const Path& flags, const Path& file);

}  // namespace lantern::content
