#include "levels/Brief.h"

#include <algorithm>
#include <cstdlib>

#include "board/rules/MagicGroups.h"
#include "levels/Dice.h"

namespace lantern::levels {
namespace {

/// Rises from 0 to `height` and falls again once in each period.
int Wave(int step, int period, int height) {
    return height - height * std::abs(2 * (step % period) - period) / period;
}

/// Rises from 0 to `height` over the first steps and stays there.
int Ramp(int step, int steps, int height) {
    return height * std::min(step, steps) / steps;
}

/// Every third level or so hides a few tiles: two at first, up to eight later.
int FaceDownTiles(const Brief& brief) {
    Dice dice(brief.bundle + " face down", brief.number);
    if (brief.number % 3 != 1 && (brief.number < 12 || dice.Below(6) != 0)) return 0;
    return 2 + 2 * dice.Below(1 + Ramp(brief.number, 30, 3));
}

// The tolerated bands leave room for the error of the estimate: they keep the true shares above 90 % for easy levels,
// within 40 to 90 % for normal ones and within 3 to 35 % for hard ones.

Brief EasyBrief(int number) {
    // The first levels cannot be lost; the last ones now and then can.
    const bool safe = number <= kFirstMagicLevelIndex + 1;
    return {.bundle = "easylevel",
            .number = number,
            .wanted = safe ? WinShare{100, 100} : WinShare{95, 98},
            .tolerated = {95, 100},
            .teachesMagic = number == kFirstMagicLevelIndex};
}

/// Size and difficulty swell with different periods, so that large does not always mean hard.
Brief NormalBrief(int number) {
    const int share = 80 - Ramp(number, 60, 6) - Wave(number, 14, 12 + Ramp(number, 90, 10));
    Brief brief{.bundle = "normallevel",
                .number = number,
                .tiles = 60 + Ramp(number, 90, 8) + Wave(number, 11, 16 + Ramp(number, 120, 30)),
                .fewestTiles = 56,
                .mostTiles = 112,
                .wanted = {share - 4, share + 4},
                .tolerated = {48, 84}};
    brief.faceDownTiles = FaceDownTiles(brief);
    return brief;
}

Brief HardBrief(int number) {
    const int share = 24 - Ramp(number, 60, 4) - Wave(number, 6, 9);
    Brief brief{.bundle = "hardlevel",
                .number = number,
                .tiles = 102 + Ramp(number, 40, 4) + Wave(number, 8, 14 + Ramp(number, 40, 24)),
                .fewestTiles = 100,
                .mostTiles = 144,
                .wanted = {share - 3, share + 3},
                .tolerated = {8, 27}};
    brief.faceDownTiles = FaceDownTiles(brief);
    return brief;
}

}  // namespace

Brief BriefFor(LadderFile file) {
    if (file.tier == LevelTier::Easy) return EasyBrief(file.number);
    return file.tier == LevelTier::Normal ? NormalBrief(file.number) : HardBrief(file.number);
}

Brief TutorialBrief(int number) {
    return {.bundle = "tutoriallevel", .number = number, .onePairPerFace = true};
}

}  // namespace lantern::levels
