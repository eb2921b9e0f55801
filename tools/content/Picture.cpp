/*
 * Owns a Cairo image surface, fills it through librsvg, from a PNG or by drawing, and reads its
 * 32-bit pixels directly to measure and export them. The public ways to make a Picture end in the
 * private constructor, which takes the surface over and turns a Cairo error into an exception.
 * Whoever draws through Paint must flush the surface before Row reads it, as FromSvg and Crop do.
 */
#include "content/Picture.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include <librsvg/rsvg.h>

#include "engine/resources/TexelFile.h"

namespace lantern::content {
namespace {

// Steps by the stride, since Cairo may pad rows beyond four bytes per pixel. The span points into
// the surface and must not outlive it.
std::span<const uint32_t> Row(cairo_surface_t* surface, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface);
    return {reinterpret_cast<const uint32_t*>(row), static_cast<size_t>(cairo_image_surface_get_width(surface))};
}

bool HasInk(uint32_t pixel) {
    return pixel >> 24 != 0;
}
bool IsSolid(uint32_t pixel) {
    return pixel >> 24 == 0xff;
}

// Takes ownership of `error`. The message is copied into the exception before the GError is freed;
// null gets the general text.
[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error ? std::string(Trim(error->message)) : "the SVG cannot be drawn");
}

}  // namespace

// Cairo reports failure through a surface in an error state, not through null. The member holds it
// before the check, so it is released even when the constructor throws.
Picture::Picture(cairo_surface_t* surface) : _surface(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::FromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);
    Picture picture(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), picture.Paint().get(), &viewport, &error)) Throw(error);
    cairo_surface_flush(picture.Surface());
    return picture;
}

Picture Picture::FromPng(const Path& file) {
    return Picture(cairo_image_surface_create_from_png(file.c_str()));
}

void Picture::UseFonts(const Path& configuration) {
    g_setenv("FONTCONFIG_FILE", absolute(configuration).c_str(), TRUE);
}

PixelRect Picture::Bounds() const {
    return {0, 0, cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface())};
}

PixelRect Picture::InkBounds() const {
    const PixelRect all = Bounds();
    // Left and top start at the far edge and right and bottom at 0, so the first row with ink sets
    // all four.
    int left = all.width, right = 0, top = all.height, bottom = 0;
    for (int y = 0; y < all.height; ++y) {
        const auto row = Row(Surface(), y);
        const auto first = std::ranges::find_if(row, HasInk);
        if (first == row.end()) continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        // The distance to rend() is one past the last inked column: in a row 8 wide with ink in
        // columns 2 to 5 it is 6, which makes the width 6 - 2 = 4.
        right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), HasInk)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

bool Picture::IsOpaque() const {
    for (int y = 0; y < Bounds().height; ++y) {
        if (!std::ranges::all_of(Row(Surface(), y), IsSolid)) return false;
    }
    return true;
}

Picture Picture::Crop(const PixelRect& rect) const {
    Picture cropped(rect.width, rect.height);
    const Painter painter = cropped.Paint();
    // The negative offset moves the cut to the origin: with rect.x = 10, column 10 lands in column
    // 0.
    cairo_set_source_surface(painter.get(), Surface(), -rect.x, -rect.y);
    cairo_paint(painter.get());
    cairo_surface_flush(cropped.Surface());
    return cropped;
}

std::string Picture::ToPng() const {
    // Cairo hands over the PNG in chunks through a C callback, so the lambda captures nothing and
    // gets the string as `void*`.
    const auto append = [](void* png, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), append, &png)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return png;
}

std::string Picture::ToTexelFile() const {
    // Cairo leaves the alpha of a picture without any undefined.
    const uint32_t solid = cairo_image_surface_get_format(Surface()) == CAIRO_FORMAT_RGB24 ? 0xff000000 : 0;
    Texels picture{Bounds().width, Bounds().height, {}};
    for (int y = 0; y < picture.height; ++y) {
        for (const uint32_t pixel : Row(Surface(), y)) {
            // Cairo packs a pixel as 0xAARRGGBB, so 0x80402010 is stored as 40, 20, 10, 80 in hex.
            // Colours stay multiplied by alpha.
            const auto byte = [&](int shift) { return static_cast<uint8_t>((pixel | solid) >> shift); };
            picture.texels.push_back({byte(16), byte(8), byte(0), byte(24)});
        }
    }
    return TexelFile::Encode(std::move(picture));
}

}  // namespace lantern::content
