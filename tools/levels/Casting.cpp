#include "levels/Casting.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "levels/Brief.h"
#include "levels/Dice.h"

namespace lantern::levels {
namespace {

/// Up to this level the files are played in the order of their numbers.
constexpr int kFirstPassEnd = kEasyLevelFileCount + kNormalLevelFileCount / 3 * 4;
constexpr int kLevelsLookedAt = 10'000;
/// How many levels lie at least between two of one shape during the first pass.
constexpr int kShapeRest = 24;

/// The normal and hard files in the order a player first meets them, and the files each is played close to.
struct Itinerary {
    std::vector<LadderFile> order;
    std::map<LadderFile, std::set<LadderFile>> neighbours;

    Itinerary() {
        for (int index = kEasyLevelFileCount; index < kLevelsLookedAt; ++index) {
            const LadderFile file = LadderFileAt(index);
            if (neighbours.try_emplace(file).second) order.push_back(file);
            const int reach = index < kFirstPassEnd ? kShapeRest : 1;
            for (int before = std::max(index - reach, kEasyLevelFileCount); before < index; ++before) {
                neighbours[file].insert(LadderFileAt(before));
                neighbours[LadderFileAt(before)].insert(file);
            }
        }
    }
};

class Caster {
public:
    explicit Caster(std::vector<std::vector<Layout>> layoutsByShape)
        : _unused(std::move(layoutsByShape)), _uses(_unused.size()) {
        std::set<std::vector<TilePos>> seen;
        Dice dice("casting");
        // Ties go to the earlier shape, which would parade the drawings file by file.
        ShuffleInPlace(_unused, dice.AsChance());
        for (std::vector<Layout>& layouts : _unused) {
            std::erase_if(layouts, [&seen](const Layout& layout) { return !seen.insert(layout.tiles).second; });
            ShuffleInPlace(layouts, dice.AsChance());
        }
    }

    Layout Cast(LadderFile file, const std::set<LadderFile>& neighbours) {
        const Choice choice = Choose(BriefFor(file), ShapesOf(neighbours));
        _shapeOf[file] = choice.shape;
        ++_uses[choice.shape];
        Layout layout = std::move(*choice.layout);
        _unused[choice.shape].erase(choice.layout);
        return layout;
    }

private:
    /// A shape's earlier turn weighs as much as missing the size by this many tiles.
    static constexpr int kCostOfATurn = 6;

    struct Choice {
        std::size_t shape = 0;
        std::vector<Layout>::iterator layout;
        int cost = std::numeric_limits<int>::max();
    };

    std::set<std::size_t> ShapesOf(const std::set<LadderFile>& files) const {
        std::set<std::size_t> shapes;
        for (const LadderFile file : files) {
            if (const auto cast = _shapeOf.find(file); cast != _shapeOf.end()) shapes.insert(cast->second);
        }
        return shapes;
    }

    Choice Choose(const Brief& brief, const std::set<std::size_t>& resting) {
        Dice dice(brief.bundle + " shape", brief.number);
        Choice best;
        for (std::size_t shape = 0; shape < _unused.size(); ++shape) {
            if (!resting.contains(shape)) Audition(shape, brief, dice.Below(kCostOfATurn), best);
        }
        if (best.cost == Choice{}.cost) throw std::runtime_error("Too few shapes are drawn for " + brief.bundle);
        return best;
    }

    void Audition(std::size_t shape, const Brief& brief, int whim, Choice& best) {
        for (auto layout = _unused[shape].begin(); layout != _unused[shape].end(); ++layout) {
            const int tiles = layout->TileCount();
            if (tiles < brief.fewestTiles || tiles > brief.mostTiles) continue;
            const int cost = kCostOfATurn * _uses[shape] + std::abs(tiles - brief.tiles) * 2 + whim;
            if (cost < best.cost) best = {shape, layout, cost};
        }
    }

    std::vector<std::vector<Layout>> _unused;
    std::vector<int> _uses;
    std::map<LadderFile, std::size_t> _shapeOf;
};

}  // namespace

std::map<LadderFile, Layout> CastLadder(std::vector<std::vector<Layout>> layoutsByShape) {
    const Itinerary itinerary;
    Caster caster(std::move(layoutsByShape));
    std::map<LadderFile, Layout> cast;
    for (const LadderFile file : itinerary.order) cast[file] = caster.Cast(file, itinerary.neighbours.at(file));
    return cast;
}

}  // namespace lantern::levels
