#pragma once

// What a match is worth, and what a level's total earns.

namespace lantern {

/// Numbered like ComboGrade, which also has the values that only a developer can set.
enum class ScoreGrade { SPlus = 1, S = 2, A = 3, B = 4 };

/// The score of the match that brought the combo to `combo`: 120, 140, ... and 300 from the tenth on.
int StepScore(int combo);

/// S+ takes one unbroken combo over the whole level; each further run costs up to 900 points.
ScoreGrade GradeOf(int totalScore, int tileCount);

}  // namespace lantern
