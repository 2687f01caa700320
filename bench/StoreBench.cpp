// The word store against the stores a programmer would pick instead, on the same words in the
// same run: a hash set and a succinct trie for lookups, the trie's predictive search for prefixes,
// and the store's memory against its encoded file. Each figure is timed in passes that alternate
// between the contenders, so that a ratio holds for one moment of the machine.
#include <benchmark/benchmark.h>
#include <marisa.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchList.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/Entry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t SoughtCount = 1 << 16;

struct TContenders {
  Zarnel::TWordStore Store;
  std::vector<std::string> Words;
  std::unordered_set<std::string> HashSet;
  marisa::Trie Trie;
  std::size_t EncodedFileBytes = 0;
  // Half of them in the list; the others a letter off from a listed word, or random letters.
  std::vector<std::string> Sought;
  std::vector<std::string> Prefixes;  // every two letters
};

TContenders* Contenders() {
  static TContenders* made = [] {
    auto* list = new TContenders;
    try {
      list->Store = Zarnel::TWordStore::Load(DictionaryBench::BenchListFile());
    } catch (const Zarnel::EWordStoreError&) {
      return static_cast<TContenders*>(nullptr);
    }
    for (const auto word : list->Store) list->Words.emplace_back(word);
    list->HashSet.insert(list->Words.begin(), list->Words.end());
    marisa::Keyset keys;
    std::string before;
    for (const std::string& word : list->Words) {
      keys.push_back(word.data(), word.size());
      list->EncodedFileBytes += UDict::EncodeEntry(before, word, false, false, false).size() + 2;
      before = word;
    }
    list->Trie.build(keys);
    std::mt19937 engine(2024);
    const auto letter = [&engine] { return static_cast<char>('a' + engine() % 26); };
    while (list->Sought.size() < SoughtCount) {
      std::string word = list->Words[engine() % list->Words.size()];
      if (list->Sought.size() % 2 == 1) {
        if (engine() % 2 == 0) {
          word[engine() % word.size()] = letter();
        } else {
          word.resize(1 + engine() % 24);
          for (char& c : word) c = letter();
        }
        if (list->HashSet.contains(word)) continue;
      }
      list->Sought.push_back(word);
    }
    for (char first = 'a'; first <= 'z'; ++first)
      for (char second = 'a'; second <= 'z'; ++second) list->Prefixes.push_back({first, second});
    return list;
  }();
  return made;
}

TContenders* ContendersOrSkip(benchmark::State& State) {
  TContenders* list = Contenders();
  if (list == nullptr) State.SkipWithError("no word list: install wamerican-insane");
  return list;
}

double NanosecondsPer(Clock::duration Time, double Calls) {
  return std::chrono::duration<double, std::nano>(Time).count() / Calls;
}

// Each contender's pass over the sought words, in turn; the time reported is the store's.
void BM_Store_ContainsAgainstPeers(benchmark::State& State) {
  TContenders* list = ContendersOrSkip(State);
  if (list == nullptr) return;
  Clock::duration store{}, hash{}, trie{};
  marisa::Agent agent;
  for (auto _ : State) {
    const auto start = Clock::now();
    for (const std::string& word : list->Sought)
      benchmark::DoNotOptimize(list->Store.Contains(word));
    const auto stored = Clock::now();
    for (const std::string& word : list->Sought)
      benchmark::DoNotOptimize(list->HashSet.contains(word));
    const auto hashed = Clock::now();
    for (const std::string& word : list->Sought) {
      agent.set_query(word.data(), word.size());
      benchmark::DoNotOptimize(list->Trie.lookup(agent));
    }
    const auto end = Clock::now();
    store += stored - start;
    hash += hashed - stored;
    trie += end - hashed;
    State.SetIterationTime(std::chrono::duration<double>(stored - start).count());
  }
  const double calls = static_cast<double>(State.iterations() * SoughtCount);
  State.counters["StoreNsPerCall"] = NanosecondsPer(store, calls);
  State.counters["HashSetNsPerCall"] = NanosecondsPer(hash, calls);
  State.counters["TrieNsPerCall"] = NanosecondsPer(trie, calls);
}
BENCHMARK(BM_Store_ContainsAgainstPeers)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every word of every two-letter prefix, each word's bytes touched, by the store's WithPrefix and
// by the trie's predictive search.
void BM_Store_WithPrefixAgainstTrie(benchmark::State& State) {
  TContenders* list = ContendersOrSkip(State);
  if (list == nullptr) return;
  Clock::duration store{}, trie{};
  std::size_t storeWords = 0;
  std::size_t trieWords = 0;
  marisa::Agent agent;
  for (auto _ : State) {
    const auto start = Clock::now();
    for (const std::string& prefix : list->Prefixes)
      for (const auto word : list->Store.WithPrefix(prefix)) {
        benchmark::DoNotOptimize(word.View().data());
        storeWords += word.size() != 0;
      }
    const auto stored = Clock::now();
    for (const std::string& prefix : list->Prefixes) {
      agent.set_query(prefix.data(), prefix.size());
      while (list->Trie.predictive_search(agent)) {
        benchmark::DoNotOptimize(agent.key().ptr());
        trieWords += agent.key().length() != 0;
      }
    }
    const auto end = Clock::now();
    store += stored - start;
    trie += end - stored;
    State.SetIterationTime(std::chrono::duration<double>(stored - start).count());
  }
  if (storeWords != trieWords) State.SkipWithError("the store and the trie found other words");
  const double words = static_cast<double>(storeWords);
  State.counters["StoreNsPerWord"] = NanosecondsPer(store, words);
  State.counters["TrieNsPerWord"] = NanosecondsPer(trie, words);
}
BENCHMARK(BM_Store_WithPrefixAgainstTrie)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Store_MemoryPerEncodedByte(benchmark::State& State) {
  TContenders* list = ContendersOrSkip(State);
  if (list == nullptr) return;
  for (auto _ : State) benchmark::DoNotOptimize(list->Store.MemoryUsed());
  State.counters["EncodedFileBytes"] = static_cast<double>(list->EncodedFileBytes);
  State.counters["StoreBytes"] = static_cast<double>(list->Store.MemoryUsed());
  State.counters["TrieBytes"] = static_cast<double>(list->Trie.io_size());
}
BENCHMARK(BM_Store_MemoryPerEncodedByte)->Iterations(1);

}  // namespace
