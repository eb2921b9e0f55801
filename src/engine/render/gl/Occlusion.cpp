#include "engine/render/gl/Occlusion.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

namespace lantern {

namespace {

/// Two more triangles cost about as much as drawing this many pixels.
constexpr float kPieceCost = 2000;
/// Just short of a pixel's centre, which a rasteriser's rounding may put on either side of an edge.
constexpr float kAlmostHalf = 0.48f;

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

/// `Rect::Overlaps` for rectangles that are not empty, and quick enough to try every quad against every cover.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Below, above, left and right. Some may be empty.
std::array<Rect, 4> Around(const Rect& hole, const Rect& rect) {
    return {Rect{rect.min, {rect.max.x, hole.min.y}}, Rect{{rect.min.x, hole.max.y}, rect.max},
            Rect{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}};
}

}  // namespace

void Occlusion::Cover(const Rect& rect) {
    const Rect whole{glm::ceil(rect.min - kAlmostHalf), glm::floor(rect.max + kAlmostHalf)};
    if (!whole.Empty() && Area(whole) > kPieceCost) _covers.push_back(whole);
}

std::span<const Rect> Occlusion::Uncovered(const Rect& rect) {
    if (rect.Empty()) return {};
    _pieces.assign(1, rect);
    for (const Rect& cover : _covers) {
        if (Meet(cover, rect)) CutAway(cover);
    }
    return _pieces;
}

void Occlusion::CutAway(const Rect& cover) {
    for (std::size_t i = _pieces.size(); i-- > 0;) {
        if (!Meet(cover, _pieces[i])) continue;
        const Rect hole = _pieces[i].Intersection(cover);
        const std::array rest = Around(hole, _pieces[i]);
        const auto morePieces = std::ssize(rest) - std::ranges::count_if(rest, &Rect::Empty) - 1;
        if (Area(hole) < static_cast<float>(morePieces) * kPieceCost) continue;
        _pieces[i] = _pieces.back();
        _pieces.pop_back();
        std::ranges::remove_copy_if(rest, std::back_inserter(_pieces), &Rect::Empty);
    }
}

}  // namespace lantern
