// A deliberately plain model of the word store's index, enumeration and lookup, following the
// documented steps one by one with no shortcuts. The real store is checked against it, so that
// faster lookup or indexing cannot change what the store answers.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zarnel/platform/Strings.h"

namespace DictionaryTests {

// Walks a list of packed words by first letter and length. The low four bits of an entry's first
// byte say how many letters it keeps from the word before; the bytes after it are the rest of the
// word. SetRange builds the letter index when it is dirty and puts the cursor before a letter's
// first entry, GetNextWord decodes forward from there, and LookupWord drives both over one letter
// and one length. They share one cursor, so a lookup gives back an enumeration's bounds but not
// its place. After a build, a change to Entries must set IndexDirty.
struct LiteralStoreModel {
  std::vector<std::string> Entries;
  bool AcceptAnyWord = false;

  char FirstLetter = 0;
  char LastLetter = 0;
  std::uint8_t MinLength = 0;
  std::uint8_t MaxLength = 0;
  char SavedFirstLetter = 0;
  char SavedLastLetter = 0;
  std::uint8_t SavedMinLength = 0;
  std::uint8_t SavedMaxLength = 0;
  std::int32_t CurIndex = -1;
  std::string CurWord;
  std::string PrevWord;
  std::array<std::int32_t, 27> LetterIndex{};
  bool IndexDirty = true;
  std::int32_t MaxWordLength = 0;

  static bool IsLetter(char C) { return C >= 'a' && C <= 'z'; }
  std::int32_t& Slot(char Letter) { return LetterIndex[static_cast<unsigned char>(Letter) - 'a']; }
  std::int32_t Count() const { return static_cast<std::int32_t>(Entries.size()); }

  // A letter with no words takes the slot of the next letter that has some: with words in a, a, d
  // at entries 0 to 2, a is 0, b to d are 2, and e to '{' are 3.
  void BuildIndex() {
    for (char c = 'a'; c <= '{'; ++c) Slot(c) = -1;
    MaxWordLength = 0;
    char current = 'a';
    char lastIndexed = 'a' - 1;
    for (std::int32_t i = 0; i < Count(); ++i) {
      const std::string& entry = Entries[i];
      if (entry.empty()) continue;  // an empty entry has no flag byte: passed over
      const int prefixCount = static_cast<unsigned char>(entry[0]) & 0x0F;
      const std::int64_t length = prefixCount + static_cast<std::int64_t>(entry.length()) - 1;
      if (length > MaxWordLength) MaxWordLength = static_cast<std::int32_t>(length);
      // Only an entry with a letter after the flag byte starts a letter.
      if (prefixCount == 0 && entry.length() >= 2 && IsLetter(entry[1])) current = entry[1];
      if (current != lastIndexed) {
        if (current > lastIndexed) {
          for (char c = lastIndexed + 1; c <= current; ++c) Slot(c) = i;
        }
        lastIndexed = current;
      }
    }
    for (char c = lastIndexed + 1; c <= '{'; ++c) Slot(c) = Count();
    IndexDirty = false;
  }

  void SetRange(char First, std::uint8_t MinLen, char Last, std::uint8_t MaxLen) {
    const char first = Platform::AnsiLowerCase(std::string(1, First))[0];
    const char last = Platform::AnsiLowerCase(std::string(1, Last))[0];
    if (!IsLetter(first) || !IsLetter(last)) {
      // Past the end, so that GetNextWord gives nothing; the old bounds stay.
      CurIndex = Count();
      return;
    }
    FirstLetter = first;
    LastLetter = last;
    MinLength = MinLen;
    MaxLength = MaxLen;
    if (IndexDirty) BuildIndex();
    // One before the letter's first entry, as GetNextWord steps before it reads.
    CurIndex = Slot(FirstLetter) - 1;
    CurWord = "";
    PrevWord = "";
  }

  bool GetNextWord(std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC) {
    for (;;) {
      PrevWord = CurWord;
      CurWord = "";
      // Held at the largest value, so that calls past the end cannot overflow it.
      if (CurIndex < std::numeric_limits<std::int32_t>::max()) CurIndex = CurIndex + 1;

      if (!IsLetter(LastLetter)) return false;  // no range yet
      const std::int32_t limit = LastLetter == 'z' ? Count() : Slot(LastLetter + 1);
      if (!(CurIndex < limit) || CurIndex < 0 || CurIndex > Count() - 1) return false;

      const std::string& entry = Entries[CurIndex];
      if (entry.empty()) continue;  // not decoded: CurWord stays empty
      const unsigned flag = static_cast<unsigned char>(entry[0]);
      const std::size_t n = flag & 0x0F;
      // After "catch", a count of 3 and the tail "s" give "cats"; a count above the previous
      // word's length keeps all of it.
      CurWord = PrevWord.substr(0, n) + entry.substr(1);
      AttrA = (flag & 0x40) != 0;
      AttrB = (flag & 0x20) != 0;
      AttrC = (flag & 0x10) != 0;
      if (CurWord.empty()) continue;  // an empty word never reaches the first-letter test

      if (static_cast<unsigned char>(CurWord[0]) > static_cast<unsigned char>(LastLetter))
        return false;
      if (CurWord.length() >= MinLength && CurWord.length() <= MaxLength) {
        Word = CurWord;
        return true;
      }
    }
  }

  void SaveRange() {
    SavedFirstLetter = FirstLetter;
    SavedLastLetter = LastLetter;
    SavedMinLength = MinLength;
    SavedMaxLength = MaxLength;
  }

  void RestoreRange() {
    FirstLetter = SavedFirstLetter;
    LastLetter = SavedLastLetter;
    MinLength = SavedMinLength;
    MaxLength = SavedMaxLength;
  }

  // Needs BuildIndex to have run: until then MaxWordLength is 0 and no word passes.
  bool IsPlausibleWord(const std::string& Word) const {
    const std::string copy = Platform::AnsiLowerCase(Word);
    if (copy.empty() || copy.length() > static_cast<std::size_t>(MaxWordLength)) return false;
    for (char c : copy) {
      if (!IsLetter(c)) return false;
    }
    return true;
  }

  // Stops at the first word of the same letter and length that is not below the sought one, so it
  // relies on sorted entries. The attributes are those of the last entry decoded and belong to
  // Word only when the answer is true.
  bool LookupWord(const std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC) {
    const std::string sought = Platform::LowerCase(Word);
    if (sought.empty()) return false;
    if (!AcceptAnyWord && !IsPlausibleWord(sought)) return false;
    SaveRange();
    // Bounds are bytes: 260 letters look among words of 4, none of which can equal the sought
    // word.
    const auto length = static_cast<std::uint8_t>(sought.length() % 256);
    SetRange(sought[0], length, sought[0], length);
    std::string lastDelivered;
    for (;;) {
      std::string delivered;
      if (!GetNextWord(delivered, AttrA, AttrB, AttrC)) break;
      lastDelivered = delivered;
      if (!(delivered < sought)) break;
    }
    const bool found = lastDelivered == sought;
    RestoreRange();
    return found;
  }
};

}  // namespace DictionaryTests
