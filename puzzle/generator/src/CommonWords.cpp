#include "zarnel/puzzle/CommonWords.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "BuiltInLists.h"
#include "zarnel/platform/TextFile.h"

namespace U_Zarnel {

namespace {

constexpr std::size_t WordLength = 4;

bool IsSmallWord(std::string_view Line) {
  return Line.size() == WordLength &&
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

// Lists hold numerals (xiii) and abbreviations (blvd) among their words; no player would guess
// them.
bool IsNumeralOrAbbreviation(std::string_view Word) {
  return Word.find_first_of("aeiouy") == std::string_view::npos || IsRomanNumeral(Word);
}

std::string Capitals(std::string_view Small) {
  std::string Word(Small);
  for (char& Character : Word) Character = static_cast<char>(Character - 'a' + 'A');
  return Word;
}

// "able" or "able 10"; the size of a line without one is 0.
bool SplitSize(std::string_view Line, std::string_view& Word, int& Size) {
  Size = 0;
  if (Line.size() <= WordLength) {
    Word = Line;
    return true;
  }
  if (Line[WordLength] != ' ') return false;
  Word = Line.substr(0, WordLength);
  const std::string_view Number = Line.substr(WordLength + 1);
  const auto [Stop, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Size);
  return !Number.empty() && Error == std::errc() && Stop == Number.data() + Number.size() &&
         Size >= 0;
}

std::set<std::string, std::less<>> BlockedWordsOf(std::string_view Text) {
  std::set<std::string, std::less<>> Words;
  Platform::SplitPlainTextLines(Text, [&Words](std::string_view Line) {
    if (IsSmallWord(Line)) Words.insert(Capitals(Line));
  });
  return Words;
}

}  // namespace

TCommonWords CommonWordsOfList(std::string_view Text) {
  TCommonWords Words;
  Platform::SplitPlainTextLines(Text, [&Words](std::string_view Line) {
    std::string_view Word;
    int Size = 0;
    if (!SplitSize(Line, Word, Size) || !IsSmallWord(Word) || IsNumeralOrAbbreviation(Word)) return;
    Words.push_back({Capitals(Word), Size});
  });
  return Words;
}

const TCommonWords& BuiltInCommonWords() {
  static const TCommonWords Words = CommonWordsOfList(BuiltInCommonText);
  return Words;
}

const TCommonWords& BuiltInKnownWords() {
  static const TCommonWords Words = CommonWordsOfList(BuiltInKnownText);
  return Words;
}

bool IsBlockedWord(std::string_view Word) {
  static const std::set<std::string, std::less<>> Blocked = BlockedWordsOf(BuiltInBlockedText);
  return Blocked.contains(Word);
}

}  // namespace U_Zarnel
