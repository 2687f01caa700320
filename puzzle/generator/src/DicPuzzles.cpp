#include "zarnel/puzzle/DicPuzzles.h"

#include <utility>

#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DatedAnswers.h"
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

std::optional<TDatedAnswers> DatedAnswersBeside(const std::string& DicFile) {
  std::string Bytes;
  try {
    if (!Platform::ReadWholeFileIfExists(DicFile, {}, Bytes)) return std::nullopt;
  } catch (const Platform::EFileError&) {
    // A pipe's list is read once, by its loader; a list that cannot be read again has no answers.
    return std::nullopt;
  }
  const auto YearFile = [Folder = Platform::ExtractFilePath(DicFile)](int Year) {
    // A year's answers are some twenty kilobytes; a file far larger is none of ours.
    constexpr std::size_t MostBytes = std::size_t{1} << 20;
    TDatedYearFile File{.Name = Folder + DatedYearFileName(Year), .Text = {}};
    return Platform::ReadWholeFileIfExists(File.Name, {.MaxBytes = MostBytes}, File.Text)
               ? std::optional(File)
               : std::nullopt;
  };
  return TDatedAnswers{.WordList = WordListFingerprint(Bytes), .YearFile = YearFile};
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
                              .WordListName = "the word list " + DicFile,
                              .DatedAnswers = DatedAnswersBeside(DicFile)};
  return MakeRequestedPuzzle(Words, {.Date = Date, .Level = Level}).Puzzle;
}

}  // namespace U_Zarnel
