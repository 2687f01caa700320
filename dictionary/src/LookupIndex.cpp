#include "dictionary/LookupIndex.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "CheckpointPrefixes.h"
#include "Letters.h"
#include "dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::int32_t Interval = TLookupIndex::CheckpointInterval;
// Decoding copies an entry's tail into the word with one fixed-size move when the bytes after the
// tail are there to read and the word has room: tails are short, and a call to copy a handful of
// bytes costs more than the bytes.
constexpr std::size_t FixedCopy = 16;

std::uint32_t LengthBit(std::size_t Length) {
  return std::uint32_t{1} << std::min<std::size_t>(Length, 31);
}

std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t limit = std::min(A.size(), B.size());
  std::size_t shared = 0;
  while (shared < limit && A[shared] == B[shared]) ++shared;
  return shared;
}

// Where the plain scan of Letter's entries ends: the next letter's slot, or the list's end for 'z'.
std::int32_t LetterLimit(const TLetterIndex& LetterIndex, char Letter, std::size_t Count) {
  if (Letter == 'z') return static_cast<std::int32_t>(Count);
  return LetterIndex[LetterSlot(Letter) + 1];
}

}  // namespace

void TLookupIndex::Clear() {
  Stamped = false;
  for (TLetterTable& table : Tables) table = TLetterTable();
}

bool TLookupIndex::Describes(const TWordList& List, const TLetterIndex& LetterIndex) const {
  return Stamped && List.Count() == EntryCount && List.TextBytes() == TextBytes &&
         LetterIndex == Letters;
}

void TLookupIndex::Prepare(const TWordList& List, const TLetterIndex& LetterIndex, char Letter) {
  if (!Describes(List, LetterIndex)) {
    Clear();
    Stamped = true;
    EntryCount = List.Count();
    TextBytes = List.TextBytes();
    Letters = LetterIndex;
  }
  TLetterTable& table = Tables[LetterSlot(Letter)];
  if (table.State != TLetterTable::TState::NotBuilt) return;
  table.Start = LetterIndex[LetterSlot(Letter)];
  table.Limit = LetterLimit(LetterIndex, Letter, EntryCount);
  table.Build(List, Letter);
}

bool TLookupIndex::Covers(const TWordList& List, const TLetterIndex& LetterIndex,
                          char Letter) const {
  return Describes(List, LetterIndex) &&
         Tables[LetterSlot(Letter)].State == TLetterTable::TState::Covered;
}

void TLookupIndex::TLetterTable::Build(const TWordList& List, char Letter) {
  const auto refuse = [this] {
    *this = TLetterTable();
    State = TState::Refused;
  };
  if (Start < 0 || Start > Limit || static_cast<std::size_t>(Limit) > List.Count()) return refuse();

  const auto blocks = static_cast<std::size_t>((Limit - Start + Interval - 1) / Interval);
  LengthMasks.assign(blocks, 0);
  WordEnds.reserve(blocks);
  std::string word;  // decoded in place, entry by entry, from the empty word as the plain scan does
  for (std::int32_t i = Start; i < Limit; ++i) {
    const std::string_view entry = List[static_cast<std::size_t>(i)];
    if (entry.empty()) return refuse();
    const std::size_t kept = std::min(EntryPrefixCount(entry), word.size());
    const std::string_view tail = entry.substr(1);
    // The new word and the one before share their first Kept letters; the rest decides the order.
    if (tail < std::string_view(word).substr(kept)) return refuse();
    word.resize(kept);
    word.append(tail);
    if (word.empty() || word.front() != Letter) return refuse();
    const auto offset = static_cast<std::size_t>(i - Start);
    LengthMasks[offset / Interval] |= LengthBit(word.size());

    if ((offset + 1) % Interval == 0 && i + 1 < Limit) {
      if (word.size() > std::numeric_limits<std::uint32_t>::max() - Words.size()) return refuse();
      Words.insert(Words.end(), word.begin(), word.end());
      WordEnds.push_back(static_cast<std::uint32_t>(Words.size()));
    }
  }
  Words.shrink_to_fit();
  BelowPrefix = CheckpointPrefixes::Build(Letter, WordEnds.size(), [this](std::size_t Block) {
    return CheckpointWord(static_cast<std::int32_t>(Block));
  });
  State = TState::Covered;
}

std::string_view TLookupIndex::TLetterTable::CheckpointWord(std::int32_t Block) const {
  const auto index = static_cast<std::size_t>(Block - 1);
  const std::size_t start = index == 0 ? 0 : WordEnds[index - 1];
  return std::string_view(Words.data() + start, WordEnds[index] - start);
}

std::int32_t TLookupIndex::TLetterTable::NextBlockWithLength(std::int32_t Block,
                                                             std::int32_t LastBlock,
                                                             std::size_t Length) const {
  const std::uint32_t bit = LengthBit(Length);
  while (Block < LastBlock && (LengthMasks[static_cast<std::size_t>(Block)] & bit) == 0) ++Block;
  return Block;
}

std::int32_t TLookupIndex::TLetterTable::BlocksBelow(std::string_view Sought) const {
  auto [low, high] = CheckpointPrefixes::BelowRange(BelowPrefix, Sought,
                                                    static_cast<std::uint32_t>(Checkpoints()));
  // Checkpoints ascend: more than Middle lie below Sought when checkpoint Middle + 1 does.
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (CheckpointWord(static_cast<std::int32_t>(middle + 1)) < Sought) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return static_cast<std::int32_t>(low);
}

bool TLookupIndex::Search(const TWordList& List, char Letter, std::string_view Sought,
                          std::size_t Length, TScanPosition Position) const {
  const TLetterTable& table = Tables[LetterSlot(Letter)];
  const std::int32_t start = table.Start;
  const std::int32_t limit = table.Limit;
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
  const std::int32_t lastBlock = table.Checkpoints();
  const std::int32_t firstBlock = table.BlocksBelow(Sought);
  std::int32_t i = start + firstBlock * Interval;
  if (firstBlock > 0) word.assign(table.CheckpointWord(firstBlock));
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::int32_t ahead : {Interval / 2, Interval - 1})
    __builtin_prefetch(List[static_cast<std::size_t>(i + std::min(ahead, limit - 1 - i))].data());
  std::size_t size = word.size();
  const std::string_view lastEntry = List[List.Count() - 1];
  const char* const textEnd = lastEntry.data() + lastEntry.size();

  // While the word before i is below Sought, `shared` is how many of its first letters agree with
  // Sought; an entry that keeps more than that many is below Sought too, with no comparing.
  // Once a word is not below Sought, every later one is not either and only lengths matter.
  std::size_t shared = CommonPrefix(word, Sought);
  bool passed = false;
  for (;; ++i) {
    if (passed && (i - start) % Interval == 0 && i < limit) {
      const std::int32_t block =
          table.NextBlockWithLength((i - start) / Interval, lastBlock, Length);
      if (start + block * Interval != i) {
        i = start + block * Interval;
        word.assign(table.CheckpointWord(block));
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
    if (word.size() < size + FixedCopy) word.resize(size + FixedCopy);
    char* const into = word.data() + kept;
    if (tail.size() <= FixedCopy && textEnd - tail.data() >= static_cast<std::ptrdiff_t>(FixedCopy))
      std::memcpy(into, tail.data(), FixedCopy);
    else
      std::memcpy(into, tail.data(), tail.size());
  }
}

std::size_t TLookupIndex::TLetterTable::MemoryUsed() const {
  return Words.capacity() +
         (WordEnds.capacity() + LengthMasks.capacity() + BelowPrefix.capacity()) *
             sizeof(std::uint32_t);
}

std::size_t TLookupIndex::MemoryUsed() const {
  std::size_t bytes = 0;
  for (const TLetterTable& table : Tables) bytes += table.MemoryUsed();
  return bytes;
}

}  // namespace UDict
