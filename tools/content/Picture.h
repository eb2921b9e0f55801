/// Pixels in memory: drawn from SVG, measured, cut and written out.
#pragma once

#include <memory>

#include <cairo.h>

#include "content/Files.h"

namespace lantern::content {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Picture {
public:
    /// A transparent picture.
    Picture(int width, int height);
    static Picture FromSvg(std::string_view svg, int width, int height);
    static Picture FromPng(const Path& file);

    /// Makes SVG text use only the fonts that `configuration` lists. Call it before anything is drawn.
    static void UseFonts(const Path& configuration);

    PixelRect Bounds() const;
    /// The smallest rectangle around what is not transparent; empty when the picture is blank.
    PixelRect InkBounds() const;
    bool IsOpaque() const;

    Picture Crop(const PixelRect& rect) const;
    std::string ToPng() const;
    /// The bytes of a `TexelFile`.
    std::string ToTexelFile() const;

    Painter Paint() const { return {cairo_create(Surface()), cairo_destroy}; }
    cairo_surface_t* Surface() const { return _surface.get(); }

private:
    explicit Picture(cairo_surface_t* surface);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

}  // namespace lantern::content
