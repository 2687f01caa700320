/*
 * Walks the list's words within a range of first letters and lengths. SetRange places CurIndex
 * just before the range, and each GetNextWord steps forward, decoding every entry against the word
 * before it until one fits or the range ends.
 */
#include <limits>

#include "EnumerationStep.h"
#include "Letters.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/Strings.h"

namespace UDict {

void TDic::SetRange(char FirstLetter, std::uint8_t MinLength, char LastLetter,
                    std::uint8_t MaxLength) {
  const char first = Platform::AnsiLowerChar(FirstLetter);
  const char last = Platform::AnsiLowerChar(LastLetter);
  if (!IsWordLetter(first) || !IsWordLetter(last)) {
    // Parked at the end, the next GetNextWord returns false; the earlier letters and lengths stay
    // set.
    CurIndex = EntryCount();
    return;
  }
  this->FirstLetter = first;
  this->LastLetter = last;
  this->MinLength = MinLength;
  this->MaxLength = MaxLength;
  if (IndexDirty) BuildIndex();
  // One before the letter's first entry, since GetNextWord advances before reading: a first entry
  // at 120 gives 119 here.
  CurIndex = LetterIndex[LetterSlot(first)] - 1;
  CurWord.clear();
  PrevWord.clear();
}

std::int32_t TDic::RangeLimit() const {
  if (LastLetter == 'z') return EntryCount();
  // Exclusive: for 'c' this is where 'd' starts.
  return LetterIndex[LetterSlot(static_cast<char>(LastLetter + 1))];
}

bool TDic::GetNextWord(std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC) {
  for (;;) {
    // The old word is kept as the base of the next decode; swapping keeps both buffers' room.
    PrevWord.swap(CurWord);
    CurWord.clear();
    // Saturates so that calls after the end can go on for ever.
    if (CurIndex < std::numeric_limits<std::int32_t>::max()) ++CurIndex;

    // Before the first successful SetRange there is no range.
    if (!IsWordLetter(LastLetter)) return false;
    if (CurIndex >= RangeLimit() || CurIndex < 0 || CurIndex >= EntryCount()) return false;

    const TEnumerationStep step =
        EnumerateEntry(PrevWord, EntryAtCurIndex(), CurWord, LastLetter, AttrA, AttrB, AttrC);
    if (step == TEnumerationStep::NoWord) continue;
    if (step == TEnumerationStep::PastLetters) return false;
    // A word of unwanted length is passed over but stays in CurWord, as the next entry decodes
    // against it.
    if (CurWord.size() >= MinLength && CurWord.size() <= MaxLength) {
      Word = CurWord;
      return true;
    }
  }
}

std::string_view TDic::EntryAtCurIndex() {
  const auto index = static_cast<std::size_t>(CurIndex);
  // Consecutive reads continue from the remembered offset; a jump or a changed stamp looks the
  // offset up anew.
  if (CursorStamp != WordList.Stamp() || CursorIndex != index) {
    CursorOffset = WordList.OffsetOf(index);
    CursorStamp = WordList.Stamp();
  }
  const char* const start = WordList.Data() + CursorOffset;
  const char* const end = LineEnd(start, WordList.Data() + WordList.TextBytes());
  CursorIndex = index + 1;
  CursorOffset = static_cast<std::size_t>(AfterBreak(end) - WordList.Data());
  return std::string_view(start, static_cast<std::size_t>(end - start));
}

// Keeps one set of bounds, without CurIndex or the current word, so RestoreRange does not bring
// back the position.
void TDic::SaveRange() {
  SavedFirstLetter = FirstLetter;
  SavedLastLetter = LastLetter;
  SavedMinLength = MinLength;
  SavedMaxLength = MaxLength;
}

void TDic::RestoreRange() {
  FirstLetter = SavedFirstLetter;
  LastLetter = SavedLastLetter;
  MinLength = SavedMinLength;
  MaxLength = SavedMaxLength;
}

}  // namespace UDict
