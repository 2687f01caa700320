// Lookups in a real word list against a hash set of the same words in the same run, and the
// memory of the store against the size of its encoded file. The list is that of BenchList.h,
// taken as the plain-text loader takes it:
// the letter runs of every line, lower-cased, sorted, without repeats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchList.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/PlainTextWords.h"
#include "zarnel/dictionary/UDict.h"

namespace {

constexpr std::size_t SoughtCount = 1 << 16;

struct TRealList {
  std::vector<std::string> Words;
  std::unordered_set<std::string> HashSet;
  UDict::TDic Dic{false};
  std::size_t EncodedFileBytes = 0;
  // Half of them in the list; the others a letter off from a listed word, or random letters.
  std::vector<std::string> Sought;
};

std::vector<std::string> ReadWords() {
  std::ifstream file(DictionaryBench::BenchListFile(), std::ios::binary);
  Platform::TByteBuffer text(
      std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
  std::vector<std::string> words;
  for (const std::uint32_t start : UDict::CutPlainTextWords(text))
    words.emplace_back(text.Data() + start);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

void EncodeInto(TRealList& List) {
  std::string previous;
  for (const std::string& word : List.Words) {
    const std::string entry = UDict::EncodeEntry(previous, word, false, false, false);
    List.Dic.WordList.Add(entry);
    List.EncodedFileBytes += entry.size() + 2;  // CR LF
    previous = word;
  }
  List.Dic.WordList.ShrinkToFit();
  List.Dic.BuildIndex();
}

std::string AbsentWord(const TRealList& List, std::mt19937& Engine) {
  const auto letter = [&Engine] { return static_cast<char>('a' + Engine() % 26); };
  for (;;) {
    std::string word;
    if (Engine() % 2 == 0) {
      word = List.Words[Engine() % List.Words.size()];
      word[Engine() % word.size()] = letter();
    } else {
      word.resize(1 + Engine() % 24);
      for (char& c : word) c = letter();
    }
    if (!List.HashSet.contains(word)) return word;
  }
}

// Read once, on first use; null when the list is missing.
TRealList* RealList() {
  static TRealList* list = [] {
    auto* made = new TRealList;
    made->Words = ReadWords();
    if (made->Words.empty()) return static_cast<TRealList*>(nullptr);
    made->HashSet.insert(made->Words.begin(), made->Words.end());
    EncodeInto(*made);
    std::mt19937 engine(2024);
    for (std::size_t i = 0; i < SoughtCount; ++i) {
      made->Sought.push_back(i % 2 == 0 ? made->Words[engine() % made->Words.size()]
                                        : AbsentWord(*made, engine));
    }
    return static_cast<TRealList*>(made);
  }();
  return list;
}

TRealList* ListOrSkip(benchmark::State& State) {
  TRealList* list = RealList();
  if (list == nullptr) State.SkipWithError("no word list: install wamerican-insane");
  return list;
}

// One sought word per iteration, round the list of sought words.
template <typename Lookup>
void LookUpInTurn(benchmark::State& State, Lookup IsPresent) {
  TRealList* list = ListOrSkip(State);
  if (list == nullptr) return;
  std::size_t next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(IsPresent(*list, list->Sought[next]));
    next = (next + 1) % SoughtCount;
  }
  State.SetItemsProcessed(State.iterations());
}

void BM_RealList_IsValidWord(benchmark::State& State) {
  LookUpInTurn(State,
               [](TRealList& List, const std::string& Word) { return List.Dic.IsValidWord(Word); });
}
BENCHMARK(BM_RealList_IsValidWord);

void BM_RealList_HashSetContains(benchmark::State& State) {
  LookUpInTurn(
      State, [](TRealList& List, const std::string& Word) { return List.HashSet.contains(Word); });
}
BENCHMARK(BM_RealList_HashSetContains);

// Both on the same words in alternating passes, so that the ratio holds for one moment of the
// machine; the time reported is the store's.
void BM_RealList_IsValidWordPerHashSetContains(benchmark::State& State) {
  TRealList* list = ListOrSkip(State);
  if (list == nullptr) return;
  UDict::TDic& dic = list->Dic;
  using Clock = std::chrono::steady_clock;
  Clock::duration storeTime{};
  Clock::duration hashTime{};
  for (auto _ : State) {
    const auto start = Clock::now();
    for (const std::string& word : list->Sought) benchmark::DoNotOptimize(dic.IsValidWord(word));
    const auto middle = Clock::now();
    for (const std::string& word : list->Sought)
      benchmark::DoNotOptimize(list->HashSet.contains(word));
    const auto end = Clock::now();
    storeTime += middle - start;
    hashTime += end - middle;
    State.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  const double calls = static_cast<double>(State.iterations() * SoughtCount);
  const auto nanoseconds = [calls](Clock::duration D) {
    return std::chrono::duration<double, std::nano>(D).count() / calls;
  };
  State.counters["StoreNsPerCall"] = nanoseconds(storeTime);
  State.counters["HashSetNsPerCall"] = nanoseconds(hashTime);
  State.counters["Ratio"] = nanoseconds(storeTime) / nanoseconds(hashTime);
  State.counters["Words"] = static_cast<double>(list->Words.size());
}
BENCHMARK(BM_RealList_IsValidWordPerHashSetContains)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RealList_MemoryPerEncodedByte(benchmark::State& State) {
  TRealList* list = ListOrSkip(State);
  if (list == nullptr) return;
  // Each letter's checkpoints are built by its first lookup: the sought words reach them all.
  for (const std::string& word : list->Sought)
    benchmark::DoNotOptimize(list->Dic.IsValidWord(word));
  for (auto _ : State) benchmark::DoNotOptimize(list->Dic.LookupIndex.MemoryUsed());
  const auto storeBytes = static_cast<double>(
      list->Dic.WordList.MemoryUsed() + list->Dic.LookupIndex.MemoryUsed() + sizeof(UDict::TDic));
  State.counters["EncodedFileBytes"] = static_cast<double>(list->EncodedFileBytes);
  State.counters["StoreBytes"] = storeBytes;
  State.counters["LookupIndexBytes"] = static_cast<double>(list->Dic.LookupIndex.MemoryUsed());
  State.counters["Ratio"] = storeBytes / static_cast<double>(list->EncodedFileBytes);
}
BENCHMARK(BM_RealList_MemoryPerEncodedByte)->Iterations(1);

}  // namespace
