/*
 * Turns drawings into dealt levels in two parallel passes. The first finds the layouts of every
 * shape; CastLadder then gets them all at once, and the second pass deals each blank level.
 * Tutorial and easy drawings skip the first pass and keep the layers they were drawn with.
 */
#include "levels/LevelSet.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "levels/Casting.h"
#include "levels/Layering.h"

namespace lantern::levels {
namespace {

/// `work(input)` for each input, in the inputs' order. An exception reaches the caller.
template <class Input, class Work>
auto MapInParallel(const std::vector<Input>& inputs, Work work) {
    std::vector<decltype(work(inputs.front()))> results(inputs.size());
    std::atomic<std::size_t> next = 0;
    // These must be declared after the results and the counter: if get() throws, the remaining
    // futures wait for their threads before anything those threads use is destroyed.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index is handed out once, so no two threads write the same result and no lock
            // is needed.
            for (std::size_t i = next++; i < inputs.size(); i = next++) results[i] = work(inputs[i]);
        });
    }
    for (auto& worker : workers) worker.get();
    return results;
}

Layout AsDrawn(const Drawing& drawing) {
    return MakeLayout(drawing.name, drawing.Positions());
}

}  // namespace

std::vector<Level> MakeLevels(const Drawings& drawings) {
    if (drawings.easy.size() != kEasyLevelFileCount) throw std::runtime_error("The ladder needs nine easy levels");
    std::vector<Level> blanks;
    for (int number = 0; const Drawing& drawing : drawings.tutorial) {
        blanks.push_back({TutorialBrief(number++), AsDrawn(drawing)});
    }
    for (int number = 0; const Drawing& drawing : drawings.easy) {
        blanks.push_back({BriefFor({LevelTier::Easy, number++}), AsDrawn(drawing)});
    }
    for (auto& [file, layout] : CastLadder(MapInParallel(drawings.shapes, LayoutsOf))) {
        blanks.push_back({BriefFor(file), std::move(layout)});
    }
    return MapInParallel(blanks, [](const Level& blank) { return DealLevel(blank.brief, blank.layout); });
}

const Level& LevelAt(const std::vector<Level>& levels, int levelIndex) {
    const Brief brief = BriefFor(LadderFileAt(levelIndex));
    const auto found = std::ranges::find_if(levels, [&brief](const Level& level) {
        // MakeLevels counts from 0 for the tutorial and again for the easy levels, so a number
        // alone could fit several levels.
        return level.brief.number == brief.number && level.brief.bundle == brief.bundle;
    });
    if (found == levels.end()) throw std::out_of_range("There is no such level");
    return *found;
}

}  // namespace lantern::levels
