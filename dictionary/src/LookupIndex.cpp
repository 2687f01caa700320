#include "dictionary/LookupIndex.h"

#include <algorithm>
#include <limits>

#include "Letters.h"
#include "dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::int32_t Interval = TLookupIndex::CheckpointInterval;

std::uint32_t LengthBit(std::size_t Length) {
  return std::uint32_t{1} << std::min<std::size_t>(Length, 31);
}

std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t limit = std::min(A.size(), B.size());
  std::size_t shared = 0;
  while (shared < limit && A[shared] == B[shared]) ++shared;
  return shared;
}

// A letter's entries run from its slot to the next letter's, so the slots must ascend from 0 or
// more to the entry count.
bool SlotsAscend(const TLetterIndex& LetterIndex, std::size_t Count) {
  return LetterIndex.front() >= 0 && std::is_sorted(LetterIndex.begin(), LetterIndex.end()) &&
         static_cast<std::size_t>(LetterIndex.back()) == Count;
}

// Whether Word, the word of entry Position, begins with a letter whose range holds Position.
bool InItsLetter(std::string_view Word, std::int32_t Position, const TLetterIndex& LetterIndex) {
  if (Word.empty() || !IsWordLetter(Word.front())) return false;
  const std::size_t slot = LetterSlot(Word.front());
  return LetterIndex[slot] <= Position && Position < LetterIndex[slot + 1];
}

}  // namespace

void TLookupIndex::Clear() {
  Valid = false;
  std::string().swap(Words);
  std::vector<std::uint32_t>().swap(WordEnds);
  std::vector<std::uint32_t>().swap(LengthMasks);
}

void TLookupIndex::Build(const TWordList& List, const TLetterIndex& LetterIndex) {
  Clear();
  EntryCount = List.Count();
  TextBytes = List.TextBytes();
  Letters = LetterIndex;
  if (!SlotsAscend(LetterIndex, EntryCount)) return;

  const std::size_t blocks = (EntryCount + Interval - 1) / Interval;
  LengthMasks.assign(blocks, 0);
  WordEnds.reserve(blocks);
  std::string word;  // decoded in place, entry by entry
  for (std::size_t i = 0; i < EntryCount; ++i) {
    const std::string_view entry = List[i];
    if (entry.empty()) return Clear();
    const std::size_t kept = std::min(EntryPrefixCount(entry), word.size());
    const std::string_view tail = entry.substr(1);
    // The new word and the one before share their first Kept letters; the rest decides the order.
    if (tail < std::string_view(word).substr(kept)) return Clear();
    word.resize(kept);
    word.append(tail);
    if (!InItsLetter(word, static_cast<std::int32_t>(i), LetterIndex)) return Clear();
    LengthMasks[i / Interval] |= LengthBit(word.size());

    if ((i + 1) % Interval == 0 && i + 1 < EntryCount) {
      if (word.size() > std::numeric_limits<std::uint32_t>::max() - Words.size()) return Clear();
      Words.append(word);
      WordEnds.push_back(static_cast<std::uint32_t>(Words.size()));
    }
  }
  Words.shrink_to_fit();
  Valid = true;
}

bool TLookupIndex::Covers(const TWordList& List, const TLetterIndex& LetterIndex) const {
  return Valid && List.Count() == EntryCount && List.TextBytes() == TextBytes &&
         LetterIndex == Letters;
}

std::string_view TLookupIndex::CheckpointWord(std::int32_t Block) const {
  const auto index = static_cast<std::size_t>(Block - 1);
  const std::size_t start = index == 0 ? 0 : WordEnds[index - 1];
  return std::string_view(Words).substr(start, WordEnds[index] - start);
}

std::int32_t TLookupIndex::NextBlockWithLength(std::int32_t Block, std::int32_t LastBlock,
                                               std::size_t Length) const {
  const std::uint32_t bit = LengthBit(Length);
  while (Block < LastBlock && (LengthMasks[static_cast<std::size_t>(Block)] & bit) == 0) ++Block;
  return Block;
}

std::int32_t TLookupIndex::LastBlockBelow(std::int32_t First, std::int32_t Last,
                                          std::string_view Sought) const {
  std::int32_t low = First;
  std::int32_t high = Last + 1;
  while (low < high) {
    const std::int32_t middle = low + (high - low) / 2;
    if (CheckpointWord(middle) < Sought) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low - 1;
}

bool TLookupIndex::Search(const TWordList& List, char Letter, std::string_view Sought,
                          std::size_t Length, TScanPosition Position) const {
  const std::size_t slot = LetterSlot(Letter);
  const std::int32_t start = Letters[slot];
  const std::int32_t limit = Letters[slot + 1];
  // The word before entry i is the first `size` bytes of `word`; the bytes after them are room
  // kept from entry to entry, so that decoding an entry copies only the entry's own bytes.
  std::string& word = Position.PrevWord;
  word.clear();
  Position.CurWord.clear();
  if (start == limit) {
    Position.CurIndex = start;
    return false;
  }

  // The scan cannot stop before the last checkpoint below Sought, since no earlier word is larger.
  const std::int32_t lastBlock = (limit - 1) / Interval;
  const std::int32_t firstBlock = LastBlockBelow(start / Interval + 1, lastBlock, Sought);
  std::int32_t i = start;
  if (firstBlock > start / Interval) {
    i = firstBlock * Interval;
    word.assign(CheckpointWord(firstBlock));
  }
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::int32_t ahead : {Interval / 2, Interval - 1})
    __builtin_prefetch(List[static_cast<std::size_t>(i + std::min(ahead, limit - 1 - i))].data());
  std::size_t size = word.size();

  // While the word before i is below Sought, `shared` is how many of its first letters agree with
  // Sought; an entry that keeps more than that many is below Sought too, with no comparing.
  // Once a word is not below Sought, every later one is not either and only lengths matter.
  std::size_t shared = CommonPrefix(word, Sought);
  bool passed = false;
  for (;; ++i) {
    if (passed && i % Interval == 0 && i < limit) {
      const std::int32_t block = NextBlockWithLength(i / Interval, lastBlock, Length);
      if (block * Interval != i) {
        i = block * Interval;
        word.assign(CheckpointWord(block));
        size = word.size();
      }
    }
    if (i == limit) {
      word.resize(size);
      const auto flag = static_cast<unsigned char>(List[static_cast<std::size_t>(i - 1)].front());
      Position.AttrA = (flag & AttrABit) != 0;
      Position.AttrB = (flag & AttrBBit) != 0;
      Position.AttrC = (flag & AttrCBit) != 0;
      Position.CurIndex = limit;
      return false;
    }

    const std::string_view entry = List[static_cast<std::size_t>(i)];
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
      word.resize(size);
      DecodeEntry(word, entry, Position.CurWord, Position.AttrA, Position.AttrB, Position.AttrC);
      Position.CurIndex = i;
      return equal;
    }
    size = kept + tail.size();
    if (word.size() < size) word.resize(size);
    std::copy(tail.begin(), tail.end(), word.begin() + static_cast<std::ptrdiff_t>(kept));
  }
}

std::size_t TLookupIndex::MemoryUsed() const {
  return Words.capacity() + (WordEnds.capacity() + LengthMasks.capacity()) * sizeof(std::uint32_t);
}

}  // namespace UDict
