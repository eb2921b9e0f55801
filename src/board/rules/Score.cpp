/*
 * Prices single matches and grades a total by its distance from 300 points per pair.
 */
#include "board/rules/Score.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int kFirstMatchScore = 120;
constexpr int kScorePerComboStep = 20;
constexpr int kLargestMatchScore = 300;

}  // namespace

int StepScore(int combo) {
    return std::clamp(kFirstMatchScore + kScorePerComboStep * (combo - 1), kFirstMatchScore, kLargestMatchScore);
}

ScoreGrade GradeOf(int totalScore, int tileCount) {
    // With 40 tiles the ideal is 6000; one unbroken run of 20 matches earns 5100, and its
    // shortfall of 900 still gets S+.
    const int shortfall = kLargestMatchScore / 2 * tileCount - totalScore;
    if (shortfall <= 900) return ScoreGrade::SPlus;
    if (shortfall <= 1800) return ScoreGrade::S;
    return shortfall <= 3500 ? ScoreGrade::A : ScoreGrade::B;
}

}  // namespace lantern
