// Making puzzles from the game's Full.Dic and the built-in common list, as zarnel-dic generate and
// zarnel --today do: one puzzle of each level, seed after seed, with the slowest seed beside the
// mean; the puzzle of a date, which makes the days of its year before it, for the last day of
// every year from 2000 to 2100 (the dearest date of each year), with the slowest; and what a start
// of the game adds: loading Full.Dic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace {

constexpr const char* FullDic = ZARNEL_FULL_DIC;

bool ListMissing(benchmark::State& State) {
  if (std::filesystem::exists(FullDic)) return false;
  State.SkipWithError("Full.Dic is missing");
  return true;
}

double Milliseconds(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
      .count();
}

void BM_GeneratePuzzle(benchmark::State& State) {
  if (ListMissing(State)) return;
  const auto Level = static_cast<U_Zarnel::TLevel>(State.range(0));
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(FullDic);
  const U_Zarnel::TGeneratorWords Words{.Common = U_Zarnel::BuiltInCommonWords(),
                                        .IsValidWord = U_Zarnel::WordCheckOf(Dic)};
  std::uint64_t Seed = 0;
  double Slowest = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(U_Zarnel::GeneratePuzzle(Words, Seed % 1000, Level, "Puzzle"));
    Slowest = std::max(Slowest, Milliseconds(Start));
    ++Seed;
  }
  State.SetLabel(std::string(U_Zarnel::LevelName(Level)));
  State.counters["slowest_ms"] = Slowest;
}
BENCHMARK(BM_GeneratePuzzle)
    ->Arg(static_cast<int>(U_Zarnel::TLevel::Easy))
    ->Arg(static_cast<int>(U_Zarnel::TLevel::Medium))
    ->Arg(static_cast<int>(U_Zarnel::TLevel::Hard))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// One iteration is one year's last day, 2000 to 2100 in turn.
void BM_LastDayOfTheYear(benchmark::State& State) {
  if (ListMissing(State)) return;
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(FullDic);
  const U_Zarnel::TGeneratorWords Words{.Common = U_Zarnel::BuiltInCommonWords(),
                                        .IsValidWord = U_Zarnel::WordCheckOf(Dic)};
  int Year = 2000;
  double Slowest = 0;
  int SlowestYear = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(U_Zarnel::GenerateDatePuzzle(Words, {Year, 12, 31}));
    if (const double Took = Milliseconds(Start); Took > Slowest) {
      Slowest = Took;
      SlowestYear = Year;
    }
    ++Year;
  }
  State.counters["slowest_ms"] = Slowest;
  State.counters["slowest_year"] = SlowestYear;
}
BENCHMARK(BM_LastDayOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(101);

void BM_MakeDatePuzzleFromFullDic(benchmark::State& State) {
  if (ListMissing(State)) return;
  Platform::TScopedScriptedUi Ui;
  const U_Zarnel::TDate Date{2026, 12, 31};
  for (auto _ : State) benchmark::DoNotOptimize(U_Zarnel::MakeDatePuzzle(FullDic, Date));
}
BENCHMARK(BM_MakeDatePuzzleFromFullDic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
