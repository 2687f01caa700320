/*
 * Defines what makes a puzzle easy, medium or hard, puts those limits and a made puzzle's figures
 * into words, and makes a single puzzle from a seed. LevelBand is the one source of the limits:
 * LevelBandLines turns them into sentences and LevelBandsText wraps these to a page. The search
 * for a puzzle itself is left to TWordPool.
 */
#include "zarnel/puzzle/Generator.h"

#include "WordPool.h"
#include "zarnel/puzzle/Counted.h"

namespace U_Zarnel {

TLevelBand LevelBand(TLevel Level) {
  switch (Level) {
    case TLevel::Easy:
      return {.MinRounds = 1, .MaxRounds = 2, .NeedsSingleRound = false, .MinCommonDeadEnds = 0};
    case TLevel::Medium:
      return {.MinRounds = 3, .MaxRounds = 3, .NeedsSingleRound = false, .MinCommonDeadEnds = 0};
    case TLevel::Hard:
      break;
  }
  // Hard is returned after the switch, so the function returns a band on every path. The levels'
  // rounds do not overlap: 1 to 2, 3, and 4 upwards.
  return {.MinRounds = 4,
          .MaxRounds = WordLineCount,
          .NeedsSingleRound = true,
          .MinCommonDeadEnds = 10};
}

std::vector<std::string> LevelBandLines() {
  std::vector<std::string> Lines;
  for (const TLevel Level : AllLevels) {
    const TLevelBand Band = LevelBand(Level);
    std::string Line(LevelName(Level));
    // Pads the name to the eight columns that "all     " below also takes up.
    Line.resize(8, ' ');
    if (Band.MinRounds <= 1) {
      Line += std::to_string(Band.MaxRounds) + " rounds or fewer";
    } else if (Band.MaxRounds == Band.MinRounds) {
      Line += std::to_string(Band.MinRounds) + " rounds";
    } else {
      // The upper limit is not mentioned, so this wording suits only a band that is open upwards,
      // as Hard is.
      Line += std::to_string(Band.MinRounds) + " rounds or more";
    }
    if (Band.NeedsSingleRound) Line += ", one after the first placing a single beginning";
    if (Band.MinCommonDeadEnds > 0) {
      Line += ", " + std::to_string(Band.MinCommonDeadEnds) + " dead ends or more of size " +
              std::to_string(CommonDeadEndSize) + " or less";
    }
    Lines.push_back(Line + ";");
  }
  Lines.push_back("all     " + std::to_string(MinAmbiguous) +
                  " beginnings or more that take two letters or more, " +
                  std::to_string(MinMostCommonAnswers) + " answers or more of size " +
                  std::to_string(MostCommonSize) + " or less.");
  return Lines;
}

std::string LevelBandsText(std::size_t Indent, std::size_t Hanging) {
  constexpr std::size_t Width = 78;
  std::string Text;
  for (const std::string& Band : LevelBandLines()) {
    std::string Line(Indent, ' ');
    std::size_t At = 0;
    while (At < Band.size()) {
      // The search starts one past At, so each word keeps the space before it and the padding
      // after a level's name survives as words of one space.
      const std::size_t Space = Band.find(' ', At + 1);
      const std::string Word = Band.substr(At, Space == std::string::npos ? Space : Space - At);
      // The second condition keeps a line that does not yet reach past the hanging indent from
      // being broken. A word too long for the width stays whole on an overlong line.
      if (Line.size() + Word.size() > Width && Line.size() > Hanging) {
        Text += Line + "\n";
        Line = std::string(Hanging, ' ') + Word.substr(Word.front() == ' ' ? 1 : 0);
      } else {
        Line += Word;
      }
      At += Word.size();
    }
    Text += Line + "\n";
  }
  return Text;
}

std::string DifficultyNote(const TGeneratedPuzzle& Made) {
  std::string Placed;
  // Counts of 4, 3 and 3 read "placing 4, 3, 3 beginnings".
  for (const int Count : Made.Placed)
    Placed += (Placed.empty() ? "" : ", ") + std::to_string(Count);
  return Counted(static_cast<std::size_t>(Made.Rounds), "round") + " (placing " + Placed +
         " beginnings), " + Counted(static_cast<std::size_t>(Made.DeadEnds), "dead end") +
         " (words that fit but are not in the solution), " + std::to_string(Made.CommonDeadEnds) +
         " of them of size " + std::to_string(CommonDeadEndSize) + " or less, " +
         Counted(static_cast<std::size_t>(Made.MostCommonAnswers), "answer") + " of size " +
         std::to_string(MostCommonSize) + " or less";
}

TGeneratedPuzzle GeneratePuzzle(const TGeneratorWords& Words, std::uint64_t Seed, TLevel Level,
                                std::string Title) {
  const TWordPool Pool(Words);
  // Builds a pool for this one puzzle; when it finds none for the seed and level, the pool's own
  // message is thrown.
  if (auto Made = Pool.Make(Seed, Level, {}, Title)) return std::move(*Made);
  throw EGenerateError(Pool.NoPuzzleMessage(Level));
}

}  // namespace U_Zarnel
