// Making one puzzle from the game's Full.Dic and the common list, seed after seed, as
// zarnel-dic generate and zarnel --today do; the slowest seed is reported beside the mean. The
// second benchmark adds what a start of the game adds: loading both lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace {

constexpr const char* FullDic = ZARNEL_FULL_DIC;

bool ListsMissing(benchmark::State& State) {
  if (std::filesystem::exists(FullDic) && std::filesystem::exists(U_Zarnel::DefaultCommonList()))
    return false;
  State.SkipWithError("Full.Dic or the common list is missing");
  return true;
}

void BM_GeneratePuzzle(benchmark::State& State) {
  if (ListsMissing(State)) return;
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(FullDic);
  const auto Common =
      U_Zarnel::CommonWordsOfList(Platform::ReadWholeFile(U_Zarnel::DefaultCommonList(), {}));
  const U_Zarnel::TWordCheck Check = U_Zarnel::WordCheckOf(Dic);
  std::uint64_t Seed = 0;
  double Slowest = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(U_Zarnel::GeneratePuzzle(Common, Check, Seed % 1000, "Puzzle"));
    const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Start;
    Slowest = std::max(Slowest, Took.count());
    ++Seed;
  }
  State.counters["slowest_ms"] = Slowest;
}
BENCHMARK(BM_GeneratePuzzle)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_MakeDatePuzzleFromFiles(benchmark::State& State) {
  if (ListsMissing(State)) return;
  Platform::TScopedScriptedUi Ui;
  const U_Zarnel::TDate Date{2026, 12, 23};
  for (auto _ : State) {
    benchmark::DoNotOptimize(
        U_Zarnel::MakeDatePuzzle(FullDic, U_Zarnel::DefaultCommonList(), Date));
  }
}
BENCHMARK(BM_MakeDatePuzzleFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
