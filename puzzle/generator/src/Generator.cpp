#include "zarnel/puzzle/Generator.h"

#include "WordPool.h"
#include "zarnel/puzzle/Counted.h"

namespace U_Zarnel {

// Bands chosen on the shipped lists: of the puzzles with one solution, about one in twelve has so
// few dead ends, and one in sixteen needs so many rounds with so many dead ends.
TLevelBand LevelBand(TLevel Level) {
  switch (Level) {
    case TLevel::Easy:
      return {.MaxWordSize = 20,
              .MinDeadEnds = 0,
              .MaxDeadEnds = 9,
              .MinRounds = 1,
              .MaxRounds = 3,
              .MinAmbiguous = 4};
    case TLevel::Medium:
      return {.MaxWordSize = 35,
              .MinDeadEnds = 10,
              .MaxDeadEnds = 14,
              .MinRounds = 3,
              .MaxRounds = 3,
              .MinAmbiguous = 6};
    case TLevel::Hard:
      break;
  }
  return {.MaxWordSize = 35,
          .MinDeadEnds = 15,
          .MaxDeadEnds = WordLineCount * WordLineCount,
          .MinRounds = 4,
          .MaxRounds = WordLineCount,
          .MinAmbiguous = 6};
}

std::string DifficultyNote(const TGeneratedPuzzle& Made) {
  return Counted(static_cast<std::size_t>(Made.DeadEnds), "dead end") +
         " (words that fit but are not in the solution), " +
         Counted(static_cast<std::size_t>(Made.Rounds), "round") + " of reasoning";
}

TGeneratedPuzzle GeneratePuzzle(const TGeneratorWords& Words, std::uint64_t Seed, TLevel Level,
                                std::string Title) {
  const TWordPool Pool(Words);
  if (auto Made = Pool.Make(Seed, Level, {}, Title)) return std::move(*Made);
  throw EGenerateError(Pool.NoPuzzleMessage(Level));
}

}  // namespace U_Zarnel
