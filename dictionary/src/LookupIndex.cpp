#include "zarnel/dictionary/LookupIndex.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Letters.h"
#include "LineEnds.h"
#include "WordKeys.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t Interval = TLookupIndex::CheckpointInterval;
constexpr std::uint32_t RestartBit = 1;
// Word lengths from this on share one bit of a block's mask; the bits above it hold where in the
// block the first entry lies that the checkpoint's key restarts, when the checkpoint's own does
// not (0 for none).
constexpr std::size_t LongestLengthBit = 27;
constexpr unsigned InnerRestartShift = 28;
// Decoding copies an entry's tail into the word with one fixed-size move when the bytes after the
// tail are there to read and the word has room: tails are short, and a call to copy a handful of
// bytes costs more than the bytes.
constexpr std::size_t FixedCopy = 16;
// Room the word is given when decoding starts, so that growing it is rare: every growth fills the
// new room and costs a guess that goes wrong.
constexpr std::size_t WordRoom = 64;

std::uint32_t LengthBit(std::size_t Length) {
  return std::uint32_t{1} << std::clamp<std::size_t>(Length, 1, LongestLengthBit);
}

std::size_t InnerRestart(std::uint32_t Mask) {
  return Mask >> InnerRestartShift;
}

std::string_view KeyWord(std::uint64_t Key, std::array<char, 8>& Letters) {
  StoreBigEndian(Letters.data(), Key);
  return {Letters.data(), KeyLength(Key)};
}

// Whether decoding Entry against Before alone gives Word.
bool DecodesAgainst(std::string_view Before, std::string_view Entry, std::string_view Word) {
  const std::size_t kept = std::min(EntryPrefixCount(Entry), Before.size());
  return Word.size() == kept + Entry.size() - 1 && Word.starts_with(Before.substr(0, kept)) &&
         Word.substr(kept) == Entry.substr(1);
}

std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t limit = std::min(A.size(), B.size());
  std::size_t shared = 0;
  while (shared < limit && A[shared] == B[shared]) ++shared;
  return shared;
}

std::size_t BlocksUpTo(std::int64_t Entries) {
  return static_cast<std::size_t>((Entries + static_cast<std::int64_t>(Interval) - 1) /
                                  static_cast<std::int64_t>(Interval));
}

}  // namespace

void TLookupIndex::Clear() {
  *this = TLookupIndex();
}

bool TLookupIndex::Describes(const TWordList& List, const TLetterIndex& LetterIndex) const {
  return Built && ListStamp == List.Stamp() && LetterIndex == Letters;
}

std::int32_t TLookupIndex::Limit(std::size_t Slot) const {
  return Slot == 25 ? static_cast<std::int32_t>(Entries) : Letters[Slot + 1];
}

std::size_t TLookupIndex::FirstCheckpoint(std::size_t Slot) const {
  return BlocksUpTo(Start(Slot));
}

std::size_t TLookupIndex::EndCheckpoint(std::size_t Slot) const {
  return BlocksUpTo(Limit(Slot));
}

void TLookupIndex::Prepare(const TWordList& List, const TLetterIndex& LetterIndex, char Letter) {
  if (!Describes(List, LetterIndex)) return;
  const std::size_t slot = LetterSlot(Letter);
  if (States[slot] == TState::NotBuilt) Build(List, slot);
}

bool TLookupIndex::Covers(const TWordList& List, const TLetterIndex& LetterIndex,
                          char Letter) const {
  return Describes(List, LetterIndex) && States[LetterSlot(Letter)] == TState::Covered;
}

void TLookupIndex::Build(const TWordList& List, std::size_t Slot) {
  States[Slot] = TState::Refused;
  const std::int32_t start = Start(Slot);
  const std::int32_t limit = Limit(Slot);
  if (start < 0 || start > limit || static_cast<std::size_t>(limit) > List.Count()) return;
  if (Checkpoints.empty()) Checkpoints.assign(BlocksUpTo(static_cast<std::int64_t>(Entries)), {});
  const char letter = static_cast<char>('a' + Slot);
  std::string word;  // decoded entry by entry from the empty word, as the plain scan does
  TEntryReader reader(List, static_cast<std::size_t>(start));
  // While the words of the block begun at this letter's checkpoint all have its key, an entry
  // that decodes against the key alone may stand in for a checkpoint that does not restart.
  bool seekingInner = false;
  std::array<char, 8> keyLetters{};
  std::string_view keyWord;
  for (std::int32_t i = start; i < limit; ++i) {
    const std::size_t offset = reader.ByteOffset();
    const std::string_view entry = reader.Next();
    if (entry.empty()) return;
    const std::size_t prefixCount = EntryPrefixCount(entry);
    const std::size_t before = word.size();
    const std::size_t kept = std::min(prefixCount, before);
    const std::string_view tail = entry.substr(1);
    // The new word and the one before share their first Kept letters; the rest decides the order.
    if (tail < std::string_view(word).substr(kept)) return;
    word.resize(kept);
    word.append(tail);
    if (word.empty() || word.front() != letter) return;
    TCheckpoint& checkpoint = Checkpoints[static_cast<std::size_t>(i) / Interval];
    const std::size_t inBlock = static_cast<std::size_t>(i) % Interval;
    if (inBlock == 0) {
      checkpoint.Key = WordKey(word);
      checkpoint.Offset = static_cast<std::uint32_t>(offset);
      const bool restarts = prefixCount <= 8 && prefixCount <= before &&
                            KeyLength(checkpoint.Key) == std::min<std::size_t>(word.size(), 8);
      if (restarts) checkpoint.Mask |= RestartBit;
      seekingInner = !restarts;
      keyWord = KeyWord(checkpoint.Key, keyLetters);
    } else if (seekingInner) {
      if (DecodesAgainst(keyWord, entry, word)) {
        checkpoint.Mask |= static_cast<std::uint32_t>(inBlock) << InnerRestartShift;
        seekingInner = false;
      } else {
        seekingInner = WordKey(word) == checkpoint.Key;
      }
    }
    checkpoint.Mask |= LengthBit(word.size());
  }
  BuildBeginnings(Slot);
  States[Slot] = TState::Covered;
}

void TLookupIndex::BuildBeginnings(std::size_t Slot) {
  const std::size_t first = FirstCheckpoint(Slot);
  const std::size_t end = EndCheckpoint(Slot);
  if (end - first < MinTableCheckpoints) return;
  // Beginnings of the letter in order: its second (and third) letter in base 26.
  std::size_t slots = 1;
  for (std::size_t i = 1; i < BeginningLetters; ++i) slots *= 26;
  std::vector<std::uint32_t>& table = Beginnings[Slot];
  table.reserve(slots + 1);
  std::size_t below = first;
  for (std::size_t beginning = 0; beginning < slots; ++beginning) {
    std::uint64_t key = static_cast<std::uint64_t>('a' + Slot) << 56;
    for (std::size_t i = 1, rest = beginning; i < BeginningLetters; ++i, rest /= 26)
      key |= static_cast<std::uint64_t>('a' + rest % 26) << (56 - 8 * (BeginningLetters - i));
    while (below < end && Checkpoints[below].Key < key) ++below;
    table.push_back(static_cast<std::uint32_t>(below));
  }
  table.push_back(static_cast<std::uint32_t>(end));
}

std::int64_t TLookupIndex::CheckpointBelow(std::size_t Slot, std::string_view Sought) const {
  std::size_t low = FirstCheckpoint(Slot);
  std::size_t high = EndCheckpoint(Slot);
  const std::vector<std::uint32_t>& table = Beginnings[Slot];
  if (!table.empty() && Sought.size() >= BeginningLetters) {
    std::size_t beginning = 0;
    bool letters = true;
    for (std::size_t i = 1; i < BeginningLetters && letters; ++i) {
      letters = IsWordLetter(Sought[i]);
      if (letters) beginning = beginning * 26 + LetterSlot(Sought[i]);
    }
    // Every checkpoint before the beginning's slot is below it, those from the next slot's on
    // above Sought.
    if (letters) {
      low = table[beginning];
      high = table[beginning + 1];
    }
  }
  if (low == high) return static_cast<std::int64_t>(low) - 1;
  // A halving without branches: where the sought key falls among the keys is a guess a branch
  // would often get wrong. The first checkpoint not below it lies in [first, first + count].
  const std::uint64_t sought = WordKey(Sought);
  std::size_t first = low;
  for (std::size_t count = high - low; count > 1;) {
    const std::size_t half = count / 2;
    first += static_cast<std::size_t>(Checkpoints[first + half - 1].Key < sought) * half;
    count -= half;
  }
  first += static_cast<std::size_t>(Checkpoints[first].Key < sought);
  return static_cast<std::int64_t>(first) - 1;
}

TLookupIndex::TRestart TLookupIndex::RestartAtOrBelow(std::size_t Slot,
                                                      std::int64_t Checkpoint) const {
  const std::int64_t start = Start(Slot);
  for (; Checkpoint >= 0 && Checkpoint * static_cast<std::int64_t>(Interval) > start;
       --Checkpoint) {
    const auto checkpoint = static_cast<std::size_t>(Checkpoint);
    const TCheckpoint& found = Checkpoints[checkpoint];
    if ((found.Mask & RestartBit) == 0) continue;
    TRestart restart{static_cast<std::int32_t>(checkpoint * Interval), found.Offset, {}, 0};
    const std::uint64_t key = found.Key;
    restart.BeforeLength = KeyWord(key, restart.Before).size();
    return restart;
  }
  return {Start(Slot), LetterOffsets[Slot], {}, 0};
}

TLookupIndex::TRestart TLookupIndex::RestartForSearch(const TWordList& List, std::size_t Slot,
                                                      std::int64_t Checkpoint) const {
  if (Checkpoint < 0 || Checkpoint * static_cast<std::int64_t>(Interval) < Start(Slot))
    return RestartAtOrBelow(Slot, Checkpoint);
  const TCheckpoint& found = Checkpoints[static_cast<std::size_t>(Checkpoint)];
  const std::size_t inner = InnerRestart(found.Mask);
  if ((found.Mask & RestartBit) != 0 || inner == 0) return RestartAtOrBelow(Slot, Checkpoint);
  // Every word from the checkpoint to the inner restart has the key, and so is below Sought.
  const char* at = List.Data() + found.Offset;
  const char* const end = List.Data() + List.TextBytes();
  for (std::size_t i = 0; i < inner; ++i) at = AfterBreak(LineEnd(at, end));
  TRestart restart{
      static_cast<std::int32_t>(static_cast<std::size_t>(Checkpoint) * Interval + inner),
      static_cast<std::size_t>(at - List.Data()),
      {},
      0};
  restart.BeforeLength = KeyWord(found.Key, restart.Before).size();
  return restart;
}

void TLookupIndex::DecodeThrough(const TWordList& List, const TRestart& From, std::int32_t Until,
                                 std::string& Word) {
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

char TLookupIndex::LetterOf(std::size_t Index) const {
  // The last letter whose first entry is not after it.
  std::size_t slot = 0;
  while (slot + 1 < 26 && Letters[slot + 1] <= static_cast<std::int64_t>(Index)) ++slot;
  return static_cast<char>('a' + slot);
}

std::string TLookupIndex::WordAt(const TWordList& List, std::size_t Index) const {
  const std::size_t slot = LetterSlot(LetterOf(Index));
  std::string word;
  if (Start(slot) < 0 || static_cast<std::size_t>(Start(slot)) > Index) return word;
  // Decoded as the enumeration decodes, from where it enters the letter: that entry keeps nothing
  // of the word before, and an empty entry leaves the empty word to decode the next against.
  TEntryReader reader(List, static_cast<std::size_t>(Start(slot)));
  while (reader.Position() <= Index) {
    const std::string_view entry = reader.Next();
    if (entry.empty()) {
      word.clear();
      continue;
    }
    word.resize(std::min(EntryPrefixCount(entry), word.size()));
    word.append(entry.substr(1));
  }
  return word;
}

bool TLookupIndex::Search(const TWordList& List, char Letter, std::string_view Sought,
                          std::size_t Length, TScanPosition Position) const {
  const std::size_t slot = LetterSlot(Letter);
  const std::int32_t start = Start(slot);
  const std::int32_t limit = Limit(slot);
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
  TRestart from = RestartForSearch(List, slot, CheckpointBelow(slot, Sought));
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::size_t ahead : {std::size_t{64}, std::size_t{128}})
    if (from.Offset + ahead < List.TextBytes())
      __builtin_prefetch(List.Data() + from.Offset + ahead);
  std::int32_t i = from.Index;
  word.assign(from.BeforeWord());
  std::size_t size = word.size();
  word.resize(WordRoom);
  // The entry decoded against a key alone, whose word before it is not at hand.
  std::int32_t restartedAt = i == start ? -1 : i;
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* at = text + from.Offset;
  const auto lastBlock = static_cast<std::size_t>(limit - 1) / Interval;
  const std::uint32_t lengthBit = LengthBit(Length);
  unsigned char lastFlag = 0;

  // While the word before i is below Sought, `shared` is how many of its first letters agree with
  // Sought; an entry that keeps more than that many is below Sought too, with no comparing.
  // Once a word is not below Sought, every later one is not either and only lengths matter.
  std::size_t shared = CommonPrefix(from.BeforeWord(), Sought);
  bool passed = false;
  // Where the search passes Sought, the rest of a block without a word of the length is passed
  // over as a whole block is.
  bool justPassed = false;
  for (;; ++i) {
    if (passed && (justPassed || static_cast<std::size_t>(i) % Interval == 0) && i < limit) {
      justPassed = false;
      // Blocks without a word of the length are passed over, from the last restart before the
      // next block that has one.
      const auto current = static_cast<std::size_t>(i) / Interval;
      std::size_t block = current;
      while (block < lastBlock && (Checkpoints[block].Mask & lengthBit) == 0) ++block;
      while (block > current && (Checkpoints[block].Mask & RestartBit) == 0) --block;
      if (block > current) {
        from = RestartAtOrBelow(slot, static_cast<std::int64_t>(block));
        i = from.Index;
        at = text + from.Offset;
        word.assign(from.BeforeWord());
        size = word.size();
        word.resize(WordRoom);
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
      justPassed = passed;
    }
    if (!below && kept + tail.size() == Length) {
      if (i == restartedAt) {
        // The key gave the word's beginning only; the word before comes from an earlier restart.
        DecodeThrough(List, RestartAtOrBelow(slot, static_cast<std::int64_t>(i / Interval) - 1), i,
                      word);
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
  std::size_t bytes = Checkpoints.capacity() * sizeof(TCheckpoint);
  for (const std::vector<std::uint32_t>& table : Beginnings)
    bytes += table.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace UDict
