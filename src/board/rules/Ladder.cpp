/*
 * Turns a level index into a tier and file number: the easy files once, then repeating loops of
 * three normal levels and a hard one.
 */
#include "board/rules/Ladder.h"

#include <array>

namespace lantern {
namespace {

constexpr int kNormalLevelLoopCount = 3;
constexpr int kHardLevelLoopCount = 1;
constexpr int kOneLoopCount = kNormalLevelLoopCount + kHardLevelLoopCount;

/// None shares a factor with a file count, which makes each pass a permutation.
constexpr std::array kRandomSeed{1, 571, 677, 269, 347, 499, 673, 761, 809, 877};

// The first pass runs in file order, later ones are scrambled. With 7 files, pass 1 would begin
// 571 * 1 % 7 = 4, then 1, then 5.
int FileNumber(int levelsBefore, int fileCount) {
    const int pass = levelsBefore / fileCount;
    const int place = levelsBefore % fileCount;
    if (pass == 0) return place;
    return kRandomSeed[pass % kRandomSeed.size()] * (place + 1) % fileCount;
}

}  // namespace

LadderFile LadderFileAt(int levelIndex) {
    if (levelIndex < kEasyLevelFileCount) return {LevelTier::Easy, levelIndex};
    const int loop = (levelIndex - kEasyLevelFileCount) / kOneLoopCount;
    // Five levels past the easy ones is loop 1, place 1, hence normal level 3 * 1 + 1 = 4.
    const int place = (levelIndex - kEasyLevelFileCount) % kOneLoopCount;
    if (place >= kNormalLevelLoopCount) return {LevelTier::Hard, FileNumber(loop, kHardLevelFileCount)};
    return {LevelTier::Normal, FileNumber(kNormalLevelLoopCount * loop + place, kNormalLevelFileCount)};
}

}  // namespace lantern
