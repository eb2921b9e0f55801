/// Draws all sprites of an atlas side by side, labelled, for a person to look over.
#pragma once

#include "content/Picture.h"

namespace lantern::content {

/// `output` is the built content.
Picture DrawContactSheet(const Path& output, const std::string& atlas);

}  // namespace lantern::content
