// Anagrams and racks of the word store against what a program would write without it: a loop over
// every word, and a map from sorted letters to the words of those letters (its making timed
// apart). Prints, per search, "search=... words=... agree=... store_us=... loop_us=... map_us=...
// map_build_ms=...": how many words the store found, yes when all three found the same, and the
// best of several runs, in microseconds.
//   search_bench LIST
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarnel/WordStore.h"

namespace {

using TClock = std::chrono::steady_clock;

double BestMicroseconds(const std::function<std::size_t()>& Run) {
  double best = 1e300;
  std::size_t found = 0;
  for (int round = 0; round < 15; ++round) {
    const auto start = TClock::now();
    found += Run();
    best = std::min(best, std::chrono::duration<double, std::micro>(TClock::now() - start).count());
  }
  // What was found is used, so that no run is left out as unused.
  if (found == static_cast<std::size_t>(-1)) std::puts("");
  return best;
}

using TCounts = std::array<int, 26>;

TCounts CountsOf(const std::string& Letters, int& Blanks) {
  TCounts counts{};
  Blanks = 0;
  for (const char letter : Letters) {
    if (letter == '?')
      ++Blanks;
    else
      ++counts[static_cast<std::size_t>(letter - 'a')];
  }
  return counts;
}

bool MadeOf(const std::string& Word, TCounts Counts, int Blanks) {
  for (const char letter : Word)
    if (--Counts[static_cast<std::size_t>(letter - 'a')] < 0 && --Blanks < 0) return false;
  return true;
}

std::vector<std::string> Loop(const std::vector<std::string>& Words, const std::string& Letters,
                              bool Whole, std::size_t MinLength) {
  int blanks = 0;
  const TCounts counts = CountsOf(Letters, blanks);
  std::vector<std::string> found;
  for (const std::string& word : Words) {
    if (Whole ? word.size() != Letters.size() : word.size() < MinLength) continue;
    if (word.size() <= Letters.size() && MadeOf(word, counts, blanks)) found.push_back(word);
  }
  return found;
}

using TMap = std::unordered_map<std::string, std::vector<std::string>>;

// Every distinct sorted choice of the letters (blanks filled every way) of the lengths asked.
void Choices(const std::string& Sorted, std::size_t At, std::string& Chosen, std::size_t MinLength,
             std::size_t MaxLength, std::set<std::string>& Out) {
  if (Chosen.size() >= MinLength) Out.insert(Chosen);
  if (Chosen.size() == MaxLength) return;
  for (std::size_t i = At; i < Sorted.size(); ++i) {
    if (i > At && Sorted[i] == Sorted[i - 1]) continue;
    Chosen.push_back(Sorted[i]);
    Choices(Sorted, i + 1, Chosen, MinLength, MaxLength, Out);
    Chosen.pop_back();
  }
}

std::vector<std::string> FromMap(const TMap& Map, const std::string& Letters, bool Whole,
                                 std::size_t MinLength) {
  std::string kept;
  std::size_t blanks = 0;
  for (const char letter : Letters) letter == '?' ? ++blanks : (kept.push_back(letter), 0);
  std::set<std::string> keys;
  std::vector<std::string> fillings = {kept};
  for (std::size_t b = 0; b < blanks; ++b) {
    std::vector<std::string> more;
    for (const std::string& filling : fillings)
      for (char any = 'a'; any <= 'z'; ++any) more.push_back(filling + any);
    fillings = std::move(more);
  }
  for (std::string& filling : fillings) {
    std::ranges::sort(filling);
    std::string chosen;
    Choices(filling, 0, chosen, Whole ? filling.size() : std::max<std::size_t>(MinLength, 1),
            filling.size(), keys);
  }
  std::vector<std::string> found;
  for (const std::string& key : keys)
    if (const auto words = Map.find(key); words != Map.end())
      found.insert(found.end(), words->second.begin(), words->second.end());
  std::ranges::sort(found);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: search_bench LIST\n");
    return 2;
  }
  const Zarnel::TWordStore store = Zarnel::TWordStore::Load(argv[1]);
  const std::vector<std::string> words(store.begin(), store.end());
  TMap map;
  const auto start = TClock::now();
  for (const std::string& word : words) {
    std::string key = word;
    std::ranges::sort(key);
    map[key].push_back(word);
  }
  const double buildMs = std::chrono::duration<double, std::milli>(TClock::now() - start).count();

  struct TSearch {
    const char* Name;
    std::string Letters;
    bool Whole;
    std::size_t MinLength;
  };
  const TSearch searches[] = {{"anagrams stare", "stare", true, 0},
                              {"anagrams aeinrs?", "aeinrs?", true, 0},
                              {"from_rack aeinrst 2", "aeinrst", false, 2},
                              {"from_rack aeinrs? 2", "aeinrs?", false, 2}};
  for (const TSearch& search : searches) {
    const auto viaStore = [&] {
      std::size_t count = 0;
      if (search.Whole)
        for ([[maybe_unused]] const auto word : store.Anagrams(search.Letters)) ++count;
      else
        for ([[maybe_unused]] const auto word : store.FromRack(search.Letters, search.MinLength))
          ++count;
      return count;
    };
    // The three must give the same words for the times to compare the same work.
    std::vector<std::string> stored;
    if (search.Whole)
      for (const auto word : store.Anagrams(search.Letters)) stored.emplace_back(word);
    else
      for (const auto word : store.FromRack(search.Letters, search.MinLength))
        stored.emplace_back(word);
    const bool agree = stored == Loop(words, search.Letters, search.Whole, search.MinLength) &&
                       stored == FromMap(map, search.Letters, search.Whole, search.MinLength);
    std::printf(
        "search=%s words=%zu agree=%s store_us=%.1f loop_us=%.1f map_us=%.1f "
        "map_build_ms=%.1f\n",
        search.Name, stored.size(), agree ? "yes" : "no", BestMicroseconds(viaStore),
        BestMicroseconds(
            [&] { return Loop(words, search.Letters, search.Whole, search.MinLength).size(); }),
        BestMicroseconds(
            [&] { return FromMap(map, search.Letters, search.Whole, search.MinLength).size(); }),
        buildMs);
  }
}
