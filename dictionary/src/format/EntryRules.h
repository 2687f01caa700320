// The check of the rules that a word store holds its encoded entries to, beyond what the game's
// store reads (the load modes of zarnel/dictionary/Entry.h): every word it delivers must be one a
// lookup can find and a range can bound. A list that keeps them has every letter's words together
// from the letter's first entry on, as the lookup index needs. The entries are checked as the load
// reads them, while they are in the cache.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "EightBytes.h"
#include "WordOrder.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

struct TBrokenRule {
  std::size_t Entry;
  std::string What;
};

// Made as a local of the pass that reads the entries, and used only there: every member is inline,
// so that the state stays in registers while the pass writes the buffer's bytes, any of which the
// compiler would otherwise take for one of these members.
class TEntryRules {
 public:
  TEntryRules() = default;
  TEntryRules(const TEntryRules&) = delete;
  TEntryRules& operator=(const TEntryRules&) = delete;

  // The list's next entry, entry Index of the list. REQUIRES: 15 readable bytes after it, as the
  // load's buffer keeps.
  void Check(std::string_view Entry, std::size_t Index) {
    if (Refused != nullptr) return;
    if (Entry.empty()) return Refuse(Index, "an empty line");
    const auto flag = static_cast<unsigned char>(Entry.front());
    if ((flag & EntryMarkBit) == 0) return Refuse(Index, "its first byte has no top bit");
    const std::size_t kept = flag & PrefixCountMask;
    if (kept > Size) return Refuse(Index, "it keeps more letters than the word before has");
    const std::string_view tail(Entry.data() + 1, Entry.size() - 1);
    if (!AllLowerLetters(tail)) return Refuse(Index, "it holds a byte that is no letter a to z");
    const std::size_t length = kept + tail.size();
    if (length == 0) return Refuse(Index, "its word is empty");
    if (length + FixedCopy > Room) Grow(length + FixedCopy);
    char* const into = Word + kept;
    // The first letter after those kept nearly always decides the order.
    if (FirstBelow == None && kept < Size &&
        (tail.empty() ||
         static_cast<unsigned char>(tail.front()) <= static_cast<unsigned char>(*into)) &&
        Below(tail, std::string_view(into, Size - kept)))
      FirstBelow = Index;
    // Tails are short: one fixed move costs less than a call for a few bytes.
    if (tail.size() <= FixedCopy)
      std::memcpy(into, tail.data(), FixedCopy);
    else
      std::memcpy(into, tail.data(), tail.size());
    Size = length;
  }

  // The word of the last entry checked, while no entry broke a rule; it lasts until the next Check.
  std::string_view LastWord() const { return {Word, Size}; }

  // The first entry given that breaks a rule, with what is wrong with it, or none. An entry that
  // breaks one of the rules of its own bytes is named before any that is out of order.
  std::optional<TBrokenRule> FirstBroken() const {
    if (std::optional<TBrokenRule> refused = Refusal()) return refused;
    if (const std::optional<std::size_t> below = FirstOutOfOrder()) return OutOfOrder(*below);
    return std::nullopt;
  }
  // The first entry given that breaks a rule of its own bytes, or keeps more than the word before
  // has, with what is wrong with it; no entry after it is checked. Such an entry is named before
  // any that is out of order, wherever that lies.
  std::optional<TBrokenRule> Refusal() const {
    if (Refused != nullptr) return TBrokenRule{RefusedEntry, Refused};
    return std::nullopt;
  }
  // The first entry given whose word is below the word before, or none.
  std::optional<std::size_t> FirstOutOfOrder() const {
    if (FirstBelow != None) return FirstBelow;
    return std::nullopt;
  }
  static TBrokenRule OutOfOrder(std::size_t Entry) {
    return {Entry, "its word is below the word before"};
  }

 private:
  static constexpr std::size_t FixedCopy = 16;
  static constexpr std::size_t None = ~std::size_t{0};

  // Whether Tail holds only 'a' to 'z', looked at eight bytes at a time; a tail of up to 16 in two
  // looks always, as a loop whose count changes from entry to entry guesses its end wrong.
  // REQUIRES: 15 readable bytes after Tail, as after the entry.
  static bool AllLowerLetters(std::string_view Tail) {
    if (Tail.size() <= 16) {
      if (Tail.empty()) return true;
      const std::size_t size = Tail.size();
      const std::uint64_t first = LowerLetterBits(LoadLittleEndian(Tail.data()));
      const std::uint64_t second = LowerLetterBits(LoadLittleEndian(Tail.data() + 8));
      // Bit 7 of each byte of the tail; none of the bytes past it, which are no concern.
      const std::uint64_t wantedFirst = size >= 8 ? HighBits : HighBits >> (64 - 8 * size);
      const std::uint64_t wantedSecond = size >= 16 ? HighBits
                                         : size > 8 ? HighBits >> (128 - 8 * size)
                                                    : 0;
      return ((first & wantedFirst) ^ wantedFirst) == 0 &&
             ((second & wantedSecond) ^ wantedSecond) == 0;
    }
    for (std::size_t k = 0; k < Tail.size(); k += 8) {
      const std::size_t bytes = std::min<std::size_t>(Tail.size() - k, 8);
      const std::uint64_t wanted =
          bytes == 8 ? HighBits : HighBits & ((std::uint64_t{1} << (8 * bytes)) - 1);
      if ((LowerLetterBits(LoadLittleEndian(Tail.data() + k)) & wanted) != wanted) return false;
    }
    return true;
  }
  void Refuse(std::size_t Index, const char* What) {
    RefusedEntry = Index;
    Refused = What;
  }
  void Grow(std::size_t Bytes) {
    auto grown = std::make_unique<char[]>(2 * Bytes);
    std::memcpy(grown.get(), Word, Size);
    Owned = std::move(grown);
    Word = Owned.get();
    Room = 2 * Bytes;
  }

  // The word before, in its first Size bytes of Room: held in the object up to a length that
  // few words reach, so that checking allocates nothing on a thread that allocated nothing yet.
  std::array<char, 64> Held{};
  std::unique_ptr<char[]> Owned;
  char* Word = Held.data();
  std::size_t Room = Held.size();
  std::size_t Size = 0;
  std::size_t FirstBelow = None;
  std::size_t RefusedEntry = 0;
  const char* Refused = nullptr;
};

}  // namespace UDict
