// lookup DIC WORD...: whether each word is in the list, and its attributes.
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

TExitStatus RunLookup(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  // A single operand is the word, looked up in the installed list.
  const std::size_t FirstWord = Operands.size() == 1 ? 0 : 1;
  UDict::TDic Dic(false);
  LoadWordList(Dic, FirstWord == 0 ? InstalledWordList() : Operands[0]);
  bool AnyMissing = false;
  for (std::size_t i = FirstWord; i < Operands.size(); ++i) {
    bool AttrA = false, AttrB = false, AttrC = false;
    const bool Found = Dic.LookupWord(Operands[i], AttrA, AttrB, AttrC);
    Call.Out << Operands[i] << '\t' << (Found ? "found" : "missing");
    if (Found) Call.Out << (AttrA ? " A" : "") << (AttrB ? " B" : "") << (AttrC ? " C" : "");
    Call.Out << '\n';
    AnyMissing = AnyMissing || !Found;
  }
  return AnyMissing ? ExitNegative : ExitSuccess;
}

}  // namespace

const TCommand LookupCommand = {
    "lookup",
    "[DIC] WORD...",
    "      A line for each WORD (of either case): the word, a tab, and \"found\" or\n"
    "      \"missing\"; after \"found\" the word's attributes that are set, as \" A\", \" B\"\n"
    "      and \" C\". With one operand, that is the WORD. Exit status 1 when any\n"
    "      word is missing.",
    {},
    1,
    AnyNumber,
    RunLookup};

}  // namespace ZarnelDic
