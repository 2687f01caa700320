// check DIC: the lines of an encoded word list that break the store's rules.
#include <ostream>

#include "Command.h"
#include "EntryCheck.h"
#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

// Prints the faults in the order FindFaults returns them, then one closing line; the exit status
// rests on the count of faulty lines.
TExitStatus RunCheck(const TInvocation& Call) {
  UDict::TDic Dic(false);
  LoadWordList(Dic, WordListOperand(Call.Arguments.Operands));
  const std::string& FileName = Dic.DicFileName;
  if (FileFormOf(Dic) == TFileForm::PlainText) {
    Call.Out << FileName
             << " is plain text, sorted and encoded while loading: no entries to check\n";
    return ExitSuccess;
  }
  const std::vector<TFault> Faults = FindFaults(Dic.WordList);
  std::size_t FaultyLines = 0;
  for (std::size_t i = 0; i < Faults.size(); ++i) {
    Call.Out << FileName << ':' << Faults[i].Line << ": " << Faults[i].Problem << '\n';
    if (i == 0 || Faults[i].Line != Faults[i - 1].Line) ++FaultyLines;
  }
  const std::size_t Lines = Dic.WordList.Count();
  // A list without lines or faults prints "all 0 lines" and succeeds.
  if (FaultyLines == 0)
    Call.Out << (Lines == 1 ? "the 1 line is a sound entry\n"
                            : "all " + std::to_string(Lines) + " lines are sound entries\n");
  else
    Call.Out << FaultyLines << " of " << Lines << (Lines == 1 ? " line is" : " lines are")
             << " faulty\n";
  return FaultyLines == 0 ? ExitSuccess : ExitNegative;
}

}  // namespace

const TCommand CheckCommand = {
    "check",
    "[DIC]",
    "      Every fault of an encoded DIC that breaks the store's rules, one per line\n"
    "      as FILE:LINE: what is wrong, then a count. Lines end at CR, LF or CR LF,\n"
    "      and a NUL ends the file, as the loader reads it. Exit status 1 when any\n"
    "      line is faulty. A plain-text DIC is sorted and encoded while loading, so\n"
    "      it has nothing to check: the answer is yes.",
    {},
    0,
    1,
    RunCheck};

}  // namespace ZarnelDic
