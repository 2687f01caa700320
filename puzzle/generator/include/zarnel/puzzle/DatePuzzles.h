// The puzzle of a date, kept apart from its neighbours: no answer of a date's puzzle is an answer
// of the six days before it, and no word is an answer on more than three days of a calendar year.
//
// The rule is kept by making a year's puzzles in order from 1 January: each day's words leave out
// the answers of the six days before, those already given on three days that year and the
// beginnings of the day before, so that consecutive days share none; a word is drawn with a
// chance in proportion to the days it has left, and no day within 30 days of another has its ten
// letters, across New Year too. The ten letters are drawn against each letter's budget of days for
// the year: as many as nineteen twentieths of its words' answers, but none on more days than the
// others leave it, so that the letters of few words are used as fully as those of many and no
// letter stands in nearly every puzzle; a letter not on the day before is drawn the more readily,
// so that consecutive days share fewer letters. So that no date needs the puzzles of the years
// before, the six days either side of New Year draw on words that never meet: 1 to 6 January on a
// fixed eighth of the beginnings, 26 to 31 December on the rest, and the 30 days either side on
// sets of ten letters that never meet.
// Where the words' dated answers of the date's year are at hand (TGeneratorWords::DatedAnswers),
// they stand in for the days before, and the date is made alone: the same puzzle.
#pragma once

#include <optional>
#include <vector>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel {

// The puzzle of Date at Level (that of the date's weekday when left out), titled
// "Puzzle of 26 December 2026, hard". The days before it in its year are made at their weekday's
// levels, whatever Level is, so a puzzle asked at another level keeps clear of the same answers.
// With a common list too small for the rule, a day whose puzzle cannot keep it is made without
// it. A file of dated answers that cannot be used leaves its reason in DatedAnswersFault. Throws
// EGenerateError when the words allow no puzzle at all.
TGeneratedPuzzle GenerateDatePuzzle(const TGeneratorWords& Words, const TDate& Date,
                                    std::optional<TLevel> Level = std::nullopt);

// The puzzles of the dates from First to Last, each at its weekday's level and as
// GenerateDatePuzzle gives it, made in one run.
std::vector<TGeneratedPuzzle> GenerateDatePuzzles(const TGeneratorWords& Words, const TDate& First,
                                                  const TDate& Last);

}  // namespace U_Zarnel
