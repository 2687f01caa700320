#include "zarnel/puzzle/DicPuzzles.h"

#include <algorithm>
#include <string>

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

// A Roman numeral written the usual way: thousands, hundreds, tens and ones, each place as in
// "cm", "cd" or "d" and up to three "c". No place can take a letter that an earlier one left, so
// reading each place as far as it goes decides it. (A regular expression costs a page's start
// more than the rest of the list's reading.)
bool IsRomanNumeral(std::string_view Word) {
  std::size_t At = 0;
  const auto Take = [&](std::string_view Part) {
    if (Word.substr(At, Part.size()) != Part) return false;
    At += Part.size();
    return true;
  };
  const auto Place = [&](char One, char Five, char Ten) {
    if (Take(std::string{One, Ten}) || Take(std::string{One, Five})) return;
    Take(std::string{Five});
    for (int Count = 0; Count < 3 && Take(std::string{One}); ++Count) {
    }
  };
  for (int Count = 0; Count < 3 && Take("m"); ++Count) {
  }
  Place('c', 'd', 'm');
  Place('x', 'l', 'c');
  Place('i', 'v', 'x');
  return At == Word.size();
}

// The list holds numerals (xiii) and abbreviations (blvd) among its words; no player would guess
// them.
bool IsNumeralOrAbbreviation(std::string_view Word) {
  return Word.find_first_of("aeiouy") == std::string_view::npos || IsRomanNumeral(Word);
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
