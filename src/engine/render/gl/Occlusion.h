#pragma once

#include <span>
#include <vector>

#include "engine/scene/Geometry.h"

namespace lantern {

/// Knows which rectangles of a frame are covered by something opaque, as the frame is walked from the front. Most of
/// a board lies under other tiles, and a software rasteriser pays for every pixel that it is given.
class Occlusion {
public:
    void Clear() { _covers.clear(); }
    /// In pixels. Only those whose centres are safely inside count as covered.
    void Cover(const Rect& rect);
    /// Pieces of `rect` that hold all of it that shows, and what is not worth cutting away. They meet between pixels
    /// and never overlap. Good until the next call.
    std::span<const Rect> Uncovered(const Rect& rect);

private:
    void CutAway(const Rect& cover);

    std::vector<Rect> _covers;
    std::vector<Rect> _pieces;
};

}  // namespace lantern
