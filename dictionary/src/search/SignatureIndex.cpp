#include "SignatureIndex.h"

#include <algorithm>
#include <bit>

namespace Zarnel::Detail {

namespace {

// Odd numbers spread over 64 bits, one a letter, from the splitmix64 sequence.
constexpr std::array<std::uint64_t, 26> LetterKeys = [] {
  std::array<std::uint64_t, 26> keys{};
  std::uint64_t state = 0x5a524e454cULL;
  for (std::uint64_t& key : keys) {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    key = (mixed ^ (mixed >> 31)) | 1;
  }
  return keys;
}();

// A sum of letter keys differs from another in its high bits first: they pick the slot.
std::size_t SlotOf(std::uint64_t Key, int Shift) {
  return static_cast<std::size_t>((Key * 0x9e3779b97f4a7c15ULL) >> Shift);
}

TLetterTally TallyOf(std::string_view Word) {
  TLetterTally tally{};
  for (const char letter : Word) ++tally[static_cast<std::size_t>(letter - 'a')];
  return tally;
}

std::uint64_t KeyOf(std::string_view Word) {
  std::uint64_t key = 0;
  for (const char letter : Word) key += LetterKeys[static_cast<std::size_t>(letter - 'a')];
  return key;
}

}  // namespace

std::uint64_t LetterKey(std::size_t Letter) {
  return LetterKeys[Letter];
}

TSignatureIndex::TSignatureIndex(const TWordRange& Words, std::size_t Count) {
  // First each word's tally is numbered, in the order first met; the slots hold a tally's number
  // and the first word met with it stands for the tally.
  std::vector<std::uint32_t> tallyOfWord;
  tallyOfWord.reserve(Count);
  std::vector<std::uint64_t> keys;
  std::vector<std::uint32_t> wordsOfTally;
  std::string firstWords;
  std::vector<std::uint32_t> firstStarts;
  const int bits = std::bit_width(std::max<std::size_t>(Count, 1)) + 1;
  Slots.assign(std::size_t{1} << bits, 0);
  for (const auto word : Words) {
    const std::string_view letters = word;
    const std::uint64_t key = KeyOf(letters);
    const TLetterTally tally = TallyOf(letters);
    std::size_t slot = SlotOf(key, 64 - bits);
    for (;; slot = (slot + 1) & (Slots.size() - 1)) {
      const std::uint32_t held = Slots[slot];
      if (held == 0) {
        Slots[slot] = static_cast<std::uint32_t>(keys.size() + 1);
        tallyOfWord.push_back(static_cast<std::uint32_t>(keys.size()));
        keys.push_back(key);
        wordsOfTally.push_back(1);
        firstStarts.push_back(static_cast<std::uint32_t>(firstWords.size()));
        firstWords += letters;
        Lengths.push_back(static_cast<std::uint16_t>(letters.size()));
        break;
      }
      const std::uint32_t number = held - 1;
      if (keys[number] == key && Lengths[number] == letters.size() &&
          TallyOf(std::string_view(firstWords).substr(firstStarts[number], letters.size())) ==
              tally) {
        tallyOfWord.push_back(number);
        ++wordsOfTally[number];
        break;
      }
    }
  }
  // Then the words of each tally are laid together, in the order met: ascending.
  const std::size_t tallies = keys.size();
  Starts.assign(tallies + 1, 0);
  for (std::size_t number = 0; number < tallies; ++number)
    Starts[number + 1] = Starts[number] + wordsOfTally[number] * Lengths[number];
  Letters.resize(Starts.back());
  std::vector<std::uint32_t> filled(Starts.begin(), Starts.end() - 1);
  std::size_t at = 0;
  for (const auto word : Words) {
    const std::string_view letters = word;
    std::uint32_t& end = filled[tallyOfWord[at++]];
    std::copy(letters.begin(), letters.end(), Letters.begin() + end);
    end += static_cast<std::uint32_t>(letters.size());
  }
  // Last the slots are made again at half full of the tallies, not of the words.
  const int tallyBits = std::bit_width(std::max<std::size_t>(tallies, 1)) + 1;
  Slots = std::vector<std::uint32_t>(std::size_t{1} << tallyBits, 0);
  for (std::size_t number = 0; number < tallies; ++number) {
    std::size_t slot = SlotOf(keys[number], 64 - tallyBits);
    while (Slots[slot] != 0) slot = (slot + 1) & (Slots.size() - 1);
    Slots[slot] = static_cast<std::uint32_t>(number + 1);
  }
}

std::string_view TSignatureIndex::Find(const TLetterTally& Tally, std::size_t Length,
                                       std::uint64_t Key) const {
  const int shift = 64 - std::countr_zero(Slots.size());
  for (std::size_t slot = SlotOf(Key, shift);; slot = (slot + 1) & (Slots.size() - 1)) {
    const std::uint32_t held = Slots[slot];
    if (held == 0) return {};
    const std::uint32_t number = held - 1;
    if (Lengths[number] != Length) continue;
    const std::string_view words(Letters.data() + Starts[number],
                                 Starts[number + 1] - Starts[number]);
    if (TallyOf(words.substr(0, Length)) == Tally) return words;
  }
}

std::size_t TSignatureIndex::MemoryUsed() const {
  return sizeof(*this) + Letters.capacity() + Starts.capacity() * sizeof(std::uint32_t) +
         Lengths.capacity() * sizeof(std::uint16_t) + Slots.capacity() * sizeof(std::uint32_t);
}

}  // namespace Zarnel::Detail
