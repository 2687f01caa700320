// match, anagram and rack: the words of a pattern, of exactly some letters, or of some of them.
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Command.h"
#include "LetterRegion.h"
#include "LoadedDic.h"
#include "StandardInput.h"
#include "StreamedMatch.h"
#include "zarnel/WordStore.h"

namespace ZarnelDic {

namespace {

constexpr TOptionRule RackOptions[] = {{"min", true}};

bool IsLetter(char Byte) {
  const auto lower = static_cast<char>(Byte | 0x20);
  return lower >= 'a' && lower <= 'z';
}

// The list a search reads: its second operand, or the installed one.
std::string SearchedList(const std::vector<std::string>& Operands) {
  return Operands.size() > 1 ? Operands[1] : InstalledWordList();
}

// The store of List, or of only the words that begin with Letter when one is given and the list
// is a file that can be read so.
Zarnel::TWordStore StoreOf(const std::string& List, char Letter) {
  if (IsLetter(Letter) && List != StandardStream) {
    std::optional<Zarnel::TWordStore> part;
    try {
      part = LoadLetter(InputFileName(List), static_cast<char>(Letter | 0x20));
    } catch (const std::runtime_error&) {
      // The whole load says what is wrong.
    }
    if (part) return std::move(*part);
  }
  return Zarnel::TWordStore::Load(List);
}

// Prints each word that Search finds in the list named after the first operand, one a line; no
// word is a negative answer, as for look.
template <typename TSearch>
TExitStatus RunSearch(const TInvocation& Call, TSearch Search, bool OneLetter = false) {
  const auto& Operands = Call.Arguments.Operands;
  const std::string& Asked = Operands.front();
  Zarnel::TWordStore store;
  try {
    // A pattern that begins with a letter visits only that letter's words.
    store = StoreOf(SearchedList(Operands), OneLetter && !Asked.empty() ? Asked.front() : '\0');
  } catch (const Zarnel::EWordStoreError& Error) {
    Call.Console.ShowError(Error.what());
    return ExitTrouble;
  }
  bool any = false;
  try {
    for (const auto word : Search(store, Asked)) {
      Call.Out << word << '\n';
      any = true;
    }
  } catch (const Zarnel::EPatternError& Error) {
    throw EUsageError(Error.what());
  }
  return any ? ExitSuccess : ExitNegative;
}

TExitStatus RunMatch(const TInvocation& Call) {
  // A pattern that begins with no letter may match words of every letter: the list is read once
  // where it lies, and no store made.
  const std::string& pattern = Call.Arguments.Operands.front();
  if (!pattern.empty() && !IsLetter(pattern.front())) {
    if (const auto found = StreamedMatch(SearchedList(Call.Arguments.Operands), pattern)) {
      Call.Out << *found;
      return found->empty() ? ExitNegative : ExitSuccess;
    }
  }
  return RunSearch(
      Call,
      [](const Zarnel::TWordStore& Store, const std::string& Pattern) {
        return Store.Match(Pattern);
      },
      true);
}

TExitStatus RunAnagram(const TInvocation& Call) {
  return RunSearch(Call, [](const Zarnel::TWordStore& Store, const std::string& Letters) {
    return Store.Anagrams(Letters);
  });
}

TExitStatus RunRack(const TInvocation& Call) {
  const std::uint8_t minimum = LengthOption(Call.Arguments, "min", 1);
  return RunSearch(Call, [&](const Zarnel::TWordStore& Store, const std::string& Letters) {
    return Store.FromRack(Letters, minimum);
  });
}

}  // namespace

const TCommand MatchCommand = {
    "match",
    "PATTERN [DIC]",
    "      The words that match PATTERN, one per line in list order: a letter (of\n"
    "      either case) stands for itself, ? for any one letter, * for any run of\n"
    "      letters (none too), [abc] for one of the letters listed, [a-e] for one\n"
    "      from a to e, [^abc] for one not listed. Quote the pattern for the shell.\n"
    "      Exit status 1 when no word matches.",
    {},
    1,
    2,
    RunMatch};

const TCommand AnagramCommand = {
    "anagram",
    "LETTERS [DIC]",
    "      The words that use exactly LETTERS, each as often as given, one per line\n"
    "      in list order; a ? is a blank that stands for any letter. Exit status 1\n"
    "      when there is none.",
    {},
    1,
    2,
    RunAnagram};

const TCommand RackCommand = {
    "rack",
    "LETTERS [--min N] [DIC]",
    "      The words of at least --min letters (default 1) made of some of LETTERS,\n"
    "      each used at most as often as given, one per line in list order; a ? is\n"
    "      a blank that stands for any letter. Exit status 1 when there is none.",
    RackOptions,
    1,
    2,
    RunRack};

}  // namespace ZarnelDic
