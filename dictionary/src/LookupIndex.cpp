#include "dictionary/LookupIndex.h"

#include <algorithm>
#include <cstring>

#include "Letters.h"
#include "LineEnds.h"
#include "WordKeys.h"
#include "dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t Interval = TLookupIndex::CheckpointInterval;
constexpr std::uint16_t RestartBit = 1;
// Decoding copies an entry's tail into the word with one fixed-size move when the bytes after the
// tail are there to read and the word has room: tails are short, and a call to copy a handful of
// bytes costs more than the bytes.
constexpr std::size_t FixedCopy = 16;

std::uint16_t LengthBit(std::size_t Length) {
  return static_cast<std::uint16_t>(1u << std::clamp<std::size_t>(Length, 1, 15));
}

std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t limit = std::min(A.size(), B.size());
  std::size_t shared = 0;
  while (shared < limit && A[shared] == B[shared]) ++shared;
  return shared;
}

// The slot of the beginning of Word's first Letters letters, or none when one is no letter.
bool BeginningSlot(std::string_view Word, std::size_t Letters, std::size_t& Slot) {
  if (Letters == 0 || Word.size() < Letters) return false;
  Slot = 0;
  for (std::size_t i = 0; i < Letters; ++i) {
    if (!IsWordLetter(Word[i])) return false;
    Slot = Slot * 26 + LetterSlot(Word[i]);
  }
  return true;
}

}  // namespace

void TLookupIndex::Clear() {
  *this = TLookupIndex();
}

bool TLookupIndex::Covers(const TWordList& List, const TLetterIndex& LetterIndex) const {
  return Built && Ordered && ListStamp == List.Stamp() && LetterIndex == Letters;
}

std::int64_t TLookupIndex::CheckpointBelow(std::string_view Sought) const {
  const std::uint64_t sought = WordKey(Sought);
  std::size_t low = 0;
  std::size_t high = Keys.size();
  std::size_t slot = 0;
  if (BeginningSlot(Sought, BeginningLetters, slot)) {
    low = Beginnings[slot];
    high = Beginnings[slot + 1];
  } else if (BeginningLetters > 0 && IsWordLetter(Sought[0])) {
    // The whole letter: its first beginning up to the next letter's.
    std::size_t perLetter = 1;
    for (std::size_t i = 1; i < BeginningLetters; ++i) perLetter *= 26;
    low = Beginnings[LetterSlot(Sought[0]) * perLetter];
    high = Beginnings[(LetterSlot(Sought[0]) + 1) * perLetter];
  }
  // Every checkpoint before Low is below the beginning, those from High on above it; the first
  // not below Sought lies between.
  const auto first = std::lower_bound(Keys.begin() + static_cast<std::ptrdiff_t>(low),
                                      Keys.begin() + static_cast<std::ptrdiff_t>(high), sought);
  return static_cast<std::int64_t>(first - Keys.begin()) - 1;
}

TLookupIndex::TRestart TLookupIndex::RestartAtOrBelow(const TWordList& List, std::int32_t Start,
                                                      std::size_t StartOffset,
                                                      std::int64_t Checkpoint) const {
  for (; Checkpoint >= 0 && static_cast<std::int64_t>(Checkpoint * Interval) > Start;
       --Checkpoint) {
    const auto checkpoint = static_cast<std::size_t>(Checkpoint);
    if ((Masks[checkpoint] & RestartBit) == 0) continue;
    TRestart restart{
        static_cast<std::int32_t>(checkpoint * Interval), List.Sample(checkpoint), {}, 0};
    const std::uint64_t key = Keys[checkpoint];
    restart.BeforeLength = KeyLength(key);
    for (std::size_t i = 0; i < 8; ++i) restart.Before[i] = static_cast<char>(key >> (56 - 8 * i));
    return restart;
  }
  return {Start, StartOffset, {}, 0};
}

void TLookupIndex::DecodeThrough(const TWordList& List, TRestart From, std::int32_t Until,
                                 std::string& Word) const {
  Word.assign(From.BeforeWord());
  const char* at = List.Data() + From.Offset;
  const char* const end = List.Data() + List.TextBytes();
  for (std::int32_t i = From.Index; i < Until; ++i) {
    const char* const lineEnd = LineEnd(at, end);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    Word.resize(std::min(EntryPrefixCount(entry), Word.size()));
    Word.append(entry.substr(1));
    at = AfterBreak(lineEnd);
  }
}

std::string TLookupIndex::WordAt(const TWordList& List, const TLetterIndex& LetterIndex,
                                 std::size_t Index) const {
  const auto index = static_cast<std::int32_t>(Index);
  // The letter holding the entry: the last whose first entry is not after it.
  std::size_t letter = 0;
  while (letter + 1 < 26 && LetterIndex[letter + 1] <= index) ++letter;
  const TRestart from = RestartAtOrBelow(List, LetterIndex[letter], LetterOffsets[letter],
                                         static_cast<std::int64_t>(Index / Interval));
  std::string word;
  DecodeThrough(List, from, index + 1, word);
  return word;
}

bool TLookupIndex::Search(const TWordList& List, const TLetterIndex& LetterIndex, char Letter,
                          std::string_view Sought, std::size_t Length,
                          TScanPosition Position) const {
  const std::size_t slot = LetterSlot(Letter);
  const std::int32_t start = LetterIndex[slot];
  const std::int32_t limit =
      Letter == 'z' ? static_cast<std::int32_t>(Entries) : LetterIndex[slot + 1];
  // The word before entry i is the first `size` bytes of `word`; the bytes after them are room
  // kept from entry to entry, so that decoding an entry copies only the entry's own bytes.
  std::string& word = Position.PrevWord;
  word.clear();
  Position.CurWord.clear();
  if (start == limit) {
    Position.CurIndex = start;
    return false;
  }

  // The scan cannot stop before a word below Sought, so it may as well start there.
  const TRestart first =
      RestartAtOrBelow(List, start, LetterOffsets[slot], CheckpointBelow(Sought));
  std::int32_t i = first.Index;
  word.assign(first.BeforeWord());
  std::size_t size = word.size();
  // Entry i decoded against the key alone, whose word before it is not at hand.
  std::int32_t restartedAt = first.Index == start ? -1 : i;
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* at = text + first.Offset;
  const auto lastBlock = static_cast<std::size_t>(limit - 1) / Interval;
  const std::uint16_t lengthBit = LengthBit(Length);
  unsigned char lastFlag = 0;

  // While the word before i is below Sought, `shared` is how many of its first letters agree with
  // Sought; an entry that keeps more than that many is below Sought too, with no comparing.
  // Once a word is not below Sought, every later one is not either and only lengths matter.
  std::size_t shared = CommonPrefix(word, Sought);
  bool passed = false;
  for (;; ++i) {
    if (passed && static_cast<std::size_t>(i) % Interval == 0 && i < limit) {
      // Blocks without a word of the length are passed over, from the last restart before the
      // next block that has one.
      auto block = static_cast<std::size_t>(i) / Interval;
      const std::size_t current = block;
      while (block < lastBlock && (Masks[block] & lengthBit) == 0) ++block;
      while (block > current && (Masks[block] & RestartBit) == 0) --block;
      if (block > current) {
        const TRestart restart =
            RestartAtOrBelow(List, start, LetterOffsets[slot], static_cast<std::int64_t>(block));
        i = restart.Index;
        at = text + restart.Offset;
        word.assign(restart.BeforeWord());
        size = word.size();
        restartedAt = i;
      }
    }
    if (i == limit) {
      word.resize(size);
      Position.AttrA = (lastFlag & AttrABit) != 0;
      Position.AttrB = (lastFlag & AttrBBit) != 0;
      Position.AttrC = (lastFlag & AttrCBit) != 0;
      Position.CurIndex = limit;
      return false;
    }

    const char* const lineEnd = LineEnd(at, textEnd);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    at = AfterBreak(lineEnd);
    const std::size_t kept = std::min(EntryPrefixCount(entry), size);
    const std::string_view tail = entry.substr(1);
    bool below = !passed;
    bool equal = false;
    if (!passed && kept <= shared) {
      const std::string_view rest = Sought.substr(kept);
      const std::size_t agree = CommonPrefix(tail, rest);
      shared = kept + agree;
      equal = agree == tail.size() && agree == rest.size();
      below =
          agree < tail.size() && agree < rest.size()
              ? static_cast<unsigned char>(tail[agree]) < static_cast<unsigned char>(rest[agree])
              : tail.size() < rest.size();
      passed = !below;
    }
    if (!below && kept + tail.size() == Length) {
      if (i == restartedAt) {
        // The key gave the word's beginning only; the word before comes from an earlier restart.
        DecodeThrough(List,
                      RestartAtOrBelow(List, start, LetterOffsets[slot],
                                       static_cast<std::int64_t>(i / Interval) - 1),
                      i, word);
      } else {
        word.resize(size);
      }
      DecodeEntry(word, entry, Position.CurWord, Position.AttrA, Position.AttrB, Position.AttrC);
      Position.CurIndex = i;
      return equal;
    }
    lastFlag = static_cast<unsigned char>(entry.front());
    size = kept + tail.size();
    if (word.size() < size + FixedCopy) word.resize(size + FixedCopy);
    char* const into = word.data() + kept;
    if (tail.size() <= FixedCopy && textEnd - tail.data() >= static_cast<std::ptrdiff_t>(FixedCopy))
      std::memcpy(into, tail.data(), FixedCopy);
    else
      std::memcpy(into, tail.data(), tail.size());
  }
}

std::size_t TLookupIndex::MemoryUsed() const {
  return Keys.capacity() * sizeof(std::uint64_t) + Masks.capacity() * sizeof(std::uint16_t) +
         Beginnings.capacity() * sizeof(std::uint32_t);
}

}  // namespace UDict
