#include "zarnel/dictionary/WordSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "EightBytes.h"
#include "SharedSort.h"
#include "TaskTeam.h"

namespace UDict {

namespace {

// A radix sort from the first letter on: the words are split into buckets by their letter at one
// depth, and each bucket by the next letter, until buckets are small.

// Bucket 0 for words that end at the depth sorted on, 1 to 26 for 'a' to 'z'.
constexpr std::size_t BucketCount = 27;
// Below this many words a bucket is finished by insertion sort, which costs less than counting.
constexpr std::size_t SmallBucket = 64;
// From this many words on, a bucket is split on two letters at once: half the passes over its
// words, for counts too many to pay off in smaller buckets.
constexpr std::size_t LargeBucket = 4096;
constexpr std::size_t PrefetchDistance = 16;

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

// A word's next eight bytes from Depth on as one number that orders as they do, the bytes after
// its NUL cleared; Whole tells whether the word ends among them.
struct TKeyedWord {
  std::uint64_t Key;
  std::uint32_t Start;
  bool Whole;
};

TKeyedWord KeyOf(std::string_view Text, std::uint32_t Start, std::size_t Depth) {
  const std::size_t at = Start + Depth;
  std::uint64_t bytes = 0;
  if (Text.size() - at >= 8) {
    bytes = LoadBigEndian(Text.data() + at);
  } else {
    for (std::size_t i = 0; i < 8; ++i)
      bytes = bytes << 8 | (at + i < Text.size() ? static_cast<unsigned char>(Text[at + i]) : 0);
  }
  const std::uint64_t zeros = ZeroByteBits(bytes);
  if (zeros == 0) return {bytes, Start, false};
  const int nul = std::countl_zero(zeros) / 8;  // bytes before the NUL
  const std::uint64_t kept = nul == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * nul);
  return {bytes & kept, Start, true};
}

// For buckets too small to count: the words' next eight bytes are read once, and most words are
// told apart by them without going back to the text.
void InsertionSort(std::span<std::uint32_t> Starts, std::string_view Text, std::size_t Depth) {
  std::array<TKeyedWord, SmallBucket> keyed;
  for (std::size_t i = 0; i < Starts.size(); ++i) keyed[i] = KeyOf(Text, Starts[i], Depth);
  const auto before = [&](const TKeyedWord& A, const TKeyedWord& B) {
    if (A.Key != B.Key) return A.Key < B.Key;
    // Equal keys end in the same place: both words are equal, or both go on.
    return !A.Whole && Before(Text.data(), A.Start, B.Start, Depth + 8);
  };
  for (std::size_t i = 1; i < Starts.size(); ++i) {
    const TKeyedWord word = keyed[i];
    std::size_t j = i;
    for (; j > 0 && before(word, keyed[j - 1]); --j) keyed[j] = keyed[j - 1];
    keyed[j] = word;
  }
  for (std::size_t i = 0; i < Starts.size(); ++i) Starts[i] = keyed[i].Start;
}

// Words that agree on their first Depth letters, the part of Starts from Begin to End.
struct TBucket {
  std::size_t Begin;
  std::size_t End;
  std::size_t Depth;
};

// The words being sorted, and what a step needs besides them.
struct TSortState {
  std::span<std::uint32_t> Starts;
  std::string_view Text;
  std::vector<std::uint32_t> Scratch;
  // Each word's digit, read from the text once and kept for the second pass: the text is far
  // larger than the cache, and each read is a miss, so the ones ahead are asked for early.
  std::vector<std::uint16_t> Digits;
  // Buckets wait on a stack of their own rather than in nested calls: a long word repeated many
  // times would otherwise nest one call per letter.
  std::vector<TBucket> Pending;
};

// A digit of one or two letters, each letter's bucket in base 27; a word that ends within the
// digit counts as ending there, so the digit's words are all equal.
template <std::size_t Letters>
struct TDigit {
  static constexpr std::size_t Count = Letters == 1 ? BucketCount : BucketCount * BucketCount;

  static std::size_t Of(const char* At) {
    const std::size_t first = BucketOf(At[0]);
    if constexpr (Letters == 1) {
      return first;
    } else {
      // Past a word's end its NUL is read again rather than the next word's letters.
      return first * BucketCount + BucketOf(At[first != 0]);
    }
  }
  static bool EndsWords(std::size_t Digit) { return Digit % BucketCount == 0; }
};

// Splits Bucket into one bucket per digit at its depth, in digit order, and puts those that need
// sorting further on the stack.
template <std::size_t Letters>
void SplitBucket(const TBucket& Bucket, TSortState& State) {
  using Digit = TDigit<Letters>;
  const std::span<std::uint32_t> words =
      State.Starts.subspan(Bucket.Begin, Bucket.End - Bucket.Begin);
  const char* const text = State.Text.data() + Bucket.Depth;
  // Word lists mostly come sorted, so neighbours share their digit: runs are counted and moved
  // with the count or place in a register, rather than each word waiting on the store of the
  // one before to the same counter.
  std::array<std::size_t, Digit::Count> counts{};
  std::size_t runDigit = Digit::Of(text + words[0]);
  std::size_t runLength = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + PrefetchDistance < words.size()) __builtin_prefetch(text + words[i + PrefetchDistance]);
    const std::size_t digit = Digit::Of(text + words[i]);
    State.Digits[i] = static_cast<std::uint16_t>(digit);
    if (digit != runDigit) {
      counts[runDigit] += runLength;
      runDigit = digit;
      runLength = 0;
    }
    ++runLength;
  }
  counts[runDigit] += runLength;
  // Words that all go on with the same letters stay as they are, that much deeper.
  if (counts[State.Digits[0]] == words.size()) {
    if (!Digit::EndsWords(State.Digits[0]))
      State.Pending.push_back({Bucket.Begin, Bucket.End, Bucket.Depth + Letters});
    return;
  }
  std::array<std::size_t, Digit::Count> next{};
  for (std::size_t d = 1; d < Digit::Count; ++d) next[d] = next[d - 1] + counts[d - 1];
  std::size_t place = next[runDigit = State.Digits[0]];
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (State.Digits[i] != runDigit) {
      next[runDigit] = place;
      runDigit = State.Digits[i];
      place = next[runDigit];
    }
    State.Scratch[place++] = words[i];
  }
  std::copy(State.Scratch.begin(),
            State.Scratch.begin() + static_cast<std::ptrdiff_t>(words.size()), words.begin());

  std::size_t begin = Bucket.Begin;
  for (std::size_t d = 0; d < Digit::Count; ++d) {
    if (counts[d] > 1 && !Digit::EndsWords(d))
      State.Pending.push_back({begin, begin + counts[d], Bucket.Depth + Letters});
    begin += counts[d];
  }
}

// Sorts the buckets on State's stack, and those they split into, until none is left.
void SortPending(TSortState& State) {
  while (!State.Pending.empty()) {
    const TBucket bucket = State.Pending.back();
    State.Pending.pop_back();
    const std::size_t size = bucket.End - bucket.Begin;
    if (size < SmallBucket)
      InsertionSort(State.Starts.subspan(bucket.Begin, size), State.Text, bucket.Depth);
    else if (size < LargeBucket)
      SplitBucket<1>(bucket, State);
    else
      SplitBucket<2>(bucket, State);
  }
}

TSortState StateFor(std::span<std::uint32_t> Starts, std::string_view Text,
                    std::vector<TBucket> Pending, std::size_t Largest) {
  return {Starts, Text, std::vector<std::uint32_t>(Largest), std::vector<std::uint16_t>(Largest),
          std::move(Pending)};
}

}  // namespace

void SortWordStartsShared(std::span<std::uint32_t> Starts, std::string_view Text,
                          std::size_t Threads, std::size_t MinTaskWords) {
  const std::size_t tasks = std::clamp<std::size_t>(
      Starts.size() / std::max<std::size_t>(MinTaskWords, 1), 1, std::max<std::size_t>(Threads, 1));
  if (tasks == 1 || Starts.size() < SmallBucket) {
    TSortState state = StateFor(Starts, Text, {{0, Starts.size(), 0}}, Starts.size());
    SortPending(state);
    return;
  }
  TTaskTeam team(tasks - 1);
  // The first split, by the first two letters, leaves buckets that sort each on its own: they are
  // shared out in order, each task's about as many words as the others'.
  std::vector<TBucket> buckets;
  {
    TSortState first = StateFor(Starts, Text, {}, Starts.size());
    SplitBucket<2>({0, Starts.size(), 0}, first);
    buckets = std::move(first.Pending);
  }
  std::sort(buckets.begin(), buckets.end(),
            [](const TBucket& A, const TBucket& B) { return A.Begin < B.Begin; });
  std::size_t words = 0;
  for (const TBucket& bucket : buckets) words += bucket.End - bucket.Begin;
  std::vector<std::vector<TBucket>> shares(1);
  std::size_t shared = 0;
  for (const TBucket& bucket : buckets) {
    if (!shares.back().empty() && shared >= words * shares.size() / tasks) shares.emplace_back();
    shares.back().push_back(bucket);
    shared += bucket.End - bucket.Begin;
  }
  team.Run(shares.size(), [&](std::size_t Task) {
    std::size_t largest = 0;
    for (const TBucket& bucket : shares[Task])
      largest = std::max(largest, bucket.End - bucket.Begin);
    TSortState state = StateFor(Starts, Text, std::move(shares[Task]), largest);
    SortPending(state);
  });
}

void SortWordStarts(std::span<std::uint32_t> Starts, std::string_view Text) {
  SortWordStartsShared(Starts, Text, LoadThreads(), MinSortTaskWords);
}

}  // namespace UDict
