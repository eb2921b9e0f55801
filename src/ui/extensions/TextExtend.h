#pragma once

#include "engine/text/Text.h"

namespace lantern {

/// Measures a text without changing it.
struct TextExtend {
    /// The width that it needs to stay unwrapped, and the height that it needs at its present width.
    static Vec2 PreferredSize(const Text& text) { return {text.PreferredWidth(), text.PreferredHeight()}; }
};

}  // namespace lantern
