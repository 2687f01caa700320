// Loading and lookup on a generated list of 500,000 words, and the memory the loaded store holds
// for each byte of its entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"

namespace {

constexpr std::size_t WordCount = 500'000;

// Distinct sorted words in families that share beginnings: most words extend a beginning of a
// word made before. Their entries average about 3.4 bytes, close to those of natural word lists.
std::vector<std::string> GenerateWords() {
  std::mt19937 engine(12345);
  // Bound must be at least 1, since 0 - 1 would wrap round to the largest std::size_t.
  const auto below = [&engine](std::size_t Bound) {
    return std::uniform_int_distribution<std::size_t>(0, Bound - 1)(engine);
  };
  const auto letters = [&](std::size_t Count) {
    std::string s(Count, ' ');
    for (char& c : s) c = static_cast<char>('a' + below(26));
    return s;
  };

  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  while (words.size() < WordCount) {
    std::string word;
    // The emptiness test comes first, so below never gets a bound of 0 when there is no earlier
    // word to extend.
    if (!words.empty() && below(10) < 8) {
      const std::string& base = words[below(words.size())];
      // Keeps from one letter to the whole of the base and adds one to four: from a base of 5
      // letters come words of 2 to 9.
      word = base.substr(0, 1 + below(base.size())) + letters(1 + below(4));
    } else {
      word = letters(2 + below(9));
    }
    // A repeat is dropped without counting, so the loop ends with WordCount distinct words. The
    // set takes a copy, which leaves word intact to be moved.
    if (seen.insert(word).second) words.push_back(std::move(word));
  }
  // Sorting puts words with a common beginning side by side, where EncodeAll encodes each against
  // its predecessor.
  std::sort(words.begin(), words.end());
  return words;
}

std::vector<std::string> EncodeAll(const std::vector<std::string>& Words) {
  std::vector<std::string> entries;
  entries.reserve(Words.size());
  // Empty at first, so the first word is encoded against nothing.
  std::string previous;
  for (const std::string& word : Words) {
    entries.push_back(UDict::EncodeEntry(previous, word, false, false, false));
    previous = word;
  }
  return entries;
}

const std::vector<std::string>& Words() {
  // Made on the first call and then shared by both benchmarks.
  static const std::vector<std::string> Words = GenerateWords();
  return Words;
}

const std::vector<std::string>& Entries() {
  static const std::vector<std::string> Entries = EncodeAll(Words());
  return Entries;
}

// Clear gives back the memory, so each pass grows the list afresh. The index comes last because it
// describes the finished list.
void Load(UDict::TDic& Dic) {
  Dic.WordList.Clear();
  for (const std::string& entry : Entries()) Dic.WordList.Add(entry);
  Dic.WordList.ShrinkToFit();
  Dic.BuildIndex();
}

void BM_LoadStore(benchmark::State& State) {
  Entries();  // generated outside the timing
  UDict::TDic dic(false);
  for (auto _ : State) Load(dic);

  const double entryBytes = static_cast<double>(dic.WordList.TextBytes());
  State.counters["Entries"] = static_cast<double>(dic.WordList.Count());
  State.counters["EntryBytes"] = entryBytes;
  State.counters["MemoryBytes"] = static_cast<double>(dic.WordList.MemoryUsed());
  // Counts the list alone, not the index: with 4 bytes of offset per entry of about 3.4 bytes,
  // roughly (3.4 + 4) / 3.4 = 2.2.
  State.counters["MemoryPerEntryByte"] =
      static_cast<double>(dic.WordList.MemoryUsed()) / entryBytes;
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Entries().size()));
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond);

void BM_IsValidWord(benchmark::State& State) {
  UDict::TDic dic(false);
  Load(dic);
  std::mt19937 engine(678);
  std::vector<std::string> sought;
  for (int i = 0; i < 1000; ++i) {
    std::string word = Words()[engine() % Words().size()];
    // Only odd positions change, and about one draw in 26 gives the same letter back.
    if (i % 2 == 1) word.back() = static_cast<char>('a' + engine() % 26);  // mostly absent
    sought.push_back(std::move(word));
  }
  std::size_t next = 0;
  for (auto _ : State) {
    // Keeps the compiler from dropping a lookup whose result is unused.
    benchmark::DoNotOptimize(dic.IsValidWord(sought[next]));
    next = (next + 1) % sought.size();
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_IsValidWord);

}  // namespace

BENCHMARK_MAIN();
