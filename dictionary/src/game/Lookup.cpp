#include <algorithm>

#include "EightBytes.h"
#include "Letters.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/Strings.h"

namespace UDict {

bool TDic::IsPlausibleWord(const std::string& Word) const {
  // Lower-casing goes byte by byte, so each byte is judged in place instead of in a copy.
  return !Word.empty() && Word.size() <= static_cast<std::size_t>(std::max(MaxWordLength, 0)) &&
         std::all_of(Word.begin(), Word.end(), [](char C) {
           return IsWordLetter(C) || IsWordLetter(Platform::AnsiLowerChar(C));
         });
}

bool TDic::LookupWord(const std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC) {
  // Nearly every word looked up is in lower case already: lower-casing it would copy it for
  // nothing, and of its letters only its length is left to judge.
  const bool lower = EveryByteIs<LowerLetterBits>(Word);
  std::string lowered;
  if (!lower) lowered = Platform::LowerCase(Word);
  const std::string& sought = lower ? Word : lowered;
  if (sought.empty()) return false;
  if (!AcceptAnyWord &&
      !(lower ? sought.size() <= static_cast<std::size_t>(std::max(MaxWordLength, 0))
              : IsPlausibleWord(sought)))
    return false;

  // The range holds 8-bit lengths: a word of 256 or more letters searches length modulo 256.
  const auto length = static_cast<std::uint8_t>(sought.size());
  const char letter = lower ? sought.front() : Platform::AnsiLowerChar(sought.front());
  SaveRange();
  // The search leaves the position as the scan of the letter's range would; the range itself
  // would be set for the scan and restored after it, and so is left alone.
  if (IsWordLetter(letter)) {
    if (IndexDirty) BuildIndex();
    if (LookupIndex.Prepare(WordList, LetterIndex, letter) && sought.front() == letter)
      return LookupIndex.Search(WordList, letter, sought, length,
                                {CurIndex, CurWord, PrevWord, AttrA, AttrB, AttrC});
  }
  SetRange(sought.front(), length, sought.front(), length);
  // GetNextWord writes the word only when it finds one, so this keeps the last word delivered.
  std::string delivered;
  while (GetNextWord(delivered, AttrA, AttrB, AttrC) && delivered < sought) continue;
  RestoreRange();
  return delivered == sought;
}

bool TDic::IsValidWord(const std::string& Word) {
  bool attrA = false;
  bool attrB = false;
  bool attrC = false;
  return LookupWord(Word, attrA, attrB, attrC);
}

}  // namespace UDict
