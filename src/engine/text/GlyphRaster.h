#pragma once

#include <optional>

#include "engine/text/TextLayout.h"

namespace lantern {

class Mesh;
class Pose;

/// How a text's glyphs meet the screen's pixels. Upright, unscaled text is drawn pixel for pixel. Scaled text takes
/// the next larger of a few sizes, so that an animation does not draw its glyphs anew in every frame.
struct GlyphRaster {
    /// Glyph pixels to one local unit.
    float density = 1;
    /// Where in a screen pixel the local origin lies, when the text is drawn pixel for pixel.
    std::optional<Vec2> originInPixel;

    static GlyphRaster For(const Pose& pose, int fontSize);

    void AddQuad(Mesh& mesh, const TextLayout::Glyph& glyph, int fontSize, Color color) const;
    bool operator==(const GlyphRaster&) const = default;
};

}  // namespace lantern
