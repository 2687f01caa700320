#include "RackWords.h"

#include <algorithm>
#include <limits>

namespace Zarnel::Detail {

namespace {

constexpr std::size_t Letters = 26;

std::size_t SaturatingProduct(std::size_t A, std::size_t B) {
  return B != 0 && A > std::numeric_limits<std::size_t>::max() / B
             ? std::numeric_limits<std::size_t>::max()
             : A * B;
}

// How many ways Count items are chosen from Kinds kinds, repeats allowed: C(Kinds + Count - 1,
// Count), saturating.
std::size_t MultisetCount(std::size_t Kinds, std::size_t Count) {
  std::size_t ways = 1;
  for (std::size_t k = 1; k <= Count; ++k) {
    const std::size_t grown = SaturatingProduct(ways, Kinds - 1 + k);
    if (grown == std::numeric_limits<std::size_t>::max()) return grown;
    ways = grown / k;
  }
  return ways;
}

// Chooses how many of each letter, from `a` on, and looks each whole choice up.
class TChooser {
 public:
  TChooser(const TSignatureIndex& Index, const TLetterTally& Held, std::size_t MinLength,
           std::size_t MaxLength)
      : Index(Index), Held(Held), MinLength(MinLength), MaxLength(MaxLength) {
    NextHeld[Letters] = Letters;
    for (std::size_t letter = Letters; letter-- > 0;) {
      HeldFrom[letter] = HeldFrom[letter + 1] + Held[letter];
      NextHeld[letter] = Held[letter] != 0 ? letter : NextHeld[letter + 1];
    }
  }

  void Choose(std::size_t Letter, std::size_t Blanks, std::size_t Length, std::uint64_t Key) {
    // With no blank left, only the letters held can be chosen.
    if (Blanks == 0) Letter = NextHeld[Letter];
    if (Length + HeldFrom[Letter] + Blanks < MinLength) return;
    if (Letter == Letters) {
      // Blanks may be left over, but not letters too few.
      if (Length == 0 || Length < MinLength) return;
      const std::string_view words = Index.Find(Chosen, Length, Key);
      for (std::size_t at = 0; at < words.size(); at += Length)
        Found.push_back(words.substr(at, Length));
      return;
    }
    const std::size_t most = std::min<std::size_t>(Held[Letter] + Blanks, MaxLength - Length);
    for (std::size_t count = 0; count <= most; ++count) {
      Chosen[Letter] = static_cast<std::uint8_t>(count);
      const std::size_t filled = count > Held[Letter] ? count - Held[Letter] : 0;
      Choose(Letter + 1, Blanks - filled, Length + count, Key + count * LetterKey(Letter));
    }
    Chosen[Letter] = 0;
  }

  std::vector<std::string_view> Found;

 private:
  const TSignatureIndex& Index;
  const TLetterTally& Held;
  const std::size_t MinLength;
  const std::size_t MaxLength;
  std::array<std::size_t, Letters + 1> HeldFrom{};
  std::array<std::size_t, Letters + 1> NextHeld{};
  TLetterTally Chosen{};
};

// The first eight letters as a number that orders as they do: a shorter word's missing letters
// count as 0, below every letter.
std::uint64_t FirstLetters(std::string_view Word) {
  std::uint64_t key = 0;
  for (std::size_t at = 0; at < 8; ++at)
    key = key << 8 | (at < Word.size() ? static_cast<unsigned char>(Word[at]) : 0U);
  return key;
}

// Sorts Words ascending, comparing numbers first: most words differ in their first eight letters.
void SortWords(std::vector<std::string_view>& Words) {
  // The words of one choice, as an anagram's without blanks, are in order already.
  if (std::is_sorted(Words.begin(), Words.end())) return;
  struct TKeyed {
    std::uint64_t Key;
    std::string_view Word;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(Words.size());
  for (const std::string_view word : Words) keyed.push_back({FirstLetters(word), word});
  std::sort(keyed.begin(), keyed.end(), [](const TKeyed& A, const TKeyed& B) {
    return A.Key != B.Key ? A.Key < B.Key : A.Word < B.Word;
  });
  for (std::size_t at = 0; at < keyed.size(); ++at) Words[at] = keyed[at].Word;
}

}  // namespace

std::size_t RackLookups(const TLetterTally& Held, std::size_t Blanks, std::size_t MinLength,
                        std::size_t MaxLength) {
  std::size_t total = Blanks;
  for (const std::uint8_t count : Held) total += count;
  // Each blank of an anagram is some letter; of a rack, some letter or none.
  if (MinLength >= total && MaxLength >= total) return MultisetCount(Letters, Blanks);
  std::size_t choices = MultisetCount(Letters + 1, Blanks);
  for (const std::uint8_t count : Held) choices = SaturatingProduct(choices, count + 1U);
  return choices;
}

std::vector<std::string_view> RackWords(const TSignatureIndex& Index, const TLetterTally& Held,
                                        std::size_t Blanks, std::size_t MinLength,
                                        std::size_t MaxLength) {
  TChooser chooser(Index, Held, MinLength, MaxLength);
  chooser.Choose(0, Blanks, 0, 0);
  SortWords(chooser.Found);
  return std::move(chooser.Found);
}

}  // namespace Zarnel::Detail
