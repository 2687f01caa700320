// zarnel-days: the build's maker of dated answers (see zarnel/puzzle/DatedAnswers.h), for the
// years FIRST to LAST, from the word list DIC and the built-in lists, a year to a thread.
//   zarnel-days DIC FOLDER FIRST LAST [THREADS]
// Each year goes to FOLDER/YYYY.txt through a temporary file, so that no reader sees half a year.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ConsoleUi.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DatedAnswers.h"
#include "zarnel/puzzle/DicPuzzles.h"

namespace {

int NumberOf(const std::string& Text) {
  int Number = 0;
  const auto [Stop, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
  if (Text.empty() || Error != std::errc() || Stop != Text.data() + Text.size() || Number < 1)
    throw std::runtime_error(Text + ": not a whole number above 0");
  return Number;
}

void WriteYear(const std::filesystem::path& Folder, int Year, const std::string& Text) {
  const std::filesystem::path Target = Folder / (std::to_string(Year) + ".txt");
  const std::filesystem::path Part = Target.string() + ".part";
  {
    std::ofstream Out(Part, std::ios::binary | std::ios::trunc);
    Out << Text;
    if (!Out.flush()) throw std::runtime_error("cannot write " + Part.string());
  }
  std::filesystem::rename(Part, Target);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> Args(argv + 1, argv + argc);
  if (Args.size() != 4 && Args.size() != 5) {
    std::cerr << "usage: zarnel-days DIC FOLDER FIRST LAST [THREADS]\n";
    return 2;
  }
  Platform::TConsoleUi Console{"zarnel-days"};
  Platform::SetUiBackend(Console);
  try {
    const int First = NumberOf(Args[2]);
    const int Last = NumberOf(Args[3]);
    const int Years = Last - First + 1;
    const int Threads =
        std::max(1, std::min(Years, Args.size() == 5
                                        ? NumberOf(Args[4])
                                        : static_cast<int>(std::thread::hardware_concurrency())));
    const std::filesystem::path Folder = Args[1];
    std::filesystem::create_directories(Folder);
    // A word list of its own for every thread, loaded here: a list answers one asker at a time.
    std::deque<UDict::TDic> Dics;
    for (int Thread = 0; Thread < Threads; ++Thread) {
      UDict::TDic& Dic = Dics.emplace_back(false);
      Dic.LoadDic(Args[0]);
      if (!Dic.Loaded) return 1;
    }
    const std::uint64_t WordList =
        U_Zarnel::WordListFingerprint(Platform::ReadWholeFile(Args[0], {}));
    std::atomic<int> Next = First;
    std::mutex Failing;
    std::string Failure;
    std::vector<std::thread> Running;
    for (UDict::TDic& Dic : Dics) {
      U_Zarnel::TGeneratorWords Words{.Common = U_Zarnel::BuiltInCommonWords(),
                                      .IsValidWord = U_Zarnel::WordCheckOf(Dic),
                                      .WordListName = "the word list " + Args[0]};
      Running.emplace_back([&, Words = std::move(Words)] {
        try {
          for (int Year = Next++; Year <= Last; Year = Next++)
            WriteYear(Folder, Year, U_Zarnel::DatedAnswersText(Words, WordList, Year));
        } catch (const std::exception& Error) {
          const std::lock_guard Lock(Failing);
          Failure = Error.what();
          Next = Last + 1;
        }
      });
    }
    for (std::thread& Thread : Running) Thread.join();
    if (!Failure.empty()) throw std::runtime_error(Failure);
  } catch (const std::exception& Error) {
    std::cerr << "zarnel-days: " << Error.what() << '\n';
    return 1;
  }
  return 0;
}
