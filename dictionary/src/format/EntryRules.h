// The check of the rules that a word store holds its encoded entries to, beyond what the game's
// store reads (the load modes of zarnel/dictionary/Entry.h): every word it delivers must be one a
// lookup can find and a range can bound. A list that keeps them has every letter's words together
// from the letter's first entry on, as the lookup index needs. The entries are checked as the load
// reads them, while they are in the cache.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

class TEntryRules {
 public:
  // The list's next entry. REQUIRES: 15 readable bytes after it, as the load's buffer keeps.
  void Check(std::string_view Entry) {
    const std::size_t index = Entries++;
    if (Refused != nullptr) return;
    if (Entry.empty()) return Refuse(index, "an empty line");
    const auto flag = static_cast<unsigned char>(Entry.front());
    if ((flag & EntryMarkBit) == 0) return Refuse(index, "its first byte has no top bit");
    const std::size_t kept = flag & PrefixCountMask;
    if (kept > Size) return Refuse(index, "it keeps more letters than the word before has");
    const std::string_view tail = Entry.substr(1);
    if (!AllLowerLetters(tail)) return Refuse(index, "it holds a byte that is no letter a to z");
    const std::size_t length = kept + tail.size();
    if (length == 0) return Refuse(index, "its word is empty");
    if (length + FixedCopy > Word.size()) Word.resize(2 * (length + FixedCopy));
    char* const into = Word.data() + kept;
    // The first letter after those kept nearly always decides the order.
    if (!FirstBelow && kept < Size &&
        (tail.empty() ||
         static_cast<unsigned char>(tail.front()) <= static_cast<unsigned char>(*into)) &&
        Below(tail, std::string_view(into, Size - kept)))
      FirstBelow = index;
    // Tails are short: one fixed move costs less than a call for a few bytes.
    if (tail.size() <= FixedCopy)
      std::memcpy(into, tail.data(), FixedCopy);
    else
      std::memcpy(into, tail.data(), tail.size());
    Size = length;
  }

  // The first entry given that breaks a rule, with what is wrong with it, or none. An entry that
  // breaks one of the rules of its own bytes is named before any that is out of order.
  std::optional<TBrokenRule> FirstBroken() const;

 private:
  static constexpr std::size_t FixedCopy = 16;

  // Whether Tail holds only 'a' to 'z', looked at eight bytes at a time.
  static bool AllLowerLetters(std::string_view Tail) {
    for (std::size_t k = 0; k < Tail.size(); k += 8) {
      const std::size_t bytes = std::min<std::size_t>(Tail.size() - k, 8);
      const std::uint64_t wanted =
          bytes == 8 ? HighBits : HighBits & ((std::uint64_t{1} << (8 * bytes)) - 1);
      if ((LowerLetterBits(LoadLittleEndian(Tail.data() + k)) & wanted) != wanted) return false;
    }
    return true;
  }
  void Refuse(std::size_t Index, const char* What);

  std::size_t Entries = 0;
  // The word before, in its first Size bytes.
  std::string Word = std::string(64, '\0');
  std::size_t Size = 0;
  std::optional<std::size_t> FirstBelow;
  std::size_t RefusedEntry = 0;
  const char* Refused = nullptr;
};

}  // namespace UDict
