/*
 * Reads the atlas index of the built content and paints the sprites of one atlas into a grid, each
 * with its name and size below. The number of sprites decides the columns, the columns decide the
 * cell size, and the sheet's height follows from both. Sizes in the index are in sprite units,
 * while the PNG files may have another resolution, so pictures are scaled to fit the index.
 */
#include "content/ContactSheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lantern::content {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 22;

void DrawLabel(cairo_t* painter, const std::string& label, int cell) {
    cairo_select_font_face(painter, "Saira Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter, 16);
    cairo_text_extents_t extents;
    cairo_text_extents(painter, label.c_str(), &extents);
    // The text is measured at 16 and shrunk if it is too wide, never enlarged. In a cell of 160, a
    // label 304 wide is set at 16 * 152 / 304 = 8.
    cairo_set_font_size(painter, 16 * std::min(1.0, (cell - kMargin) / extents.width));
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_move_to(painter, kMargin / 2.0, cell + kLabelHeight - kMargin);
    cairo_show_text(painter, label.c_str());
}

/// The lighter ground shows the sprite's full rectangle, and lets both dark and pale art be seen.
void DrawInCell(cairo_t* painter, const nlohmann::json& record, const Path& atlases, int cell) {
    const auto [width, height] = record.at("size").get<std::array<double, 2>>();
    const auto trim = record.at("trim").get<std::array<double, 4>>();
    // Small sprites are enlarged at most twice. In a cell of 160, one of 288 by 144 is halved to
    // 144 by 72 and placed at (8, 44).
    const double scale = std::min(2.0, (cell - 2 * kMargin) / std::max(width, height));
    cairo_translate(painter, (cell - width * scale) / 2, (cell - height * scale) / 2);
    cairo_scale(painter, scale, scale);
    cairo_set_source_rgb(painter, 0.42, 0.48, 0.5);
    cairo_rectangle(painter, 0, 0, width, height);
    cairo_fill(painter);

    const Picture picture =
        Picture::FromPng((atlases / record.at("file").get<std::string>()).replace_extension(".png"));
    // The picture holds only the trimmed part, so it is moved to its place within the full
    // rectangle and stretched to the trimmed size.
    cairo_translate(painter, trim[0], trim[1]);
    cairo_scale(painter, trim[2] / picture.Bounds().width, trim[3] / picture.Bounds().height);
    cairo_set_source_surface(painter, picture.Surface(), 0, 0);
    cairo_paint(painter);
}

}  // namespace

Picture DrawContactSheet(const Path& output, const std::string& atlas) {
    const Path indexFile = output / "atlases/index.json";
    const auto index = nlohmann::json::parse(ReadFile(indexFile));
    if (!index.contains(atlas)) throw ContentError({indexFile}, "there is no atlas " + atlas);
    const int count = static_cast<int>(index[atlas].size());
    // For 50 sprites the root of 90 rounds up to 10 columns, which gives cells of 192 and 5 rows
    // of 214.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.8))), 4, 12);
    const int cell = kSheetWidth / columns;

    Picture sheet(kSheetWidth, (count + columns - 1) / columns * (cell + kLabelHeight));
    const Painter ground = sheet.Paint();
    cairo_set_source_rgb(ground.get(), 0.16, 0.19, 0.21);
    cairo_paint(ground.get());
    int place = 0;
    for (const auto& [name, record] : index[atlas].items()) {
        const auto [row, column] = std::div(place++, columns);
        // Taken anew for each cell, so that the shifts and scales of one do not carry over to the
        // next.
        const Painter painter = sheet.Paint();
        cairo_translate(painter.get(), column * cell, row * (cell + kLabelHeight));
        const auto [width, height] = record.at("size").get<std::array<double, 2>>();
        // The label goes first, as DrawInCell moves and scales the painter.
        DrawLabel(painter.get(), fmt::format("{}  {}x{}", name, width, height), cell);
        DrawInCell(painter.get(), record, output / "atlases", cell);
    }
    return sheet;
}

}  // namespace lantern::content
