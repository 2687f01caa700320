// The puzzle of a date, kept apart from its neighbours: no answer of a date's puzzle is an answer
// of the six days before it, and no word is an answer on more than three days of a calendar year.
//
// The rule is kept by construction, so that a date needs at most seventeen other days' puzzles:
// days a week apart form a lane, each beginning belongs to one lane, and each lane's days of a
// year fall into three stretches in which a word is an answer at most once.
#pragma once

#include <optional>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel {

// The puzzle of Date at Level (that of the date's weekday when left out), titled
// "Puzzle of 26 December 2026, hard". The days before it in its stretch are made at their
// weekday's levels, whatever Level is, so a puzzle asked at another level keeps clear of the same
// answers.
// With a common list too small for the rule, a day whose puzzle cannot keep it is made without
// it. Throws EGenerateError when the words allow no puzzle at all.
TGeneratedPuzzle GenerateDatePuzzle(const TGeneratorWords& Words, const TDate& Date,
                                    std::optional<TLevel> Level = std::nullopt);

}  // namespace U_Zarnel
