// lookup DIC WORD...: whether each word is in the list, and its attributes.
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

TExitStatus RunLookup(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operands[0]);
  bool AnyMissing = false;
  for (std::size_t i = 1; i < Operands.size(); ++i) {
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
    "DIC WORD...",
    "      A line for each WORD (of either case): the word, a tab, and \"found\" or\n"
    "      \"missing\"; after \"found\" the word's attributes that are set, as \" A\", \" B\"\n"
    "      and \" C\". Exit status 1 when any word is missing.",
    {},
    2,
    AnyNumber,
    RunLookup};

}  // namespace ZarnelDic
