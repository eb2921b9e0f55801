#include "levels/Layering.h"

#include <algorithm>
#include <array>
#include <set>

#include "board/rules/Cover.h"

namespace lantern::levels {
namespace {

using Layer = std::vector<Drawing::Mark>;

constexpr std::size_t kFewestTiles = 56;
constexpr std::size_t kMostTiles = 144;

/// Whether a layer's tiles straddle those below, across and along the board.
struct Offset {
    int x;
    int y;
};
constexpr std::array<Offset, 4> kOffsets{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};

/// The reliefs that a layer may be cut at, as sums over a tile's four quarters.
constexpr std::array kContours{4, 6, 8, 10, 12};

std::vector<TilePos> PositionsOf(const Layer& layer) {
    return Drawing{.marks = layer}.Positions();
}

/// The relief of the drawing under a tile, summed over its quarters.
int ReliefUnder(const Layer& ground, TilePos tile) {
    int sum = 0;
    for (const auto& [pos, relief] : ground) {
        if (Overlaps(pos, tile)) sum += relief * (pos.x == tile.x ? 2 : 1) * (pos.y == tile.y ? 2 : 1);
    }
    return sum;
}

/// Every place at the offset from a tile of `below` where a tile would rest firmly.
Layer Seats(const Layer& ground, TilePositions below, Offset offset) {
    std::set<TilePos> places;
    for (const TilePos tile : below) {
        for (const int dx : {-offset.x, offset.x}) {
            for (const int dy : {-offset.y, offset.y}) places.insert({tile.x + dx, tile.y + dy, tile.z + 1});
        }
    }
    Layer seats;
    for (const TilePos place : places) {
        if (IsSupported(below, place)) seats.push_back({place, ReliefUnder(ground, place)});
    }
    return seats;
}

/// Tiles without a neighbour on their layer. A few are accents; many look spilled.
std::size_t CountStrays(TilePositions layer) {
    return std::ranges::count_if(layer, [layer](TilePos tile) {
        return std::ranges::none_of(layer, [tile](TilePos other) {
            return other != tile && std::abs(other.x - tile.x) <= 2 && std::abs(other.y - tile.y) <= 2;
        });
    });
}

bool SitsWell(TilePositions layer, TilePositions below) {
    // A layer that shrinks too fast is a speck on a plain; only a summit may do that.
    const bool tapers = layer.size() * 3 >= below.size() || (below.size() <= 16 && layer.size() >= 2);
    return !layer.empty() && tapers && layer.size() <= below.size() && !HasOverlap(layer) &&
           CountStrays(layer) <= (layer.size() <= 4 ? 4 : 2);
}

std::set<std::vector<TilePos>> NextLayers(const Layer& ground, TilePositions below) {
    std::set<std::vector<TilePos>> layers;
    for (const Offset offset : kOffsets) {
        Layer seats = Seats(ground, below, offset);
        for (const int contour : kContours) {
            std::erase_if(seats, [contour](const Drawing::Mark& seat) { return seat.relief < contour; });
            if (auto layer = PositionsOf(seats); SitsWell(layer, below)) layers.insert(std::move(layer));
        }
    }
    return layers;
}

/// Tries every way of piling layers on one ground.
class Builder {
public:
    Builder(const std::string& name, Layer ground, std::vector<Layout>& layouts)
        : _name(name), _ground(std::move(ground)), _layouts(layouts) {}

    void Build() { Pile(PositionsOf(_ground), /*straddles=*/0); }

private:
    /// More shifted layers than this blur the drawing.
    static constexpr int kMostStraddles = 2;

    void Pile(const std::vector<TilePos>& layer, int straddles) {
        if (_tiles.size() + layer.size() > kMostTiles || straddles > kMostStraddles) return;
        _tiles.insert(_tiles.end(), layer.begin(), layer.end());
        if (IsFinished(layer)) _layouts.push_back(MakeLayout(_name, _tiles));
        if (layer.front().z + 1 < kMostLayers) {
            for (const auto& next : NextLayers(_ground, layer)) Pile(next, straddles + Straddles(next, layer));
        }
        _tiles.resize(_tiles.size() - layer.size());
    }

    /// A top as wide as the ground would hide the relief.
    bool IsFinished(TilePositions top) const {
        return _tiles.size() % 2 == 0 && _tiles.size() >= kFewestTiles && top.size() * 2 <= _ground.size();
    }

    static bool Straddles(TilePositions layer, TilePositions below) {
        return std::ranges::count(below, TilePos{layer[0].x, layer[0].y, below[0].z}) == 0;
    }

    const std::string& _name;
    Layer _ground;
    std::vector<Layout>& _layouts;
    std::vector<TilePos> _tiles;
};

}  // namespace

std::vector<Layout> LayoutsOf(const Drawing& shape) {
    std::vector<Layout> layouts;
    Builder(shape.name, shape.marks, layouts).Build();
    Layer trimmed = shape.marks;
    if (std::erase_if(trimmed, [](const Drawing::Mark& mark) { return mark.relief == 0; }) > 0) {
        Builder(shape.name, trimmed, layouts).Build();
    }
    return layouts;
}

}  // namespace lantern::levels
