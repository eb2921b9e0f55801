#include "Measures.h"
#include "Player.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "board/scoring/ComboManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"

namespace lantern {

namespace {

constexpr std::size_t kMostTiles = 144;
constexpr int kComboPairs = 16;
/// Three matches a second, which nobody keeps up for long.
constexpr int kFramesPerPair = 20;
constexpr int kPairsPerLevel = 4;

int FirstLargestLevel() {
    int index = 0;
    while (LevelManager::Instance().GetLevelData<ClassicLevelData>(index)->TileDatas.size() < kMostTiles) ++index;
    return index;
}

double LongestFrameOfStart(Player& player, int levelIndex) {
    const auto start = [&] {
        LevelManager::Instance().StartLevel<ClassicLevelData>(levelIndex, /*autoStart=*/true);
        return 0.0;
    };
    return player.DrawAfter(start, 90).frameMs.Most();
}

void MeasureCombo(Player& player) {
    Frames frames;
    for (int pair = 0; pair < kComboPairs; ++pair) {
        GameManager::Instance().AutoMatch();
        player.Draw(kFramesPerPair, frames);
    }
    const double median = frames.frameMs.Median();
    PrintFigure(fmt::format("median frame of a combo of {}, times the floor", ComboManager::Instance().Combo()),
                frames.TimesFloor(), 8, fmt::format("{:.1f} ms, floor {:.1f} ms", median, frames.floorMs.Median()));
    PrintFigure("its 99th percentile, times the median", frames.frameMs.Percentile(99) / median, 2);
    PrintFigure("most draw calls", frames.drawCalls.Most(), 24);
    PrintFigure("median update, ms", frames.updateMs.Median(), 1);
    PrintFigure("MB of textures", player.Do("draw")["textureMb"], 64);
}

/// Each level is dealt, gets a few matches and is then won as a developer would, with all the screens that follow.
void PlayUpTo(Player& player, int level) {
    GameManager& game = GameManager::Instance();
    while (StatusUtil::CurrentClassicLevelIndex() + 1 < level) {
        for (int pair = 0; pair < kPairsPerLevel && game.GetMatchCount() > 1; ++pair) {
            game.AutoMatch();
            player.Pass(0.6);
        }
        player.AwaitBoard();
        game.CompleteGame();
        player.Pass(3);
        player.AwaitBoard();
        // The driver keeps a log until it is asked for it.
        player.Do("log");
    }
}

}  // namespace

void MeasureBoard() {
    fmt::print("On a board of {} tiles\n", kMostTiles);
    Player player(1);
    const int largest = FirstLargestLevel();
    // Far enough from the first level and from each other that both have a new background to load.
    const double before = LongestFrameOfStart(player, largest + GameConfig::RandomGameBgThemeLevelCount);
    PrintFigure("longest frame of a level's start, ms", std::max(before, LongestFrameOfStart(player, largest)), 50);
    MeasureCombo(player);
}

void MeasureMemory(double bareMemory) {
    fmt::print("Over 200 levels, off screen\n");
    Player player(1);
    PlayUpTo(player, 50);
    const double early = Memory("VmRSS");
    PlayUpTo(player, 200);
    const double late = Memory("VmRSS");
    const double peak = Memory("VmHWM");
    PrintFigure("peak MB above the bare window", peak - bareMemory, 120, fmt::format("{:.0f} MB", peak));
    PrintFigure("MB grown from level 50 to level 200", late - early, 5,
                fmt::format("{:.0f} to {:.0f} MB", early, late));
    PrintFigure("most MB of textures", player.MostTextureMb(), 64);
}

}  // namespace lantern
