// list DIC: the words of a range of first letters and lengths, in list order.
#include <cstdint>
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

constexpr TOptionRule Options[] = {{"first", true}, {"last", true}, {"min", true}, {"max", true}};

// Checks only that the value is one byte long. An empty value, "ab" or an accented letter in UTF-8
// (two bytes) is a usage error, while a digit passes and then lists nothing.
char LetterOption(const TArguments& Arguments, std::string_view Name, char Default) {
  const auto Value = Arguments.Value(Name);
  if (!Value) return Default;
  if (Value->size() != 1)
    throw EUsageError("--" + std::string(Name) + " wants one letter, not '" + *Value + "'");
  return Value->front();
}

// The options are read before the list is loaded, so a wrong value is reported without reading a
// large file. SetRange fixes what the GetNextWord calls then walk through, one word a call until
// one returns false, so it must come before the first of them.
TExitStatus RunList(const TInvocation& Call) {
  const TArguments& Arguments = Call.Arguments;
  const char First = LetterOption(Arguments, "first", 'a');
  const char Last = LetterOption(Arguments, "last", 'z');
  const std::uint8_t Min = LengthOption(Arguments, "min", 1);
  const std::uint8_t Max = LengthOption(Arguments, "max", 255);
  UDict::TDic Dic(false);
  LoadWordList(Dic, WordListOperand(Arguments.Operands));
  Dic.SetRange(First, Min, Last, Max);
  std::string Word;
  bool AttrA = false, AttrB = false, AttrC = false;
  while (Dic.GetNextWord(Word, AttrA, AttrB, AttrC)) Call.Out << Word << '\n';
  // A range that holds no word is a success too, with no output.
  return ExitSuccess;
}

}  // namespace

const TCommand ListCommand = {
    "list",
    "[--first L] [--last L] [--min N] [--max N] [DIC]",
    "      The words, one per line in list order, whose first letter lies from\n"
    "      --first to --last (letters of either case; default a and z) and whose\n"
    "      length lies from --min to --max (0 to 255; default 1 and 255). A first\n"
    "      letter after the last, or one that is no letter, lists nothing.",
    Options,
    0,
    1,
    RunList};

}  // namespace ZarnelDic
