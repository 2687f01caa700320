// Loading the list of BenchList.h in process, in both forms: the plain-text list as it stands and
// its encoded form, written once in the temporary folder. The figures leave out what a whole
// process adds (start-up, exit). The memory of the store loaded from the encoded file, index
// included, against the file's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchList.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/ScriptedUi.h"

namespace {

const char* const ListFile = DictionaryBench::BenchListFile();

// The encoded form of the list, made on first use and removed at exit.
struct TEncodedFile {
  std::string Name;

  TEncodedFile() {
    if (!Platform::FileExists(ListFile)) return;
    const Platform::TScopedScriptedUi ui;
    Name = (std::filesystem::temp_directory_path() /
            ("zarnel-load-bench-" + std::to_string(getpid()) + ".dic"))
               .string();
    UDict::TDic dic(false);
    dic.LoadDic(ListFile);
    dic.SaveDic(Name);
  }
  ~TEncodedFile() {
    if (!Name.empty()) std::filesystem::remove(Name);
  }
};

const std::string& EncodedFile() {
  static const TEncodedFile File;
  return File.Name;
}

void Load(benchmark::State& State, const std::string& FileName) {
  if (FileName.empty() || !Platform::FileExists(FileName)) {
    State.SkipWithError("no word list: install wamerican-insane");
    return;
  }
  const Platform::TScopedScriptedUi ui;
  for (auto _ : State) {
    UDict::TDic dic(false);
    dic.LoadDic(FileName);
    benchmark::DoNotOptimize(dic.WordList.Count());
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(FileName)));
}

void BM_LoadPlainText(benchmark::State& State) {
  Load(State, ListFile);
}
BENCHMARK(BM_LoadPlainText)->Unit(benchmark::kMillisecond);

void BM_LoadEncoded(benchmark::State& State) {
  Load(State, EncodedFile());
}
BENCHMARK(BM_LoadEncoded)->Unit(benchmark::kMillisecond);

// Every letter's checkpoints built, as lookups of words of every letter build them.
void BM_LoadedEncodedMemory(benchmark::State& State) {
  const std::string& fileName = EncodedFile();
  if (fileName.empty()) {
    State.SkipWithError("no word list: install wamerican-insane");
    return;
  }
  const Platform::TScopedScriptedUi ui;
  UDict::TDic dic(false);
  dic.LoadDic(fileName);
  for (char letter = 'a'; letter <= 'z'; ++letter)
    benchmark::DoNotOptimize(dic.IsValidWord(std::string(1, letter)));
  for (auto _ : State) benchmark::DoNotOptimize(dic.LookupIndex.MemoryUsed());
  const auto storeBytes = static_cast<double>(dic.WordList.MemoryUsed() +
                                              dic.LookupIndex.MemoryUsed() + sizeof(UDict::TDic));
  const auto fileBytes = static_cast<double>(std::filesystem::file_size(fileName));
  State.counters["StoreBytes"] = storeBytes;
  State.counters["EncodedFileBytes"] = fileBytes;
  State.counters["LookupIndexBytes"] = static_cast<double>(dic.LookupIndex.MemoryUsed());
  State.counters["Ratio"] = storeBytes / fileBytes;
}
BENCHMARK(BM_LoadedEncodedMemory)->Iterations(1);

}  // namespace
