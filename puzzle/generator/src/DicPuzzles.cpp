#include "zarnel/puzzle/DicPuzzles.h"

#include <utility>

#include "zarnel/platform/FileNames.h"
#include "zarnel/puzzle/PuzzleRequest.h"

namespace U_Zarnel {

TWordCheck WordCheckOf(UDict::TDic& Dic) {
  return [&Dic](const std::string& Word) { return Dic.IsValidWord(Word); };
}

TWordCheck WordCheckOf(std::shared_ptr<UDict::TDic> Dic) {
  return [Dic = std::move(Dic)](const std::string& Word) { return Dic->IsValidWord(Word); };
}

// Copies of a word store share its entries.
TWordCheck WordCheckOf(Zarnel::TWordStore Store) {
  return [Store = std::move(Store)](const std::string& Word) { return Store.Contains(Word); };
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
