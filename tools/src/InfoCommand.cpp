// info DIC: what a word list holds and what it costs.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"
#include "zarnel/dictionary/Entry.h"

namespace ZarnelDic {

namespace {

struct TLetterCounts {
  std::array<std::size_t, 26> PerLetter{};
  // Entries before the first entry that starts a letter a to z.
  std::size_t Other = 0;
};

// As the store's index counts them: an entry of prefix count 0 with a letter second byte starts
// that letter; every other entry belongs to the letter before it.
TLetterCounts CountFirstLetters(const UDict::TDic& Dic) {
  return {Dic.LookupIndex.LetterEntries(), Dic.LookupIndex.EntriesBeforeLetters()};
}

// Its length and, when a range can hold that length, the first word of it.
void PrintLongestWord(std::ostream& Out, UDict::TDic& Dic) {
  Out << "longest word: ";
  if (Dic.MaxWordLength == 0) {
    Out << "none\n";
    return;
  }
  Out << Dic.MaxWordLength << " letters";
  if (Dic.MaxWordLength <= 255) {
    // The first entry of that length holds the first such word, decoded from where its letter
    // begins rather than from the list's start; when it decodes shorter (its prefix count
    // reaching past the word before), the words are enumerated.
    const UDict::TLookupIndex& Index = Dic.LookupIndex;
    std::string Word = Index.WordAt(Dic.WordList, static_cast<std::size_t>(Index.LongestEntry()));
    if (Word.size() != static_cast<std::size_t>(Dic.MaxWordLength)) {
      const auto Length = static_cast<std::uint8_t>(Dic.MaxWordLength);
      Dic.SetRange('a', Length, 'z', Length);
      bool AttrA = false, AttrB = false, AttrC = false;
      if (!Dic.GetNextWord(Word, AttrA, AttrB, AttrC)) Word.clear();
    }
    if (!Word.empty()) Out << " (" << Word << ')';
  }
  Out << '\n';
}

// A device or a pipe can be read as a word list too, but has no size.
void PrintFileSize(std::ostream& Out, const std::string& FileName) {
  std::error_code Error;
  const auto Size = std::filesystem::file_size(FileName, Error);
  Out << "bytes in the file: ";
  if (Error)
    Out << "unknown (not a regular file)\n";
  else
    Out << Size << '\n';
}

void PrintLetterCounts(std::ostream& Out, const TLetterCounts& Counts) {
  const std::size_t Widest =
      std::max(Counts.Other, *std::max_element(Counts.PerLetter.begin(), Counts.PerLetter.end()));
  const int Width = static_cast<int>(std::to_string(Widest).size());
  Out << "entries per first letter:\n";
  for (std::size_t i = 0; i < Counts.PerLetter.size(); ++i)
    Out << "  " << static_cast<char>('a' + i) << ' ' << std::setw(Width) << Counts.PerLetter[i]
        << '\n';
  if (Counts.Other > 0) Out << "  entries before the first letter: " << Counts.Other << '\n';
}

TExitStatus RunInfo(const TInvocation& Call) {
  UDict::TDic Dic(false);
  LoadWordList(Dic, WordListOperand(Call.Arguments.Operands));
  const std::string& FileName = Dic.DicFileName;
  std::ostream& Out = Call.Out;
  Out << "file: " << FileName << '\n'
      << "form: " << FormName(FileFormOf(Dic)) << '\n'
      << "entries: " << Dic.WordList.Count() << '\n';
  PrintLongestWord(Out, Dic);
  PrintFileSize(Out, FileName);
  Out << "bytes of entries: " << Dic.LookupIndex.EntryBytesTotal() << '\n'
      << "bytes in memory: " << Dic.WordList.MemoryUsed() << '\n';
  PrintLetterCounts(Out, CountFirstLetters(Dic));
  return ExitSuccess;
}

}  // namespace

const TCommand InfoCommand = {
    "info",
    "[DIC]",
    "      The file's form, its number of entries, its longest word (the first, when\n"
    "      there are several), its size in bytes (in the file, of the entries, and in\n"
    "      memory), and its number of entries per first letter.",
    {},
    0,
    1,
    RunInfo};

}  // namespace ZarnelDic
