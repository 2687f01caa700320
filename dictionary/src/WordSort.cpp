#include "dictionary/WordSort.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace UDict {

namespace {

// Bucket 0 for words that end at the depth sorted on, 1 to 26 for 'a' to 'z'.
constexpr std::size_t BucketCount = 27;
// Below this many words a bucket is finished by insertion sort, which costs less than counting.
constexpr std::size_t SmallBucket = 24;

inline std::size_t BucketOf(char Byte) {
  const auto bucket = Byte == '\0' ? 0 : static_cast<std::size_t>(Byte - 'a' + 1);
  assert(bucket < BucketCount);
  return bucket;
}

// Whether the word at A comes before the word at B, both known to agree on their first Depth
// letters. The NUL that ends a word is below every letter.
inline bool Before(const char* Text, std::uint32_t A, std::uint32_t B, std::size_t Depth) {
  const char* a = Text + A + Depth;
  const char* b = Text + B + Depth;
  while (*a == *b && *a != '\0') ++a, ++b;
  return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

void InsertionSort(std::span<std::uint32_t> Starts, const char* Text, std::size_t Depth) {
  for (std::size_t i = 1; i < Starts.size(); ++i) {
    const std::uint32_t start = Starts[i];
    std::size_t j = i;
    for (; j > 0 && Before(Text, start, Starts[j - 1], Depth); --j) Starts[j] = Starts[j - 1];
    Starts[j] = start;
  }
}

// Words that agree on their first Depth letters, the part of Starts from Begin to End.
struct TBucket {
  std::size_t Begin;
  std::size_t End;
  std::size_t Depth;
};

}  // namespace

void SortWordStarts(std::span<std::uint32_t> Starts, const char* Text) {
  std::vector<std::uint32_t> scratch(Starts.size());
  std::vector<std::uint8_t> letters(Starts.size());
  // Buckets wait on a stack of their own rather than in nested calls: a long word repeated many
  // times would otherwise nest one call per letter.
  std::vector<TBucket> pending{{0, Starts.size(), 0}};
  while (!pending.empty()) {
    const TBucket bucket = pending.back();
    pending.pop_back();
    const std::span<std::uint32_t> words = Starts.subspan(bucket.Begin, bucket.End - bucket.Begin);
    if (words.size() < SmallBucket) {
      InsertionSort(words, Text, bucket.Depth);
      continue;
    }

    // The letters are read from the text once and kept for the second pass: the text is far
    // larger than the cache, and each read is a miss.
    std::array<std::size_t, BucketCount> counts{};
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::size_t letter = BucketOf(Text[words[i] + bucket.Depth]);
      letters[i] = static_cast<std::uint8_t>(letter);
      ++counts[letter];
    }
    std::array<std::size_t, BucketCount> next{};
    for (std::size_t b = 1; b < BucketCount; ++b) next[b] = next[b - 1] + counts[b - 1];
    for (std::size_t i = 0; i < words.size(); ++i) scratch[next[letters[i]]++] = words[i];
    std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(words.size()),
              words.begin());

    // Bucket 0 holds equal words, already in place.
    std::size_t begin = bucket.Begin + counts[0];
    for (std::size_t b = 1; b < BucketCount; ++b) {
      if (counts[b] > 1) pending.push_back({begin, begin + counts[b], bucket.Depth + 1});
      begin += counts[b];
    }
  }
}

}  // namespace UDict
