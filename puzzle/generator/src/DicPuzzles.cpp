#include "zarnel/puzzle/DicPuzzles.h"

#include "zarnel/platform/FileNames.h"
#include "zarnel/puzzle/PuzzleRequest.h"

namespace U_Zarnel {

TWordCheck WordCheckOf(UDict::TDic& Dic) {
  return [&Dic](const std::string& Word) { return Dic.IsValidWord(Word); };
}

TPuzzle MakeDatePuzzle(const std::string& DicFile, const TDate& Date, std::optional<TLevel> Level) {
  // The loader would only say that the file is missing; the player is to know what for.
  if (!Platform::FileExists(DicFile)) {
    throw EGenerateError("Cannot make the puzzle of " + DateName(Date) + ": the word list " +
                         DicFile + " is missing");
  }
  UDict::TDic Dic(false);
  Dic.LoadDic(DicFile);
  const TGeneratorWords Words{.Common = BuiltInCommonWords(),
                              .IsValidWord = WordCheckOf(Dic),
                              .WordListName = "the word list " + DicFile};
  return MakeRequestedPuzzle(Words, {.Date = Date, .Level = Level}).Puzzle;
}

}  // namespace U_Zarnel
