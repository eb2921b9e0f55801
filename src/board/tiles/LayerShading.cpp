#include "board/tiles/LayerShading.h"

#include <algorithm>
#include <array>

#include "board/tiles/CellTile.h"

namespace lantern {
namespace {

/// By layers below the highest. Each step is plain at a glance also on a small screen; warm, and never as dark as the
/// grey of a blocked tile.
constexpr std::array<Color, 5> kShades{{
    {1, 1, 1},
    {0.91f, 0.88f, 0.82f},
    {0.83f, 0.78f, 0.69f},
    {0.76f, 0.70f, 0.60f},
    {0.70f, 0.63f, 0.53f},
}};
constexpr double kShadeSeconds = 0.35;

void EaseTo(CellTile& tile, Color shade) {
    const Color from = tile.ImgFg->GetColor();
    if (from == shade) return;
    Tween::Value(&tile, 0, 1, kShadeSeconds, [&tile, from, shade](float done) {
        const Color now = (from * (1 - done) + shade * done).WithAlpha(1);
        tile.ImgFg->SetColor(now);
        tile.ImgBg->SetColor(now);
        tile.ImgValue->SetColor(now);
    });
}

}  // namespace

void ShadeLayers(const BoardMap<Ref<CellTile>>& board) {
    int highest = 0;
    for (const auto& [pos, tile] : board) highest = std::max(highest, pos.z);
    for (const auto& [pos, tile] : board) {
        EaseTo(*tile, kShades[std::min<std::size_t>(highest - pos.z, kShades.size() - 1)]);
    }
}

}  // namespace lantern
