// convert IN OUT: a word list saved in the other form (or the same), as the game saves it.
#include "Command.h"
#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

constexpr TOptionSpec Options[] = {{"force", false, 'f'}};

TExitStatus RunConvert(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  if (Operands[1].empty()) throw EUsageError("the output file name is empty");
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operands[0]);
  return Dic.SaveDic(Operands[1]) ? ExitSuccess : ExitNegative;
}

}  // namespace

const TCommand ConvertCommand = {
    "convert",
    "[-f|--force] IN OUT",
    "      Loads IN and saves it to OUT: as plain text, one word per line, when OUT\n"
    "      ends in \".txt\" (in any case), encoded otherwise. An existing OUT is\n"
    "      replaced only when \"Overwrite OUT?\" is answered yes (or -f is given);\n"
    "      exit status 1 when it is not.",
    Options,
    2,
    2,
    RunConvert};

}  // namespace ZarnelDic
