#include "zarnel/puzzle/DicPuzzles.h"

#include <algorithm>
#include <regex>

#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/Generator.h"

namespace U_Zarnel {

std::string DefaultCommonList() {
  return ZARNEL_COMMON_LIST;
}

namespace {

bool IsSmallWord(std::string_view Line) {
  return Line.size() == 4 &&
         std::all_of(Line.begin(), Line.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

// The list holds numerals (xiii) and abbreviations (blvd) among its words; no player would guess
// them.
bool IsNumeralOrAbbreviation(std::string_view Word) {
  static const std::regex RomanNumeral("m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})");
  return Word.find_first_of("aeiouy") == std::string_view::npos ||
         std::regex_match(Word.begin(), Word.end(), RomanNumeral);
}

}  // namespace

std::vector<std::string> CommonWordsOfList(std::string_view Text) {
  std::vector<std::string> Words;
  Platform::SplitPlainTextLines(Text, [&Words](std::string_view Line) {
    if (!IsSmallWord(Line) || IsNumeralOrAbbreviation(Line)) return;
    std::string Word(Line);
    for (char& Character : Word) Character = static_cast<char>(Character - 'a' + 'A');
    Words.push_back(std::move(Word));
  });
  return Words;
}

TWordCheck WordCheckOf(UDict::TDic& Dic) {
  return [&Dic](const std::string& Word) { return Dic.IsValidWord(Word); };
}

TPuzzle MakeDatePuzzle(const std::string& DicFile, const std::string& ListFile, const TDate& Date) {
  // The loader would only say that the file is missing; the player is to know what for.
  if (!Platform::FileExists(DicFile)) {
    throw EGenerateError("Cannot make the puzzle of " + DateName(Date) + ": the word list " +
                         DicFile + " is missing");
  }
  UDict::TDic Dic(false);
  Dic.LoadDic(DicFile);
  const std::vector<std::string> Common = CommonWordsOfList(Platform::ReadWholeFile(ListFile, {}));
  return GeneratePuzzle(Common, WordCheckOf(Dic), DateSeed(Date), DateTitle(Date)).Puzzle;
}

}  // namespace U_Zarnel
