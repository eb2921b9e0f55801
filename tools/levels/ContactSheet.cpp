/*
 * Draws a range of levels as a grid of small captioned boards and writes it to a PNG through
 * Cairo. All drawing uses full-size board units, and a single scale on the canvas reduces them to
 * pixels. Each cell moves the origin to its own centre, so the board and caption code need not
 * know where on the sheet they are.
 */
#include "levels/ContactSheet.h"

#include <algorithm>
#include <array>
#include <memory>

#include <cairo.h>
#include <fmt/core.h>

#include "board/rules/BoardFit.h"
#include "board/rules/DrawOrder.h"
#include "levels/LevelSet.h"

namespace lantern::levels {
namespace {

constexpr int kColumns = 10;
constexpr glm::vec2 kBoardArea{1040, 1330};
// Exceeds the board area by 60 units across and 120 down, which leaves a gap and room for the
// caption. At the scale below, a cell takes about 198 by 261 pixels.
constexpr glm::vec2 kCell{1100, 1450};
constexpr float kScale = 0.18f;

constexpr unsigned kTable = 0x17433b;
constexpr unsigned kTileEdge = 0x3c2f22;
constexpr unsigned kTileBack = 0x3f8fd0;
constexpr unsigned kCaption = 0xffffff;
constexpr unsigned kHardCaption = 0xffb070;
// Indexed by a tile's layer, so `pos.z` must stay below kMostLayers.
constexpr std::array<unsigned, kMostLayers> kLayerTints{0xb7ad94, 0xe6dcc0, 0xfbe08a, 0xf7b160, 0xee7550};

void SetColour(cairo_t* canvas, unsigned rgb, double alpha = 1) {
    // The shift binds tighter than the mask. 0x17433b splits into 23, 67 and 59, each divided by
    // 255. The red part is not masked, so the colour must fit in 24 bits.
    cairo_set_source_rgba(canvas, (rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

/// `centre` is in the board's coordinates, where y grows upwards.
void FillBox(cairo_t* canvas, glm::vec2 centre, glm::vec2 size, unsigned rgb, double alpha = 1) {
    SetColour(canvas, rgb, alpha);
    // Cairo's y grows downwards, hence the sign change. A box 40 high centred at y = 100 starts at
    // -120 and ends at -80.
    cairo_rectangle(canvas, centre.x - size.x / 2, -centre.y - size.y / 2, size.x, size.y);
    cairo_fill(canvas);
}

bool IsFaceDown(const Level& level, TilePos pos) {
    // The face-down list holds indexes into the layout's tiles, not positions.
    return std::ranges::any_of(level.faceDownTiles, [&](int tile) { return level.layout.tiles[tile] == pos; });
}

void DrawBoard(cairo_t* canvas, const Level& level) {
    const std::vector<TilePos>& tiles = level.layout.tiles;
    const glm::ivec2 counts = GridCounts(tiles);
    const glm::vec2 size = FitTileSize(counts, GetLeftestPos(tiles).z, kBoardArea);
    // Later boxes paint over earlier ones, so the sequence from DrawOrder decides what covers
    // what.
    for (const auto [pos, isShadow] : DrawOrder(tiles)) {
        const glm::vec2 centre = PlaceTile(pos, counts, size) + LayerOffset(size) * static_cast<float>(pos.z);
        if (isShadow) {
            // Takes one layer's offset back off, so the shadow lies where a tile one layer lower
            // would be.
            FillBox(canvas, centre - LayerOffset(size), size, 0, 0.35);
            continue;
        }
        FillBox(canvas, centre, size, kTileEdge);
        // The smaller box leaves a rim of 6% of the tile's size on each side in the edge colour.
        FillBox(canvas, centre, size * 0.88f, IsFaceDown(level, pos) ? kTileBack : kLayerTints[pos.z]);
    }
}

void DrawCaption(cairo_t* canvas, const Level& level, int index) {
    const std::string caption =
        fmt::format("{} {} {} {}%", index + 1, level.layout.shape, level.layout.TileCount(), level.winShare);
    // The tier comes from the ladder position, so `index` must be the level's place in the whole
    // ladder, counted from 0.
    SetColour(canvas, LadderFileAt(index).tier == LevelTier::Hard ? kHardCaption : kCaption);
    cairo_set_font_size(canvas, 72);
    cairo_move_to(canvas, -kBoardArea.x / 2, kCell.y / 2 - 40);
    cairo_show_text(canvas, caption.c_str());
}

void DrawCell(cairo_t* canvas, const Level& level, int index, glm::vec2 cell) {
    // Column 2, row 1 has its centre at (2750, 2175).
    const glm::vec2 centre = (cell + 0.5f) * kCell;
    cairo_save(canvas);
    cairo_translate(canvas, centre.x, centre.y);
    DrawBoard(canvas, level);
    DrawCaption(canvas, level, index);
    // Undoes the translation; otherwise the next cell would be placed relative to this one.
    cairo_restore(canvas);
}

}  // namespace

void DrawContactSheet(const std::vector<Level>& levels, int first, int count, const std::filesystem::path& png) {
    // Rows round up: 23 levels need 10 columns and (23 + 9) / 10 = 3 rows, about 1980 by 783
    // pixels.
    const glm::ivec2 pixels = glm::vec2(std::min(count, kColumns), (count + kColumns - 1) / kColumns) * kCell * kScale;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.x, pixels.y), cairo_surface_destroy);
    // Declared after the surface, so the context is released first.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(picture.get()), cairo_destroy);
    SetColour(canvas.get(), kTable);
    cairo_paint(canvas.get());
    cairo_scale(canvas.get(), kScale, kScale);
    for (int i = 0; i < count; ++i) {
        DrawCell(canvas.get(), LevelAt(levels, first + i), first + i, {i % kColumns, i / kColumns});
    }
    // A surface that could not be created reports its error here too, as Cairo keeps the status in
    // the object.
    if (const auto status = cairo_surface_write_to_png(picture.get(), png.c_str()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", png.string(), cairo_status_to_string(status)));
    }
}

}  // namespace lantern::levels
