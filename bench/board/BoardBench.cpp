// What the whole game costs on its largest board, at 1080 x 1920: starting the level, and a long combo on it.

#include <algorithm>
#include <chrono>

#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "board/scoring/ComboManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "drive/Driver.h"
#include "engine/host/Clock.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {
namespace {

constexpr std::size_t kTiles = 144;
constexpr int kPairs = 16;
/// Three matches a second, which nobody keeps up for long.
constexpr int kFramesPerPair = 20;

/// One figure of each frame.
class Series {
public:
    void Add(const Json& values) { _values.insert(_values.end(), values.begin(), values.end()); }
    double Most() const { return std::ranges::max(_values); }
    double Median() {
        std::ranges::sort(_values);
        return _values[_values.size() / 2];
    }

private:
    std::vector<double> _values;
};

int FirstLargestLevel() {
    int index = 0;
    while (LevelManager::Instance().GetLevelData<ClassicLevelData>(index)->TileDatas.size() < kTiles) ++index;
    return index;
}

void MeasureStart(Driver& driver, int levelIndex) {
    const auto start = std::chrono::steady_clock::now();
    GameManager::Instance().ExitGame();
    LevelManager::Instance().StartLevel<ClassicLevelData>(levelIndex, /*autoStart=*/true);
    const std::chrono::duration<double, std::milli> deal = std::chrono::steady_clock::now() - start;
    Json frames = driver.Execute("frames 90")["frameMs"];
    frames[0] = frames[0].get<double>() + deal.count();
    Series frameMs;
    frameMs.Add(frames);
    fmt::print("starting level {} on background {}: deal {:.1f} ms, longest frame {:.1f} ms (at most 50)\n",
               levelIndex + 1, StatusUtil::CurrentGameBgThemeIndex(), deal.count(), frameMs.Most());
}

void MeasureCombo(Driver& driver) {
    Series frameMs, updateMs, drawCalls, floorMs;
    for (int pair = 0; pair < kPairs; ++pair) {
        GameManager::Instance().AutoMatch();
        const Json answer = driver.Execute(fmt::format("frames {}", kFramesPerPair));
        frameMs.Add(answer["frameMs"]);
        updateMs.Add(answer["updateMs"]);
        drawCalls.Add(answer["drawCalls"]);
        floorMs.Add(answer["floorMs"]);
    }
    fmt::print("a combo of {}: median frame {:.1f} ms = {:.1f} x one full-screen picture (at most 8)\n",
               ComboManager::Instance().Combo(), frameMs.Median(), frameMs.Median() / floorMs.Median());
    fmt::print("  up to {} draw calls (at most 24), median update {:.2f} ms (under 1)\n", drawCalls.Most(),
               updateMs.Median());
}

int Run() {
    const TemporaryFolder dataFolder;
    GameOptions options = Driver::DefaultOptions();
    options.engine.device.dataFolder = dataFolder.Path();
    options.status = {{"IsCompleteTutorial", "true"}, {"IsTutorialHustle", "true"}};
    Driver driver(options);
    // The race's daily tip would cover the board.
    StatusUtil::SetHustlePopTime(Clock::Now());
    driver.Wait(4);
    driver.Execute("frames 10");

    const int largest = FirstLargestLevel();
    // Ten levels apart, so that the second start also has a new background to load.
    MeasureStart(driver, largest - GameConfig::RandomGameBgThemeLevelCount);
    MeasureStart(driver, largest);
    MeasureCombo(driver);
    return 0;
}

}  // namespace
}  // namespace lantern

int main() {
    return lantern::Run();
}
