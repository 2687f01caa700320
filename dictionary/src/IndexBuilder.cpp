/*
 * Gathers a word list's letter index, letter counts and search checkpoints in one pass over its
 * lines. IndexLines prepares the text and feeds each line to Add, which hands it on to Decode
 * until an entry is empty or breaks the order. Finish comes last, with the list made from the same
 * text: it fills the slots still open and moves the keys and masks out, so it works once per
 * builder.
 */
#include "IndexBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "Letters.h"
#include "LineScan.h"
#include "ListText.h"
#include "WordKeys.h"
#include "dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t MaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t Interval = TLookupIndex::CheckpointInterval;
constexpr std::uint16_t RestartBit = 1;
constexpr std::size_t MinTableCheckpoints = 64;

// Whether an entry begins the words of a first letter: prefix count 0 and a letter after the flag.
bool StartsLetter(std::string_view Entry) {
  return Entry.size() >= 2 && EntryPrefixCount(Entry) == 0 && IsWordLetter(Entry[1]);
}

// Lengths from 15 up share bit 15, and length 0 counts as 1, which leaves bit 0 to RestartBit.
std::uint16_t LengthBit(std::size_t Length) {
  return static_cast<std::uint16_t>(1u << std::clamp<std::size_t>(Length, 1, 15));
}

// The key of the beginning Slot of Letters letters, 'a'..'z' each, the last letter in the lowest
// digit of base 26.
std::uint64_t BeginningKey(std::size_t Slot, std::size_t Letters) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < Letters; ++i) {
    // With two letters, slot 27 puts 'b' at bit 48, then 'b' at bit 56: the key of "bb".
    key |= static_cast<std::uint64_t>('a' + Slot % 26) << (56 - 8 * (Letters - 1 - i));
    Slot /= 26;
  }
  return key;
}

}  // namespace

void TIndexBuilder::Add(std::string_view Entry, std::size_t Offset) {
  const std::size_t index = Entries++;
  EntryBytes += Entry.size();
  if (KeepSamples && index % Interval == 0) Samples.push_back(static_cast<std::uint32_t>(Offset));

  if (StartsLetter(Entry)) CountedLetter = Entry[1] - 'a';
  if (CountedLetter < 0)
    ++BeforeLetters;
  else
    ++PerLetter[static_cast<std::size_t>(CountedLetter)];

  // An empty entry is still counted above, but it has no flag byte, and size() - 1 would wrap.
  if (Entry.empty()) {
    Ordered = false;
    return;
  }
  // The prefix count may exceed the previous word; the length is taken as the entry says.
  const std::size_t length = std::min(EntryPrefixCount(Entry) + Entry.size() - 1, MaxInt32);
  // Strictly greater, so Longest stays at the first of several equally long entries.
  if (static_cast<std::int32_t>(length) > MaxWordLength) {
    MaxWordLength = static_cast<std::int32_t>(length);
    Longest = static_cast<std::int64_t>(index);
  }
  if (StartsLetter(Entry)) Current = Entry[1];
  if (Current != LastIndexed) {
    // Letters without words get the index of the next one present: going from 'b' to 'e' at entry
    // 900 sets c, d and e to 900. A step backwards writes no slot.
    if (Current > LastIndexed) {
      for (char c = static_cast<char>(LastIndexed + 1); c <= Current; ++c) {
        LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(index);
        LetterOffsets[LetterSlot(c)] = static_cast<std::uint32_t>(Offset);
      }
    }
    LastIndexed = Current;
  }
  if (Ordered) Decode(Entry, index);
}

void TIndexBuilder::Decode(std::string_view Entry, std::size_t Index) {
  const std::size_t prefixCount = EntryPrefixCount(Entry);
  const std::size_t kept = std::min(prefixCount, Size);
  const std::string_view tail = Entry.substr(1);
  // A word that keeps nothing of the one before begins a letter; only there may the letter change.
  if (kept == 0 && !StartsLetter(Entry)) {
    Ordered = false;
    return;
  }
  // The new word and the one before share their first Kept letters; the rest decides the order.
  if (tail < std::string_view(Word).substr(kept, Size - kept)) {
    // An equal word passes. After "abc", an entry keeping 2 letters with tail "a" fails, since "a"
    // is below "c".
    Ordered = false;
    return;
  }
  // The restart test below needs the previous word's length, which the next line overwrites.
  const std::size_t before = Size;
  Size = kept + tail.size();
  if (Word.size() < Size + 8) Word.resize(2 * (Size + 8));
  std::memcpy(Word.data() + kept, tail.data(), tail.size());

  if (Index % Interval == 0) {
    const std::string_view word(Word.data(), Size);
    const std::uint64_t key = WordKey(word);
    // A restart can be decoded from its own key instead of the word before. A prefix count above
    // the previous length rules that out: after "ab", count 5 with tail "cdef" gives "abcdef", but
    // against that key it would keep "abcde".
    const bool restarts = prefixCount <= 8 && prefixCount <= before &&
                          KeyLength(key) == std::min<std::size_t>(Size, 8);
    Keys.push_back(key);
    Masks.push_back(restarts ? RestartBit : 0);
  }
  // Entry 0 opens the first block and decoding never resumes after a stop, so a mask is always
  // there.
  Masks.back() |= LengthBit(Size);
}

void TIndexBuilder::Finish(const TWordList& List, TDic& Dic) {
  // Letters after the last one seen start at the end of the list; the slot of '{' closes 'z'.
  for (char c = static_cast<char>(LastIndexed + 1); c <= '{'; ++c) {
    LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(Entries);
    LetterOffsets[LetterSlot(c)] = static_cast<std::uint32_t>(List.TextBytes());
  }
  Dic.LetterIndex = LetterIndex;
  Dic.MaxWordLength = MaxWordLength;
  Dic.IndexDirty = false;

  TLookupIndex& index = Dic.LookupIndex;
  index = TLookupIndex();
  index.Built = true;
  index.ListStamp = List.Stamp();
  index.Letters = LetterIndex;
  index.Entries = Entries;
  index.LetterOffsets = LetterOffsets;
  index.PerLetter = PerLetter;
  index.BeforeLetters = BeforeLetters;
  index.EntryBytes = EntryBytes;
  index.Longest = Longest;
  index.Ordered = Ordered && Entries > 0;
  // An unordered or empty list keeps its counts but gets no keys.
  if (!index.Ordered) return;

  Keys.shrink_to_fit();
  Masks.shrink_to_fit();
  index.Keys = std::move(Keys);
  index.Masks = std::move(Masks);
  // A few checkpoints are searched whole, with no table's memory.
  if (index.Keys.size() < MinTableCheckpoints) return;
  const std::size_t letters = Entries >= TLookupIndex::ThreeLetterEntries ? 3 : 2;
  std::size_t slots = 1;
  for (std::size_t i = 0; i < letters; ++i) slots *= 26;
  index.BeginningLetters = letters;
  index.Beginnings.reserve(slots + 1);
  // Slot keys and checkpoint keys both ascend, so this only moves forward and one pass serves all
  // slots.
  std::size_t below = 0;
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::uint64_t key = BeginningKey(slot, letters);
    while (below < index.Keys.size() && index.Keys[below] < key) ++below;
    index.Beginnings.push_back(static_cast<std::uint32_t>(below));
  }
  // One more element, so that the last beginning also finds its end in the element after it.
  index.Beginnings.push_back(static_cast<std::uint32_t>(index.Keys.size()));
}

TIndexedList IndexLines(std::string Text) {
  PrepareListText(Text);
  TIndexBuilder index(true);
  ForEachLine(Text, [&index, &Text](std::size_t Offset, std::size_t Length) {
    index.Add(std::string_view(Text.data() + Offset, Length), Offset);
  });
  // Entry indexes are kept as 32-bit signed numbers, so a longer list is refused before anything
  // is returned.
  if (index.Count() > MaxInt32) throw std::length_error("word list full");
  std::vector<std::uint32_t> samples = index.TakeSamples();
  const std::size_t count = index.Count();
  return {TWordList(std::move(Text), std::move(samples), count), std::move(index)};
}

}  // namespace UDict
