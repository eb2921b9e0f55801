// The rules on the largest board, and the making of all levels. `ofBudget` is the share used of the time allowed.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "board/rules/Cover.h"
#include "board/rules/Shuffle.h"
#include "levels/Dice.h"
#include "levels/LevelSet.h"

namespace lantern::levels {
namespace {

void ReportAgainst(benchmark::State& state, double budgetSeconds) {
    state.counters["ofBudget"] = {budgetSeconds,
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// Of the 144-tile levels the one with the widest ground, where the fewest cover tests end early; in deal order.
const Level& LargestLevel() {
    static const Level largest = [] {
        Level level = std::ranges::max(MakeLevels(LoadDrawings(LANTERN_DRAWINGS)), {}, [](const Level& candidate) {
            return std::pair(candidate.layout.TileCount(), std::ranges::count(candidate.layout.tiles, 0, &TilePos::z));
        });
        ShuffleInPlace(level.layout.tiles, Dice("deal order").AsChance());
        return level;
    }();
    return largest;
}

void FullRecheck(benchmark::State& state) {
    const Level& level = LargestLevel();
    for (auto _ : state) benchmark::DoNotOptimize(CoverStates(level.layout.tiles));
    state.counters["tiles"] = level.layout.TileCount();
    ReportAgainst(state, 50e-6);
}

void ReDeal(benchmark::State& state) {
    const Level& level = LargestLevel();
    Dice dice("re-deal");
    for (auto _ : state) benchmark::DoNotOptimize(PlanRedeal(level.layout.tiles, level.values, dice.AsChance()));
    ReportAgainst(state, 1e-3);
}

void MakeAllLevels(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MakeLevels(LoadDrawings(LANTERN_DRAWINGS)));
    ReportAgainst(state, 20);
}

BENCHMARK(FullRecheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(MakeAllLevels)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace lantern::levels
